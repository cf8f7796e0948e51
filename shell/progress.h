#pragma once

#include <array>
#include <optional>

#include "platform/services/store.h"

namespace brellik::shell {

constexpr int kFirstLevel = 7;
constexpr int kLastLevel = 20;

/// The social offers, each good once a day.
enum class Offer { Story, Invite, Tweet, ShareSheet };

/// All that the shell remembers between runs. The fields are the truth and the store is their copy; what one
/// input event or tick saves reaches the disk as one commit.
class Progress {
 public:
  static constexpr int kMostCoins = 999'999'999;
  static constexpr int kLevelsKept = 30;
  using LevelFlags = std::array<bool, kLevelsKept + 1>;  ///< By level number.

  struct OfferUse {
    bool usedToday = false;
    std::optional<int> day;  ///< Of the month, when it was last used.
  };

  /// A key that is absent, of the wrong type or out of range keeps its default.
  explicit Progress(Store& store);

  /// Saves `Index`, `mycoinvar` and `coinPoint`.
  void storeobject();
  /// Saves all the rest.
  void storeobject1();

  OfferUse& use(Offer offer) { return offers.at(static_cast<std::size_t>(offer)); }

  int Index = kFirstLevel;  ///< The highest open level.
  bool mycoinvar = false;   ///< Level `Index` is paid for.
  int coinPoint = 250;      ///< The balance.
  int giftDay = 1;          ///< The day of the month on which the wheel was last spun.
  std::array<OfferUse, 4> offers;
  LevelFlags Walkthrough{};           ///< Its walkthrough is paid for.
  LevelFlags levelCompletedPoints{};  ///< Its first completion has been rewarded.
  bool alllevelCompleted = false;

 private:
  Store& store_;
};

}  // namespace brellik::shell
