#pragma once

#include <string>
#include <vector>

#include "platform/services/store.h"
#include "room_engine/room_table.h"

namespace brellik {

/// The room's flags and resume view. The flags live in the store alone, so they cannot disagree with it.
class RoomState {
 public:
  RoomState(Store& store, bool entryMarksSaved) : sharedobj_(store), entryMarksSaved_(entryMarksSaved) {}

  bool isSet(const std::string& flag) const { return sharedobj_.flag(flag).value_or(false); }
  bool allSet(const std::vector<std::string>& flags) const;
  void set(const std::string& flag, bool value = true) { sharedobj_.setFlag(flag, value); }

  /// Whether there is a game to continue.
  bool saved() const { return sharedobj_.text("saved").has_value(); }
  void markSaved() { sharedobj_.setText("saved", "saved"); }

  /// The main view or close-up entered last.
  const std::string& currentlabel() const { return currentlabel_; }
  void enter(const std::string& label);

  /// Takes up the saved game. A resume view that the room lacks reads as absent.
  void sharedfun(const RoomTable& table);
  /// Forgets the game: every flag, the resume view and the inventory's records.
  void resets();

  Store& store() { return sharedobj_; }

 private:
  static constexpr const char* kFirstView = "main1";

  Store& sharedobj_;  ///< The room store.
  bool entryMarksSaved_;
  std::string currentlabel_ = kFirstView;
};

}  // namespace brellik
