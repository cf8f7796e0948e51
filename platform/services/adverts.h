#pragma once

#include <functional>
#include <string>

namespace brellik {

/// An advert service. Its events never come from within a request.
class Adverts {
 public:
  enum class Kind { Banner, Interstitial, Rewarded };
  enum class Event {
    Failed,
    Received,
    ScreenPresented,
    ScreenDismissed,
    LeftApplication,
    VideoOpened,
    VideoStarted,
    VideoEarned,
    VideoClosed,
  };
  using Listener = std::function<void(Event, Kind)>;

  virtual ~Adverts() = default;

  virtual bool supported() const = 0;
  virtual void initialise(const std::string& unit, Listener listener) = 0;
  virtual void setBannerUnit(const std::string& unit) = 0;
  /// A strip at the bottom left, for the rest of the run.
  virtual void showSmartBanner() = 0;
  virtual void refreshBanner() = 0;
  /// These two show their advert as soon as it has loaded. False when the request is refused at once.
  virtual bool loadInterstitial(const std::string& unit) = 0;
  virtual bool loadRewardedVideo(const std::string& unit) = 0;
};

}  // namespace brellik
