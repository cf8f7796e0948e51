#pragma once

#include <string>

#include "room_engine/room_table.h"

namespace brellik {

/// Moves the player between main views, close-ups and inner windows, and wires each on arrival.
class Navigation {
 public:
  explicit Navigation(Gamemc& room) : room_(room) {}

  /// The script of every view's frame.
  void viewHandler(const std::string& label);
  /// Hears every tap in the room, and acts on the name of what was tapped.
  void zoomfun(const std::string& name);

  /// Does nothing unless the item is a container and no window is open.
  void openWindowOf(ObjectId id);
  /// The container whose window is open, or 0.
  ObjectId lastobj() const { return lastobj_; }
  /// Removes the spent containers that open `window`; all of them when it is empty.
  void inerwindowfun(const std::string& window = {});

 private:
  void playViewEffect(const std::string& label);
  void closeWindow();
  void moveTo(const std::string& label, std::string_view sound);

  Gamemc& room_;
  ObjectId lastobj_ = 0;
};

}  // namespace brellik
