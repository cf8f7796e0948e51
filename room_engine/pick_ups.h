#pragma once

#include <map>
#include <string>

#include "room_engine/room_table.h"

namespace brellik {

/// Items lying in the scene, and their flight into the strip.
class PickUps {
 public:
  explicit PickUps(Gamemc& room) : room_(room) {}

  /// Hides the clip if its item has been taken, and otherwise lets a tap take it. An item that lies in
  /// several places, to be stacked, has a flag for each place; by default it is the item's own.
  void offer(Clip& clip, ObjectId id, const std::string& flag = {});
  /// Ends all flights without their landing.
  void cancel();

 private:
  /// Takes the item: hides its clip and starts the flight.
  void object_takenfunc(Clip& clip, ObjectId id, const std::string& flag, Point from);
  /// The landing.
  void subtakeinv(ObjectId id, const std::string& flag, Clip& icon);

  Gamemc& room_;
  /// There can be several, since any clip that comes to rest gives input back.
  std::map<std::string, ClipRef> flying_;  ///< By the flag that each will set.
};

}  // namespace brellik
