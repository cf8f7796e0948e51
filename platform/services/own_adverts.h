#pragma once

#include "platform/platform.h"
#include "platform/services/adverts.h"

namespace brellik {

/// Adverts with no network behind them: the game's own cards, for the units that the settings list as filled.
///
/// The cards are the library clips `advertBanner`, `advertInterstitial` and `advertVideo` of the package that
/// the two layers belong to. The layers must be removed before this object goes.
class OwnAdverts final : public Adverts {
 public:
  OwnAdverts(Platform& platform, Clip& bannerLayer, Clip& screenLayer);

  bool supported() const override;
  void initialise(const std::string& unit, Listener listener) override;
  void setBannerUnit(const std::string& unit) override { bannerUnit_ = unit; }
  void showSmartBanner() override { refreshBanner(); }
  void refreshBanner() override;
  bool loadInterstitial(const std::string& unit) override;
  bool loadRewardedVideo(const std::string& unit) override;

 private:
  bool filled(const std::string& unit) const;
  /// Answers on the next tick, with `show` or with a failure.
  void load(Kind kind, bool isFilled, void (OwnAdverts::*show)());
  void showBanner();
  void showInterstitial();
  void showVideo();
  Clip& openScreen(std::string_view libraryName, Kind kind);
  void closeScreen(Clip& screen, Kind kind);

  Platform& platform_;
  Clip& bannerLayer_;
  Clip& screenLayer_;
  Listener listener_;
  std::string bannerUnit_;
  ClipRef banner_;
  bool screenTaken_ = false;  ///< A full-screen advert is loading or on show.
};

}  // namespace brellik
