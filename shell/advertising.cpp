/*
 * Runs the banner, the interstitials and the rewarded videos, and turns the advert service's
 * events into changes on the page. The constructor registers onEvent(); after that a request goes
 * out and its outcome arrives there, where the cover is lowered or coins are paid. Without advert
 * support the constructor stops early and mayAsk() refuses later requests.
 */
#include "shell/advertising.h"

#include "shell/coins.h"

namespace brellik::shell {
namespace {

constexpr int kBannerRefreshMs = 120'000;
constexpr int kCoverMs = 500;
constexpr int kVideoReward = 10;

}  // namespace

Advertising::Advertising(const Context& shell, Adverts& adverts, const Presence& presence, Music& music)
    : shell_(shell), adverts_(adverts), presence_(presence), music_(music) {
  if (!adverts_.supported()) return;
  const std::string& unit = shell_.setting("banner_unit");
  adverts_.initialise(unit, [this](Adverts::Event event, Adverts::Kind kind) { onEvent(event, kind); });
  adverts_.setBannerUnit(unit);
  adverts_.showSmartBanner();
  showRewardedVideoAd();
  shell_.platform.scheduler().every(shell_.root, kBannerRefreshMs, [this] { adverts_.refreshBanner(); });
}

void Advertising::adblockfun() {
  if (!mayAsk()) return;
  cover(true);
  shell_.platform.scheduler().after(shell_.root, kCoverMs, [this] { showInterstitialAd(); });
}

void Advertising::showInterstitialAd() {
  // Asks mayAsk() again, because the answer may have changed during the wait; a refusal here must
  // lower the cover, which adblockfun() has already raised.
  if (!mayAsk() || !adverts_.loadInterstitial(shell_.setting("interstitial_unit"))) cover(false);
}

void Advertising::showRewardedVideoAd() {
  if (mayAsk()) adverts_.loadRewardedVideo(shell_.setting("video_unit"));
}

void Advertising::onEvent(Adverts::Event event, Adverts::Kind kind) {
  using Event = Adverts::Event;
  switch (event) {
    case Event::Received:
      if (kind == Adverts::Kind::Interstitial) cover(false);
      break;
    case Event::Failed:
    case Event::ScreenPresented:
    case Event::ScreenDismissed:
    case Event::LeftApplication:
      cover(false);
      break;
    // Only this event pays; opening, starting or closing a video earns nothing.
    case Event::VideoEarned:
      addCoins(shell_, kVideoReward);
      music_.soundcontinueFun();
      break;
    case Event::VideoOpened:
    case Event::VideoStarted:
    case Event::VideoClosed:
      break;
  }
}

void Advertising::cover(bool on) {
  Clip& adblock = shell_.root.at("adblock");
  adblock.setPosition({adblock.position().x, on ? 290.F : 850.F});
}

}  // namespace brellik::shell
