/*
 * Arms the title page, the HUD and the end page, and hands control on to the views. The title's
 * Play and Continue both lead to "game"; they differ in that Play first clears the state, while
 * Continue keeps what sharedfun took up from the store. On "game" the HUD is armed first, then
 * startgame prepares the strip and inventory and moves to the resume view. Reaching the end clears
 * the state again, so a later title page has no game to continue.
 */
#include "room_engine/pages.h"

#include <algorithm>
#include <functional>

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

constexpr float kStartingMusicVolume = 0.5F;

// The address is read when the button is used, not when it is armed. Only the first placeholder is
// replaced: in room 12, "a{level}b" becomes "a12b". An address without one is opened as it stands.
void openAddress(Gamemc& room, const std::string& setting) {
  constexpr std::string_view placeholder = "{level}";
  std::string address = room.platform().settings().text(setting);
  if (const std::size_t place = address.find(placeholder); place != std::string::npos) {
    address.replace(place, placeholder.size(), std::to_string(room.number()));
  }
  room.platform().openLink(address);
}

void armLink(Gamemc& room, std::string_view button, Pointer kind, const char* setting) {
  room.clip().at(button).arm(kind, setting,
                             [&room, setting](const PointerEvent&) { openAddress(room, setting); });
}

void armLinks(Gamemc& room) {
  const std::vector<LinkButton>& links = room.table().settings.links;
  // The shared HUD's own that the room does not list are not there in it.
  for (const LinkButton& shared : sharedHudLinks()) {
    // A room that lists only "commentMc" gets the other three shared buttons hidden, where the
    // page has them. The loop below instead demands that a listed clip exists.
    const bool kept = std::any_of(links.begin(), links.end(),
                                  [&shared](const LinkButton& link) { return link.clip == shared.clip; });
    if (Clip* button = room.clip().find(shared.clip); button != nullptr && !kept) button->setVisible(false);
  }
  for (const LinkButton& link : links) {
    // The handler keeps a reference into the table's list of links, so that list must not be
    // changed or moved while the buttons are armed.
    room.clip().at(link.clip).arm(link.acts, link.setting, [&room, &link](const PointerEvent&) {
      if (!link.sound.empty()) room.sound().playsound(link.sound);
      openAddress(room, link.setting);
    });
  }
}

// Without a parent there is no shell to ask, and the tap does nothing.
void askShellForWalkthrough(Gamemc& room) {
  if (room.theParent() != nullptr) room.theParent()->walkthrough_Func();
}

void showMuteButton(Gamemc& room) { room.clip().at("mutebtn").gotoAndStop(room.sound().silenced() ? 2 : 1); }

void mute_fun(Gamemc& room) {
  room.sound().playsound("but1");
  room.sound().toggleMute();
  showMuteButton(room);
}

void pause_fun(Gamemc& room) {
  room.sound().playsound("but1");
  Clip& overlay = room.clip().at("pauseBg");
  // The overlay's visibility is itself the record of being paused, so both buttons can share this
  // one toggle.
  overlay.setVisible(!overlay.visible());
  if (overlay.visible()) {
    room.sound().pause();
  } else {
    room.sound().resume();
  }
  // Pausing counts as silenced, so the button goes to frame 2 here; after resuming it returns to
  // frame 1 only if the player has not muted the music.
  showMuteButton(room);
}

void armHud(Gamemc& room) {
  Clip& hud = room.clip();
  hud.at("mutebtn").arm(Pointer::Tap, "mute_fun", [&room](const PointerEvent&) { mute_fun(room); });
  for (const char* button : {"pausebtn", "pauseBg.btn"}) {
    hud.at(button).arm(Pointer::Tap, "pause_fun", [&room](const PointerEvent&) { pause_fun(room); });
  }
  // Starts hidden, so that the first tap on the pause button pauses.
  hud.at("pauseBg").setVisible(false);

  if (room.table().settings.walkthroughByShell) {
    hud.at("WalkThroughMc").arm(Pointer::Tap, "WalkThroughfun", [&room](const PointerEvent&) {
      askShellForWalkthrough(room);
    });
  } else {
    armLink(room, "WalkThroughMc", Pointer::Tap, "walk_url");
  }
  armLinks(room);

  Clip& fade = hud.at("fade");
  // Navigation starts the fade at frame 2; it plays to its end, wraps round to frame 1 and rests
  // there until the next move.
  fade.setFrameScript(1, [&fade] { fade.stop(); });
}

