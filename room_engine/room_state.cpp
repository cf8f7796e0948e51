/*
 * Keeps the resume view in memory and in the store, and tests groups of flags.
 */
#include "room_engine/room_state.h"

#include <algorithm>

namespace brellik {

// An empty list counts as all set.
bool RoomState::allSet(const std::vector<std::string>& flags) const {
  return std::all_of(flags.begin(), flags.end(), [this](const std::string& flag) { return isSet(flag); });
}

void RoomState::enter(const std::string& label) {
  currentlabel_ = label;
  sharedobj_.setText("currentlabel", label);
  if (entryMarksSaved_) markSaved();
}

void RoomState::sharedfun(const RoomTable& table) {
  const std::string label = sharedobj_.text("currentlabel").value_or("");
  // A saved inner window is refused like an unknown label, and the first view takes its place.
  currentlabel_ = table.views.contains(label) && !isInnerWindow(label) ? label : kFirstView;
}

void RoomState::resets() {
  currentlabel_ = kFirstView;
  sharedobj_.clear();
}

}  // namespace brellik
