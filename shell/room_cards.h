#pragma once

#include <functional>
#include <memory>

#include "platform/services/loader.h"
#include "shell/level_strip.h"

namespace brellik::shell {

/// The pictures of the rooms on level select. They are a package of their own, so that a phone's first frame
/// need not wait for them; until they arrive, each slot shows its door.
class RoomCards {
 public:
  /// Starts loading them; `arrived` is called once they are here.
  RoomCards(const Context& shell, std::function<void()> arrived);

  /// Puts each room's card into its slot, where it is not there already.
  void dealTo(const LevelStrip& strip) const;

 private:
  std::shared_ptr<const Package> package_;  ///< Null until it has arrived.
  Loader loader_;
};

}  // namespace brellik::shell
