// The stages that open on a tap or by themselves.

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

/// The tap on a click-once clip.
void Movieclip_clk_fun(Gamemc& room) {
  // The clip comes from the room's one armed entry, not from the tap, so a tap on any click-once
  // clip opens the one armed last.
  Clip* clip = room.armed().clickOnce.get();
  if (clip == nullptr) return;
  const ClickOnce& click = room.armed().clickOnceRules;
  room.enablefalse();
  if (!click.sound.empty()) room.sound().playsound(click.sound);
  room.state().set(click.flag);
  // Taken off before playing, so a second tap cannot start the opening again.
  clip->off(Pointer::Tap, "Movieclip_clk_fun");
  clip->gotoAndPlay(click.label);
}

}  // namespace

ClipRules& ClipRules::hotspot(const Hotspot& hotspot) {
  ClipStage waiting{.frame = hotspot.frame, .flags = {hotspot.flag}};
  if (!hotspot.child.empty()) waiting.children = {{hotspot.child}};
  waiting.arm = [hotspot](Gamemc& room, Clip& clip) {
    // Without a child the whole clip takes the tap; with one, only the child does, though it is
    // still the clip that plays on.
    Clip& target = hotspot.child.empty() ? clip : clip.at(hotspot.child);
    target.arm(Pointer::Tap, "hotspot", [hotspot, &room, &clip](const PointerEvent& event) {
      event.currentTarget.off(Pointer::Tap, "hotspot");
      if (hotspot.locksInput) room.enablefalse();
      room.state().set(hotspot.flag);
      // The clip waits on `frame`, so its opening starts one later: a hotspot waiting on 1 plays
      // from 2.
      clip.gotoAndPlay(hotspot.frame + 1);
    });
  };
  return stage(waiting);
}

ClipRules& ClipRules::clickOnce(const ClickOnce& click) {
  const auto Click_Movefun = [click](Gamemc& room, Clip& clip) {
    room.armed().clickOnce = ClipRef(clip);
    room.armed().clickOnceRules = click;
    clip.arm(Pointer::Tap, "Movieclip_clk_fun", [&room](const PointerEvent&) { Movieclip_clk_fun(room); });
  };
  return stage({.frame = click.frame, .flags = {click.flag}, .arm = Click_Movefun, .label = click.label});
}

ClipRules& ClipRules::opensByItself(const SelfOpening& opening) {
  const auto hide = [name = opening.hides](Gamemc& room, Clip&) {
    if (!name.empty()) room.clip().at(name).setVisible(false);
  };
  const auto arm = [opening, hide](Gamemc& room, Clip& clip) {
    // The trigger is looked at only when the stage is armed. If it is not set by then, the clip
    // stays waiting, and nothing here watches for it afterwards.
    if (!room.state().isSet(opening.trigger)) return;
    room.state().set(opening.flag);
    hide(room, clip);
    if (opening.paysCoins) room.askForCoins();
    clip.gotoAndPlay(opening.frame + 1);
  };
  // The same hiding is also given to then(), so it does not depend on this one opening alone.
  return stage({.frame = opening.frame, .flags = {opening.flag}, .arm = arm}).then(hide);
}

}  // namespace brellik
