// The stages that take items.

#include <algorithm>
#include <memory>

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

/// A press on a socket: offers the selected item to every clip of the view, whichever was pressed.
void upfun(Gamemc& room, const Clip& pressed) {
  const ObjectId item = room.inventory().selected();
  if (item == 0) return;
  // The view's list of clips sets the order of the offers. The first clip whose use() returns true
  // ends the search, because by then the item may be used up and must not be offered to another.
  for (const std::string& name : room.table().views.at(room.label()).clips) {
    if (room.table().clips.at(name).use(room, room.clip().at(name), pressed, item)) return;
  }
}

void fit(Gamemc& room, const std::string& flag) {
  room.sound().playsound("fit");
  room.state().set(flag);
}

// Indexes count from 0 but clip names from 1, so index 0 is "c1".
Clip& subClip(const Clip& clip, std::size_t index) { return clip.at("c" + std::to_string(index + 1)); }

/// The index of the slot for an item; the number of slots when there is none.
std::size_t slotFor(const std::vector<SlotPanel::Slot>& slots, ObjectId item) {
  return std::find_if(slots.begin(), slots.end(), [item](const auto& slot) { return slot.item == item; }) -
         slots.begin();
}

/// Makes a sub-clip stop on its last frame, give input back and then do `done`.
void onSubClipEnd(Gamemc& room, Clip& sub, const Script& done) {
  // Input comes back before `done` runs, so whatever `done` does to the input lock has the last
  // word.
  sub.setFrameScript(sub.lastFrame(), [&room, &sub, done] {
    sub.stop();
    room.enabletrue();
    done();
  });
}

/// Several sub-clips may end after the last item is in; only the first moves the clip on.
void playOnFrom(Clip& clip, int frame) {
  // With `frame` 1, the first call finds the clip on 1 and plays it from 2; a later call finds it
  // past 1 and does nothing, instead of throwing it back to 2.
  if (clip.frame() == frame) clip.gotoAndPlay(frame + 1);
}

}  // namespace

void armSocket(Gamemc& room, Clip& clip) {
  // upfun() gets the clip that the handler sits on, which is what `pressedOnly` and `child` are
  // compared with.
  clip.arm(Pointer::Press, "upfun", [&room](const PointerEvent& event) { upfun(room, event.currentTarget); });
}

ClipRules& ClipRules::socket(const Socket& socket) {
  const auto use = [socket](Gamemc& room, Clip& clip, const Clip& pressed, ObjectId item) {
    const RoomState& state = room.state();
    // Each optional condition passes when left unset. A `count` of 3 wants exactly three units in
    // the stack, so four are refused too. A refusal changes nothing, which lets upfun() go on to
    // the next clip.
    const bool fits = room.label() == socket.view && item == socket.item && !state.isSet(socket.flag) &&
                      (socket.needs.empty() || state.isSet(socket.needs)) &&
                      (socket.count == 0 || room.inventory().count(item) == socket.count) &&
                      (!socket.pressedOnly || &pressed == &clip) &&
                      (socket.child.empty() || &pressed == clip.find(socket.child));
    if (!fits) return false;
    if (socket.paysCoins) room.askForCoins();
    fit(room, socket.flag);
    // A counted or whole-stack socket empties the slot however many units it holds. Otherwise one
    // unit goes, and rearrange1() finds it through the selection, which upfun() has just passed in
    // as `item`.
    if (socket.count != 0 || socket.wholeStack) {
      room.inventory().visiblefalse(item);
    } else {
      room.inventory().rearrange1();
    }
    if (socket.locksInput) room.enablefalse();
    playOnFrom(clip, socket.frame);
    return true;
  };
  ClipStage waiting{.frame = socket.frame, .flags = {socket.flag}, .arm = armSocket, .use = use};
  if (!socket.child.empty()) {
    // Only the child is armed here, so a press elsewhere on the clip does not start an offer from
    // this stage.
    waiting.arm = [child = socket.child](Gamemc& room, Clip& clip) { armSocket(room, clip.at(child)); };
    waiting.children = {{socket.child}};
  }
  return stage(waiting);
}

ClipRules& ClipRules::slotPanel(const SlotPanel& panel) {
  std::vector<std::string> flags;
  flags.reserve(panel.slots.size());
  for (const SlotPanel::Slot& slot : panel.slots) flags.push_back(slot.flag);

  const auto arm = [frame = panel.frame, flags](Gamemc& room, Clip& clip) {
    armSocket(room, clip);
    for (std::size_t index = 0; index < flags.size(); ++index) {
      Clip& sub = subClip(clip, index);
      // A slot's flag is set when its item goes in, not when its sub-clip ends. After the last
      // item is in, the first sub-clip to end therefore moves the panel on, even if others are
      // still playing.
      onSubClipEnd(room, sub, [&room, &clip, frame, flags] {
        if (room.state().allSet(flags)) playOnFrom(clip, frame);
      });
      // On a new entry, filled slots go straight to their last frame and the rest wait on their
      // first.
      sub.gotoAndStop(room.state().isSet(flags[index]) ? sub.lastFrame() : 1);
    }
  };
  const auto use = [panel](Gamemc& room, Clip& clip, const Clip&, ObjectId item) {
    const std::size_t index = slotFor(panel.slots, item);
    if (room.label() != panel.view || index == panel.slots.size()) return false;
    // A filled slot refuses its item, so the unit is not spent twice.
    if (room.state().isSet(panel.slots[index].flag)) return false;
    fit(room, panel.slots[index].flag);
    room.inventory().rearrange1();
    subClip(clip, index).gotoAndPlay(2);
    return true;
  };
  // The clip's later frames may show the panel too, with its sub-clips on their first frame again.
  const auto keep = [flags](Gamemc& room, Clip& clip) {
    for (std::size_t index = 0; index < flags.size(); ++index) {
      // Uses find() and skips null, since a later frame need not show every sub-clip.
      Clip* sub = clip.find("c" + std::to_string(index + 1));
      if (sub != nullptr && room.state().isSet(flags[index])) sub->gotoAndStop(sub->lastFrame());
    }
  };
  return stage({.frame = panel.frame,
                .flags = flags,
                .arm = arm,
                .use = use,
                .keep = keep,
                .children = numberedChildren('c', flags.size(), 2)});
}

