#pragma once

#include <map>

#include "room_engine/room_table.h"

namespace brellik {

/// Items lying in the scene, and their flight into the strip.
class PickUps {
 public:
  explicit PickUps(Gamemc& room) : room_(room) {}

  /// Hides the clip if its item has been taken, and otherwise lets a tap take it.
  void offer(Clip& clip, ObjectId id);
  /// Ends all flights without their landing.
  void cancel();

 private:
  /// Takes the item: hides its clip and starts the flight.
  void object_takenfunc(Clip& clip, ObjectId id, Point from);
  /// The landing.
  void subtakeinv(ObjectId id, Clip& icon);

  Gamemc& room_;
  /// There can be several, since any clip that comes to rest gives input back.
  std::map<ObjectId, ClipRef> flying_;
};

}  // namespace brellik
