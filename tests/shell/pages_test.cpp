/*
 * Each test seeds the saved values or starts with none, brings the shell to a page through the
 * fixture, presses clips by path and compares what is on show with what was saved. Starts within
 * one test share the storage, so a later start sees what an earlier one saved unless `store`
 * replaces it.
 */
#include "tests/shell/shell_fixture.h"

namespace brellik {
namespace {

using testing::ElementsAre;
using Pages = ShellTest;

TEST_F(Pages, AFirstStartLeadsToLevelSelectWithLevelSevenOpen) {
  launch();
  game->wait(3000);
  EXPECT_EQ(game->page(), "");
  // The intro ends between 3000 and 4000, which is why `start` waits 4000 before its taps.
  game->wait(1000);
  EXPECT_EQ(game->page(), "inspage");
  EXPECT_FALSE(reachable("play_btnkk")) << "the alert comes first";
  tap("alertpanel.close_bt");
  tap("play_btnkk");
  tap("more_btn");
  tap("makerLink");
  EXPECT_THAT(game->system().links, ElementsAre("https://example.org/games", "https://example.org/"));
  tap("play_btnm");

  EXPECT_EQ(game->page(), "level");
  EXPECT_EQ(coins(), 250);
  EXPECT_EQ(stored()["mycoinvar"], 1);
  EXPECT_EQ(frame(slot(7)), 2);
  EXPECT_EQ(frame("levelopenInd"), 1);
  std::vector<int> prices;
  for (int level = 8; level <= 20; ++level) prices.push_back(std::stoi(text(slot(level) + ".txt_mc.txt")));
  EXPECT_THAT(prices, ElementsAre(500, 550, 500, 500, 500, 550, 550, 400, 500, 300, 400, 400, 500));
}

TEST_F(Pages, TheBackKeyAsksBeforeQuitting) {
  start();
  enterLevel(7);
  game->platform().backKey();
  EXPECT_FALSE(reachable("Menu_bt"));
  tap("gamesClose_mc.no_btn");
  EXPECT_TRUE(reachable("Menu_bt"));
  EXPECT_FALSE(game->system().hasQuit);
  game->platform().backKey();
  tap("gamesClose_mc.yes_btn");
  EXPECT_TRUE(game->system().hasQuit);
}

TEST_F(Pages, TheStripOpensOnTheHighestLevelAndTurnsOnePageAtATime) {
  // The strip's pages begin at 7, 13 and 19, and these levels sit on their edges: 12 has no way
  // back, 13 has one, and 19 has no way on.
  for (const int level : {7, 12, 13, 18, 19, 20}) {
    store({{"Index", level}, {"mycoinvar", 1}});
    start();
    EXPECT_TRUE(reachable(slot(level))) << level;
    EXPECT_EQ(reachable("prevlevel"), level > 12) << level;
    EXPECT_EQ(reachable("nextlevel"), level < 19) << level;
  }
  tap(slot(21));
  tap("alertpanel.close_bt");
  tap("prevlevel");
  game->wait(100);
  // This press comes while the strip is still turning and must not count: a second turn would end
  // on the page of level 7, where `prevlevel` is out of reach.
  tap("prevlevel");
  game->wait(1000);
  EXPECT_TRUE(reachable(slot(13)) && reachable("prevlevel") && reachable("nextlevel"));
}

TEST_F(Pages, ARoomsCardReachesItsSlotWhenTheCardsArrive) {
  start();
  game->wait(100);
  const auto cards = [&](int level) { return game->find(slot(level) + ".card")->entries().size(); };
  EXPECT_EQ(cards(10), 1U);
  EXPECT_EQ(cards(21), 0U);
}

TEST_F(Pages, TheUnpaidLevelOpensAsSoonAsTheBalanceCoversIt) {
  // Level 8 costs 500, so 490 leaves it 10 short. Closing the panel at 500 spends the whole
  // balance and opens the level.
  store({{"Index", 8}, {"coinPoint", 490}});
  start();
  tap(slot(9));
  EXPECT_FALSE(shown("purchasepanel"));
  tap(slot(8));
  tap("purchasepanel.mc2");
  game->wait(5100);
  EXPECT_EQ(coins(), 500);
  tap("purchasepanel.close_bt");
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(frame("levelopenInd"), 2);
  tap(slot(8));
  EXPECT_EQ(game->page(), "game");
}

TEST_F(Pages, ABadStoredValueGivesItsDefaultAndLeavesTheOthers) {
  const Json good{{"Index", 9},       {"mycoinvar", 1},        {"coinPoint", 40},           {"giftDay", 3},
                  {"lastTwShare", 4}, {"Walkthrough_8", true}, {"alllevelCompleted", false}};
  const std::vector<std::tuple<std::string, Json, Json>> cases{
      {"Index", 99, 7},
      {"Index", 6, 7},
      {"Index", "9", 7},
      {"coinPoint", -5, 250},
      {"coinPoint", "NaN", 250},
      {"coinPoint", 1e300, 250},
      {"mycoinvar", 2, 0},
      {"giftDay", 32, 1},
      {"lastTwShare", true, nullptr},
      {"Walkthrough_8", 1, false},
      {"alllevelCompleted", "yes", false},
  };
  for (const auto& [key, bad, fallback] : cases) {
    Json values = good;
    values[key] = bad;
    store(values);
    start();
    values[key] = fallback;
    // Every key is compared, so a bad value that also reset its neighbours fails here. A null
    // fallback matches a key that was not saved too, since reading a missing key gives null.
    for (const auto& entry : values.items()) {
      EXPECT_EQ(stored()[entry.key()], entry.value()) << entry.key() << " when " << key << " is " << bad;
    }
  }
}

}  // namespace
}  // namespace brellik