ClipRules& ClipRules::reusableSocket(const ReusableSocket& socket) {
  // Shared by the view handler below and `use`, so both see the same place in the order.
  const auto step = std::make_shared<std::size_t>(0);  // Outlives the view, but is never saved.
  onViewEntered_.emplace_back([step, socket](Gamemc& room, const std::string& label) {
    if (label == socket.restartsIn) *step = 0;
    // Once the order is complete the items are done with, even if the player left, or quit, before the last
    // sub-clip ended: a finished socket rests on its last frame and hands nothing back.
    if (room.state().isSet(socket.flag)) {
      // visiblefalse() ignores an item that is not held, so repeating this at every entry does no
      // harm.
      for (const SlotPanel::Slot& slot : socket.slots) room.inventory().visiblefalse(slot.item);
    }
  });

  const auto arm = [socket](Gamemc& room, Clip& clip) {
    armSocket(room, clip);
    for (std::size_t index = 0; index < socket.slots.size(); ++index) {
      Clip& sub = subClip(clip, index);
      onSubClipEnd(room, sub, [&room, &clip, &sub, socket] {
        // The items stay in their slots while a sub-clip plays. Its end settles them: all are
        // removed once the order is complete, otherwise they are deselected and the sub-clip
        // rewinds, ready to be used again.
        if (room.state().isSet(socket.flag)) {
          for (const SlotPanel::Slot& slot : socket.slots) room.inventory().visiblefalse(slot.item);
          playOnFrom(clip, socket.frame);
        } else {
          for (const SlotPanel::Slot& slot : socket.slots) room.inventory().visibletrue(slot.item);
          sub.gotoAndStop(1);
        }
      });
    }
  };
  const auto use = [socket, step](Gamemc& room, Clip& clip, const Clip&, ObjectId item) {
    // For an order of 4, 9, 4 the socket takes 4, then 9, then 4 again, and the third sets the
    // flag. A wrong item is refused but does not lose the progress made.
    if (room.label() != socket.view || item != socket.order[*step]) return false;
    const std::size_t index = slotFor(socket.slots, item);
    fit(room, socket.slots.at(index).flag);
    // The step stops at the last entry, so order[*step] stays in range after the order is
    // complete.
    if (*step + 1 < socket.order.size()) {
      ++*step;
    } else {
      room.state().set(socket.flag);
    }
    subClip(clip, index).gotoAndPlay(2);
    return true;
  };
  return stage({.frame = socket.frame,
                .flags = {socket.flag},
                .arm = arm,
                .use = use,
                .children = numberedChildren('c', socket.slots.size(), 2)});
}

ClipRules& ClipRules::usedInTurn(const RepeatedUse& socket) {
  const auto arm = [socket](Gamemc& room, Clip& clip) {
    armSocket(room, clip);
    for (std::size_t index = 0; index < socket.flags.size(); ++index) {
      Clip& sub = subClip(clip, index);
      onSubClipEnd(room, sub, [&room, &clip, socket, last = index + 1 == socket.flags.size()] {
        // The last flag stands for the whole series, as `use` sets the flags from first to last.
        // Until it is set the item is only deselected, and can be used again.
        if (room.state().isSet(socket.flags.back())) {
          room.inventory().visiblefalse(socket.item);
        } else {
          room.inventory().visibletrue(socket.item);
        }
        // Only the last sub-clip moves the clip on and asks for coins; the earlier ones just
        // settle the item.
        if (!last) return;
        if (socket.paysCoins) room.askForCoins();
        playOnFrom(clip, socket.frame);
      });
      sub.gotoAndStop(room.state().isSet(socket.flags[index]) ? sub.lastFrame() : 1);
    }
  };
  const auto use = [socket](Gamemc& room, Clip& clip, const Clip&, ObjectId item) {
    const auto& flags = socket.flags;
    // The first unset flag picks the use. With three flags and the first one set, the next use
    // sets the second and plays "c2"; with all set, the item is refused.
    const auto next = std::find_if(flags.begin(), flags.end(),
                                   [&room](const std::string& flag) { return !room.state().isSet(flag); });
    if (room.label() != socket.view || item != socket.item || next == flags.end()) return false;
    fit(room, *next);
    // Takes one unit at once instead of waiting for the sub-clip to end. The visiblefalse() at
    // that end then removes whatever is left of the stack, or finds nothing to remove.
    if (socket.lastUseTakesIt && next + 1 == flags.end()) room.inventory().rearrange1();
    subClip(clip, static_cast<std::size_t>(next - flags.begin())).gotoAndPlay(2);
    return true;
  };
  return stage({.frame = socket.frame,
                .flags = socket.flags,
                .arm = arm,
                .use = use,
                .children = numberedChildren('c', socket.flags.size(), 2)});
}

}  // namespace brellik
