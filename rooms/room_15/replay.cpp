#include "rooms/room_15/replay.h"

#include "room_engine/gamemc.h"

namespace brellik {

Effect replayButton(const std::string& child, int from, const std::string& flag) {
  return [child, from, flag](Gamemc& room, Clip& clip) {
    // Armed afresh at every arrival on the last frame, so each tap is answered once.
    clip.at(child).arm(Pointer::Tap, "replay", [&room, &clip, from, flag](const PointerEvent& event) {
      event.currentTarget.off(Pointer::Tap, "replay");
      room.state().set(flag);
      clip.gotoAndPlay(from);
    });
  };
}

}  // namespace brellik
