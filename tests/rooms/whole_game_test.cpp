// The whole game from a first start: every level through the shell by real presses, the next level bought
// with what the last one paid and what the earn panel's videos add, and the balance checked at every step.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "tests/rooms/player.h"

namespace brellik {
namespace {

constexpr int kFirstBalance = 250;
constexpr int kLockReward = 10;
constexpr int kEndReward = 200;  ///< For a first end; the rise to the last level pays nothing.
constexpr int kVideoReward = 10;

/// How many locks on each level's route ask the shell for coins.
const std::map<int, int> kPayingLocks{
    {7, 2},  {8, 2},  {9, 5},  {10, 5}, {11, 4}, {12, 9}, {13, 3},
    {14, 3}, {15, 5}, {16, 8}, {17, 5}, {18, 0}, {19, 3}, {20, 0},
};

class WholeGame : public testing::Test {
 protected:
  nlohmann::json progress() { return nlohmann::json::parse(saves.entries.at("room1")); }
  int balance() { return progress()["coinPoint"]; }
  /// A number as the player reads it.
  int shownNumber(const std::string& path) {
    const Clip* clip = player->find(path);
    if (clip == nullptr || !clip->text()) throw std::runtime_error(path + " shows no number");
    return std::stoi(*clip->text());
  }
  int shownBalance() { return shownNumber("totalcoins"); }
  /// The price on the level's locked slot.
  int priceOf(int level) { return shownNumber("comm.commonlevel.S" + std::to_string(level) + ".txt_mc.txt"); }

  /// Watches videos in the earn panel until the level can be bought, and closes the panel, which buys it.
  void earnAndBuy(int level) {
    const int price = priceOf(level);
    player->tap("earn_bt");
    for (int videos = 0; balance() < price; ++videos) {
      ASSERT_LT(videos, price / kVideoReward + 1);
      player->tap("purchasepanel.mc2");
      player->wait(5100);
      expected += kVideoReward;
      ASSERT_EQ(balance(), expected);
    }
    player->tap("purchasepanel.close_bt");
    player->wait(2000);
    expected -= price;
  }

  MemoryStorage saves;
  std::optional<Player> player;
  int expected = kFirstBalance;
};

TEST_F(WholeGame, FromAFirstStartToTheFinalPageEarningWhatTheLevelsCost) {
  player.emplace(saves, Player::Hosted{});
  for (int level = 7; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (progress()["mycoinvar"] != 1) earnAndBuy(level);
    ASSERT_EQ(progress()["mycoinvar"], 1);
    ASSERT_EQ(balance(), expected);
    const int nextPrice = level < 20 ? priceOf(level + 1) : 0;
    player->enter(level);
    player->playRoute();
    ASSERT_TRUE(player->ended());
    player->wait(4000);

    expected += kPayingLocks.at(level) * kLockReward + (level < 19 ? kEndReward : 0);
    if (level < 20 && expected >= nextPrice) expected -= nextPrice;  // The next level is bought at once.
    EXPECT_EQ(progress()["Index"], std::min(level + 1, 20));
    EXPECT_EQ(balance(), expected);
    if (level < 20) {
      EXPECT_EQ(shownBalance(), expected);
    }
    for (const auto& [name, text] : saves.entries) {
      if (name != "room1") {
        EXPECT_TRUE(nlohmann::json::parse(text).empty()) << name << " is left: " << text;
      }
    }
  }
  EXPECT_EQ(player->page(), "Finalend");
}

}  // namespace
}  // namespace brellik
