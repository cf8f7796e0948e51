// The lounge's own stages, and the engine's stages given a little more to do.

#include "rooms/room_09/puzzles.h"

#include <algorithm>
#include <utility>

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

// Children count from `c1`, while the vectors they are matched with count from 0, hence the `n -
// 1` in the callers.
Clip& numbered(const Clip& clip, std::size_t n) { return clip.at("c" + std::to_string(n)); }

}  // namespace

// An empty `child` means the clip itself. The effect only hides: with the flag unset, visibility
// is left as it was.
Effect hidesTaken(std::string child, std::string flag) {
  return [child = std::move(child), flag = std::move(flag)](Gamemc& room, Clip& clip) {
    if (room.state().isSet(flag)) (child.empty() ? clip : clip.at(child)).setVisible(false);
  };
}

// The row is a temporary, so its stage is returned by value and not by reference.
ClipStage socketStage(const Socket& socket) { return ClipRules().socket(socket).stages().front(); }

ClipStage selfOpeningStage(const SelfOpening& opening) {
  return ClipRules().opensByItself(opening).stages().front();
}

ClipStage alsoRemoving(ClipStage stage, ObjectId item) {
  // The old effect is moved into the new one, which calls it, so the stage must arrive with an
  // `arm`. The item is taken off at each arming, not just the first.
  stage.arm = [arm = std::move(stage.arm), item](Gamemc& room, Clip& clip) {
    room.inventory().visiblefalse(item);
    arm(room, clip);
  };
  return stage;
}

ClipStage lockingInput(ClipStage stage) {
  stage.arm = [arm = std::move(stage.arm)](Gamemc& room, Clip& clip) {
    arm(room, clip);
    // Checked after the wrapped effect, because that is what may start the clip. A clip left
    // standing does not lock input, and the lock is not released here.
    if (clip.playing()) room.enablefalse();
  };
  return stage;
}

ClipStage brokenDisc(const std::vector<std::string>& taken) {
  ClipStage stage{.frame = 1, .flags = taken, .children = numberedChildren('c', taken.size())};
  stage.arm = [taken](Gamemc& room, Clip& clip) {
    // Piece `c1` follows taken[0], `c2` follows taken[1] and so on, so the disc shows just the
    // pieces found so far.
    for (std::size_t n = 1; n <= taken.size(); ++n)
      numbered(clip, n).setVisible(room.state().isSet(taken[n - 1]));
  };
  return stage;
}

ClipStage switches(int frame, std::string flag) {
  constexpr std::size_t count = 4;
  ClipStage stage{.frame = frame, .flags = {flag}, .children = numberedChildren('c', count, 2)};
  stage.arm = [flag](Gamemc& room, Clip& clip) {
    for (std::size_t n = 1; n <= count; ++n) {
      Clip& lever = numbered(clip, n);
      // Frame 1 is a lever at rest and frame 2 a thrown one. Arming resets all four, so a
      // half-finished set is not kept.
      lever.gotoAndStop(1);
      lever.arm(Pointer::Tap, "switch", [&room, &clip, flag](const PointerEvent& event) {
        // A thrown lever cannot be put back by another tap, so the order of the four does not
        // matter.
        event.currentTarget.gotoAndStop(2);
        for (std::size_t k = 1; k <= count; ++k) {
          if (numbered(clip, k).frame() != 2) return;
        }
        room.state().set(flag);
        for (std::size_t k = 1; k <= count; ++k) numbered(clip, k).off(Pointer::Tap, "switch");
        clip.gotoAndStop(clip.lastFrame());
      });
    }
  };
  return stage;
}

ClipStage pencilStand(const PencilStand& stand) {
  const std::size_t slots = stand.answer.size();
  int shows = 1;
  // The highest frame that a pencil can put a slot on, and at least 1 when there are no pencils.
  for (const PencilStand::Pencil& pencil : stand.pencils) shows = std::max(shows, pencil.frame);
  ClipStage stage{.frame = 1, .flags = {stand.flag}, .children = numberedChildren('c', slots, shows)};

  const auto press = [stand](Gamemc& room, Clip& clip, Clip& slot) {
    const ObjectId selected = room.inventory().selected();
    const auto pencil =
        std::find_if(stand.pencils.begin(), stand.pencils.end(),
                     [selected](const PencilStand::Pencil& each) { return each.item == selected; });
    // With no pencil selected the slot stays as it is, but the test below still runs, so a press
    // can solve the stand once the clue is known.
    if (pencil != stand.pencils.end()) {
      room.sound().playsound("fit");
      slot.gotoAndStop(pencil->frame);
    }
    bool right = room.state().isSet(stand.clue);
    // Slots are compared by frame, not by item: for an answer of {3, 2}, `c1` must stand on frame
    // 3 and `c2` on frame 2. Without the clue, the right order changes nothing.
    for (std::size_t n = 1; n <= stand.answer.size(); ++n)
      right = right && numbered(clip, n).frame() == stand.answer[n - 1];
    if (right) {
      room.state().set(stand.flag);
      for (const ObjectId item : stand.removes) room.inventory().visiblefalse(item);
      clip.gotoAndStop(clip.lastFrame());
    } else {
      // The pencil stays, and the player picks again for the next slot.
      for (const PencilStand::Pencil& each : stand.pencils) room.inventory().visibletrue(each.item);
    }
  };
  stage.arm = [slots, press](Gamemc& room, Clip& clip) {
    for (std::size_t n = 1; n <= slots; ++n) {
      Clip& slot = numbered(clip, n);
      // Empties the slot at each arming, so an unfinished arrangement is lost.
      slot.gotoAndStop(1);
      slot.arm(Pointer::Press, "pencil",
               [&room, &clip, &slot, press](const PointerEvent&) { press(room, clip, slot); });
    }
  };
  return stage;
}

}  // namespace brellik