void startgame(Gamemc& room) {
  room.strip().arm();
  room.inventory().arrangeinventary();
  // With no window named, this drops all containers whose spent flag is already set in a continued
  // game.
  room.navigation().inerwindowfun();
  if (room.table().settings.musicAtStart) room.sound().startMusic(kStartingMusicVolume);
  // One listener on the room clip serves all views: it passes on the name of the clip that was
  // hit, not the room's own.
  room.clip().on(Pointer::Tap, "zoomfun",
                 [&room](const PointerEvent& event) { room.navigation().zoomfun(event.target.name()); });
  // Comes last, because arriving runs the view's wiring, which may use the strip and inventory
  // prepared above.
  room.clip().gotoAndStop(room.state().currentlabel());
}

}  // namespace

void startHandler(Gamemc& room) {
  const TitleButtons& title = room.table().settings.title;
  const Pointer acts = title.onTap ? Pointer::Tap : Pointer::Press;
  const auto arm = [&room, &title, acts](const std::string& name, const char* key, const Script& action) {
    Clip& button = room.clip().at(name);
    button.pointer.children = false;
    // The action is copied into the handler, since the one passed in is a temporary that ends with
    // the call to arm.
    button.arm(acts, key, [&room, &title, action](const PointerEvent&) {
      if (!title.sound.empty()) room.sound().playsound(title.sound);
      action();
    });
    // Wrapped because the lambda's deduced return type would otherwise drop the reference and
    // return a Clip by value.
    return std::ref(button);
  };

  Clip& play = arm(title.play, "btnPlayclickfun", [&room] {
    // Must come before the move, as "game" goes straight on to the current label; after the reset
    // that is the first view.
    room.state().resets();
    room.clip().gotoAndStop("game");
  });
  if (room.table().settings.playButtonRests) play.setFrameScript(play.lastFrame(), [&play] { play.stop(); });

  Clip& resume = arm(title.resume, "btnContinueclickfun", [&room] { room.clip().gotoAndStop("game"); });
  resume.setVisible(room.state().saved());
  if (room.state().saved()) room.state().sharedfun(room.table());

  arm(title.more, "moregameclickfun", [&room] { openAddress(room, "site_url"); });
  if (room.clip().find("Google_play") != nullptr) armLink(room, "Google_play", acts, "app_url");
}

void gameHandler(Gamemc& room) {
  armHud(room);
  startgame(room);
}

void congHandler(Gamemc& room) {
  if (room.table().settings.endUnlocksInput) room.enabletrue();
  room.state().resets();
}

void armSharedSymbols(Gamemc& room) {
  // A link to the maker's site.
  if (room.clip().find("Symbol1copy7_74") != nullptr)
    armLink(room, "Symbol1copy7_74", Pointer::Tap, "maker_url");
  // A walkthrough button that works only inside the shell.
  if (Clip* button = room.clip().find("Symbol37copy2_71"); button != nullptr && room.theParent() != nullptr) {
    button->arm(Pointer::Press, "walkthrough_Func",
                [&room](const PointerEvent&) { askShellForWalkthrough(room); });
  }
  // A still and a moving clip that only show the hand cursor.
  for (const char* name : {"Symbol8_65", "Symbol9_66"}) {
    if (Clip* found = room.clip().find(name)) found->pointer.buttonMode = true;
  }
}

}  // namespace brellik
