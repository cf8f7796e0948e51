/*
 * Plays an advert network with clips from the game's own package. A request settles at once
 * whether its unit is filled, and load() schedules the answer: Received and then the card, or
 * Failed. One full-screen advert at a time holds `screenTaken_`, from its request until it fails
 * or closeScreen() runs. initialise() must come before the first answer, which calls the listener
 * without a test.
 */
#include "platform/services/own_adverts.h"

#include <utility>

namespace brellik {

OwnAdverts::OwnAdverts(Platform& platform, Clip& bannerLayer, Clip& screenLayer)
    : platform_(platform), bannerLayer_(bannerLayer), screenLayer_(screenLayer) {}

bool OwnAdverts::supported() const { return platform_.settings().flag("adverts_supported"); }

void OwnAdverts::initialise(const std::string& /*unit*/, Listener listener) {
  listener_ = std::move(listener);
}

void OwnAdverts::refreshBanner() { load(Kind::Banner, filled(bannerUnit_), &OwnAdverts::showBanner); }

bool OwnAdverts::loadInterstitial(const std::string& unit) {
  // Tests and claims the screen in one go; a refusal leaves it with the advert that has it.
  if (std::exchange(screenTaken_, true)) return false;
  load(Kind::Interstitial, filled(unit), &OwnAdverts::showInterstitial);
  return true;
}

bool OwnAdverts::loadRewardedVideo(const std::string& unit) {
  if (std::exchange(screenTaken_, true)) return false;
  const bool welcome =
      platform_.lifeCycle().playerHasPressed() || platform_.settings().flag("video_before_first_input");
  load(Kind::Rewarded, welcome && filled(unit), &OwnAdverts::showVideo);
  return true;
}

bool OwnAdverts::filled(const std::string& unit) const {
  // Spaces at both ends make whole names match: "a1" is found in "a1 b2" but not in "a12 b2".
  const std::string list = " " + platform_.settings().text("filled_units") + " ";
  return !unit.empty() && list.find(" " + unit + " ") != std::string::npos;
}

void OwnAdverts::load(Kind kind, bool isFilled, void (OwnAdverts::*show)()) {
  platform_.scheduler().after(screenLayer_, 0, [this, kind, isFilled, show] {
    // Freed before the listener hears, so that its handler can ask again. A banner never claimed
    // the screen.
    if (!isFilled && kind != Kind::Banner) screenTaken_ = false;
    listener_(isFilled ? Event::Received : Event::Failed, kind);
    if (isFilled) (this->*show)();
  });
}

void OwnAdverts::showBanner() {
  if (Clip* shown = banner_.get()) {
    shown->at("advertBanner").stepRound();
  } else {
    banner_ = ClipRef(bannerLayer_.addChild(bannerLayer_.package(), "advertBanner"));
  }
}

void OwnAdverts::showInterstitial() {
  Clip& screen = openScreen("advertInterstitial", Kind::Interstitial);
  screen.at("advert.visit_bt").arm(Pointer::Tap, "visit", [this](const PointerEvent&) {
    platform_.openLink(platform_.settings().text("site_url"));
    listener_(Event::LeftApplication, Kind::Interstitial);
  });
  listener_(Event::ScreenPresented, Kind::Interstitial);
}

void OwnAdverts::showVideo() {
  Clip& screen = openScreen("advertVideo", Kind::Rewarded);
  listener_(Event::VideoOpened, Kind::Rewarded);
  Clip& film = screen.at("advert.film");
  // The last frame gives VideoEarned, then VideoClosed. The close button gives VideoClosed alone.
  film.setFrameScript(film.lastFrame(), [this, &screen] {
    listener_(Event::VideoEarned, Kind::Rewarded);
    closeScreen(screen, Kind::Rewarded);
  });
  film.play();
  listener_(Event::VideoStarted, Kind::Rewarded);
}

Clip& OwnAdverts::openScreen(std::string_view libraryName, Kind kind) {
  Clip& screen = screenLayer_.addChild(screenLayer_.package(), libraryName);
  screen.at("advert.close_bt").arm(Pointer::Tap, "close", [this, &screen, kind](const PointerEvent&) {
    closeScreen(screen, kind);
  });
  return screen;
}

void OwnAdverts::closeScreen(Clip& screen, Kind kind) {
  // The clip is freed at the end of the step, so the handler that called this can finish.
  screen.remove();
  screenTaken_ = false;
  listener_(kind == Kind::Rewarded ? Event::VideoClosed : Event::ScreenDismissed, kind);
}

}  // namespace brellik
