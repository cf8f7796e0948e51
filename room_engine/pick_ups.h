#pragma once

#include <map>
#include <string>

#include "room_engine/room_table.h"

namespace brellik {

/// Items lying in the scene, and their flight into the strip.
class PickUps {
 public:
  explicit PickUps(Gamemc& room) : room_(room) {}

  /// Hides the clip if its item has been taken, and otherwise lets a tap take it. `flag` marks this one
  /// taken, where several pick-ups give units of one item; by default it is the item's own.
  void offer(Clip& clip, ObjectId id, const std::string& flag = {});
  /// Ends all flights without their landing.
  void cancel();

 private:
  /// Takes the item: hides its clip and starts the flight.
  void object_takenfunc(Clip& clip, ObjectId id, const std::string& flag, Point from);
  /// The landing.
  void subtakeinv(ObjectId id, const std::string& flag, Clip& icon);

  Gamemc& room_;
  /// By their flags. There can be several, since any clip that comes to rest gives input back.
  std::map<std::string, ClipRef> flying_;
};

}  // namespace brellik
