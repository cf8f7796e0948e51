/*
 * Builds the stages and frame effects that the nursery's clips run on. Lasting progress goes into
 * the room's state flags, while a clip's frame holds what may be lost between visits, such as a
 * half-set row of wheels. A builder returns either a stage for the caller to add or the same rules
 * it was given, so calls can be chained. The handlers run long after their builder has returned,
 * so they keep settings by value and only the room and its clips by reference.
 */
#include "rooms/room_07/toys.h"

#include <algorithm>
#include <memory>

#include "room_engine/gamemc.h"

namespace brellik::nursery {
namespace {

// Repeats `Button` from the room's own enum, which sits in an unnamed namespace and cannot be
// reached from here. The two values have to agree.
constexpr ObjectId kButton = 2;
constexpr int kShapeDelayMs = 300;

/// Arms a tap in place of whatever this key armed before.
void rearm(Clip& clip, const char* key, PointerHandler handler) {
  // The old handler goes first: a drawer's handle uses one key both to open and to shut, and only
  // the latest action may answer a tap.
  clip.off(Pointer::Tap, key);
  clip.arm(Pointer::Tap, key, std::move(handler));
}

void offer(Gamemc& room, Clip& clip, int number) {
  const PickUp pickUp = object(number);
  room.pickUps().offer(clip.at(pickUp.child), pickUp.item, pickUp.flag);
}

const ClipStage::Child kHandle{"mc"};

}  // namespace

PickUp object(int number) {
  const std::string n = std::to_string(number);
  // Pick-ups 21 and 22 give item 2 but keep their own flags: object(21) is "object21", item 2,
  // "obj_taken21". Taking one Button therefore does not mark another as taken.
  return {"object" + n, number == 21 || number == 22 ? kButton : number, "obj_taken" + n};
}

ClipRules& offers(ClipRules& rules, int number) {
  const PickUp pickUp = object(number);
  return rules.offers(pickUp.child, pickUp.item, pickUp.flag);
}

ClipRules& locksInput(ClipRules& rules, int from, int to) {
  // `to` must be a frame the animation reaches, since nothing else here frees the input.
  return rules.onFrame(from, [](Gamemc& room, Clip&) { room.enablefalse(); })
      .onFrame(to, [](Gamemc& room, Clip&) { room.enabletrue(); });
}

ClipStage wheels(const Wheels& lock) {
  const auto wheel = [](Clip& clip, std::size_t n) -> Clip& { return clip.at("N" + std::to_string(n + 1)); };
  const auto solved = [lock, wheel](Gamemc& room, Clip& clip) {
    for (std::size_t n = 0; n < lock.answer.size(); ++n) {
      // The match is exact. For {5, 4, 3, 2} the wheels need 4, 3, 2 and 1 taps from frame 1, and
      // one tap too many on any of them fails until the next reset.
      if (wheel(clip, n).frame() != lock.answer[n]) return false;
    }
    return lock.clue.empty() || room.state().isSet(lock.clue);
  };
  const auto solve = [lock, wheel](Gamemc& room, Clip& clip) {
    // The wheels go dead before the delay starts, so a tap during the wait can neither spoil the
    // setting nor solve the lock and ask for the coins again.
    for (std::size_t n = 0; n < lock.answer.size(); ++n) {
      Clip& part = wheel(clip, n);
      part.off(Pointer::Tap, "clickFun");
      part.pointer.buttonMode = false;
    }
    if (lock.paysCoins) room.askForCoins();
    room.state().set(lock.flag);
    if (lock.removes != 0) room.inventory().visiblefalse(lock.removes);
    room.platform().scheduler().after(clip, room.table().settings.lockOpenDelayMs,
                                      [&clip, from = lock.opensFrom] { clip.gotoAndPlay(from); });
  };
  const auto arm = [lock, wheel, solved, solve](Gamemc& room, Clip& clip) {
    for (std::size_t n = 0; n < lock.answer.size(); ++n) {
      Clip& part = wheel(clip, n);
      part.gotoAndStop(1);
      rearm(part, "clickFun", [&room, &clip, &part, solved, solve](const PointerEvent&) {
        room.sound().playsound("but2");
        // It stops at its end: there is no way round to the start.
        if (part.frame() < part.lastFrame()) part.gotoAndStop(part.frame() + 1);
        if (solved(room, clip)) solve(room, clip);
      });
    }
  };
  ClipStage stage{.frame = lock.frame, .flags = {lock.flag}, .arm = arm};
  for (std::size_t n = 0; n < lock.answer.size(); ++n) {
    stage.children.push_back({"N" + std::to_string(n + 1), lock.answer[n]});
  }
  return stage;
}

ClipRules& toggleDrawer(ClipRules& rules, const std::string& flag, int opened, int pickUp) {
  const auto open = [flag](Gamemc& room, Clip& clip) {
    rearm(clip.at("mc"), "movefun1", [&room, &clip, flag](const PointerEvent&) {
      // Set at the tap and not when the drawer is fully out, so leaving halfway still counts as
      // open.
      room.state().set(flag, true);
      clip.gotoAndPlay(2);
    });
  };
  rules.stage({.frame = 1, .flags = {flag}, .arm = open, .children = {kHandle}});
  // The pick-up is hidden as soon as the drawer moves, if it has been taken.
  rules.onFrame(2, [pickUp](Gamemc& room, Clip& clip) {
    room.enablefalse();
    offer(room, clip, pickUp);
  });
  rules.onFrame(opened, [](Gamemc& room, Clip&) { room.enabletrue(); });
  offers(rules, pickUp);
  return rules.then([flag](Gamemc& room, Clip& clip) {
    // Takes the place of the opening handler on the same handle. Shutting has no animation: the
    // flag is cleared and the clip jumps straight to frame 1, so no input lock is needed.
    rearm(clip.at("mc"), "movefun1", [&room, &clip, flag](const PointerEvent&) {
      room.state().set(flag, false);
      clip.gotoAndStop(1);
    });
  });
}

ClipRules& buttonBox(ClipRules& rules, int pickUp) {
  constexpr int kOpen = 10;
  const auto playsOnFrom = [](int frame) {
    return [frame](Gamemc&, Clip& clip) {
      rearm(clip.at("mc"), "movefun1", [&clip, frame](const PointerEvent&) { clip.gotoAndPlay(frame); });
    };
  };
  rules.stage({.frame = 1, .arm = playsOnFrom(2), .rests = true, .children = {kHandle}});
  rules.onFrame(2, [pickUp](Gamemc& room, Clip& clip) { offer(room, clip, pickUp); });
  // With `kOpen` at 10, input is locked from frame 2 and free at 9 while the lid rises, then
  // locked from 11 and free at 19 while it falls.
  locksInput(rules, 2, kOpen - 1);
  rules.stage({.frame = kOpen,
               .arm =
                   [pickUp, close = playsOnFrom(kOpen + 1)](Gamemc& room, Clip& clip) {
                     offer(room, clip, pickUp);
                     close(room, clip);
                   },
               .rests = true,
               .children = {{object(pickUp).child}}});
  locksInput(rules, kOpen + 1, 2 * kOpen - 1);
  return rules.then(playsOnFrom(1));
}

ClipStage shapeSorter(const std::string& view, const std::vector<ObjectId>& shapes) {
  const auto flagOf = [](ObjectId shape) { return "obj_hit" + std::to_string(shape); };
  const auto hollow = [](Clip& clip, ObjectId shape) -> Clip& {
    return clip.at("s" + std::to_string(shape));
  };
  ClipStage stage{.frame = 1, .children = {{"hit1"}}};
  for (const ObjectId shape : shapes) {
    stage.flags.push_back(flagOf(shape));
    stage.children.push_back({"s" + std::to_string(shape)});
  }
  stage.arm = [shapes, flagOf, hollow](Gamemc& room, Clip& clip) {
    armSocket(room, clip);
    // Redraws the hollows from the flags, so a doll left with two shapes placed shows those two
    // again.
    for (const ObjectId shape : shapes) hollow(clip, shape).setVisible(room.state().isSet(flagOf(shape)));
  };
  stage.use = [view, shapes, flagOf, hollow, flags = stage.flags](Gamemc& room, Clip& clip, const Clip&,
                                                                  ObjectId item) {
    // Both refusals come before any change, so a wrong item, or a shape already placed, leaves
    // sound, flags and strip untouched.
    if (room.label() != view || std::find(shapes.begin(), shapes.end(), item) == shapes.end()) return false;
    if (room.state().isSet(flagOf(item))) return false;
    room.sound().playsound("fit");
    room.state().set(flagOf(item));
    room.inventory().rearrange1();
    hollow(clip, item).setVisible(true);
    // Tested after this shape's flag is set, so the last shape counts itself. The flags are
    // already stored if the player leaves during the delay.
    if (room.state().allSet(flags)) {
      room.platform().scheduler().after(clip, kShapeDelayMs, [&clip] { clip.gotoAndStop(2); });
    }
    return true;
  };
  return stage;
}

}  // namespace brellik::nursery
