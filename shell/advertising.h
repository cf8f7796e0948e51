#pragma once

#include "platform/services/adverts.h"
#include "shell/presence.h"

namespace brellik::shell {

/// Decides when adverts are asked for, and pays for a watched video.
class Advertising {
 public:
  /// Shows the banner and asks for a first video.
  Advertising(const Context& shell, Adverts& adverts, const Presence& presence, Music& music);

  /// An interstitial, behind a cover that keeps a stray tap from landing on it.
  void adblockfun();
  void showRewardedVideoAd();

 private:
  bool mayAsk() const { return adverts_.supported() && !presence_.advar(); }
  void showInterstitialAd();
  void onEvent(Adverts::Event event, Adverts::Kind kind);
  void cover(bool on);

  const Context& shell_;
  Adverts& adverts_;
  const Presence& presence_;
  Music& music_;
};

}  // namespace brellik::shell
