/*
 * Checks what the shell does for a level it hosts: moving progress on, paying, selling
 * walkthroughs, keeping the music right and removing the level when the player leaves. A test
 * seeds the shell's saves with store where the defaults do not suit it, starts the game and enters
 * a level. From there it acts by taps on the shell or, through inLevel, as the level itself
 * calling its LevelHost. The saves outlast a start, so a second start within a test reads what the
 * first one left.
 */
#include <fstream>

#include "tests/shell/shell_fixture.h"

namespace brellik {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Hosting = ShellTest;

// Handed to inLevel, this and the next function stand in for a level's own code calling its host.
void openLock(Clip& /*gameMc*/, LevelHost& host) { host.coin_fun(); }
void askForWalkthrough(Clip& /*gameMc*/, LevelHost& host) { host.walkthrough_Func(); }

TEST_F(Hosting, TheEndOfALevelMovesThePlayerOnInOneWrite) {
  struct Case {
    const char* what;
    int index, level, coins;
    bool rewardedBefore;
    int indexAfter, paidAfter, coinsAfter;
    const char* page;
  };
  // Level 8 costs 500. A balance of 250 becomes 450 with the reward, too little to buy it; 500
  // covers the price before the reward arrives, so 200 is left.
  for (const Case& c : {
           Case{"first completion", 7, 7, 250, false, 8, 0, 450, "level"},
           Case{"the next level is bought at once", 7, 7, 500, false, 8, 1, 200, "level"},
           Case{"played again", 9, 8, 0, true, 9, 1, 0, "level"},
           Case{"an earlier level's first end", 9, 8, 0, false, 9, 1, 200, "level"},
           Case{"the raise to 20 pays nothing", 19, 19, 0, false, 20, 0, 0, "level"},
           Case{"any end at 20 completes the game", 20, 19, 0, false, 20, 1, 0, "Finalend"},
       }) {
    SCOPED_TRACE(c.what);
    const std::string rewarded = "levelCompletedPoints_" + std::to_string(c.level);
    store({{"Index", c.index},
           {"mycoinvar", c.index < 20 ? 1 : 0},
           {"coinPoint", c.coins},
           {rewarded, c.rewardedBefore}});
    start();
    enterLevel(c.level);
    const int writes = storage.writesDone;
    finishLevel();
    // No write is allowed too, since a replay may change nothing.
    EXPECT_LE(storage.writesDone - writes, 1) << "a kill between two writes would charge or pay twice";
    EXPECT_EQ(game->page(), c.page);
    EXPECT_EQ(game->game().level(), nullptr);
    EXPECT_EQ(stored()["Index"], c.indexAfter);
    EXPECT_EQ(stored()["mycoinvar"], c.paidAfter);
    // Where the player ends up at 20 nothing was paid, so the level must not be marked as rewarded
    // either.
    EXPECT_EQ(stored()[rewarded], c.indexAfter < 20);
    EXPECT_EQ(coins(), c.coinsAfter);
  }
}

TEST_F(Hosting, TheRewardBuysTheNextLevelWhenItsAnimationEnds) {
  // 310 falls short of the 500 for level 8, so the purchase has to wait for the reward: 510 while
  // the animation runs, 10 once it has ended.
  store({{"coinPoint", 310}});
  start(kToday, {{"filled_units", "interstitial"}});
  enterLevel(7);
  finishLevel();
  game->wait(2000);
  EXPECT_EQ(coins(), 510);
  game->wait(1500);
  EXPECT_EQ(frame("levelCompletedPlay"), 142);
  EXPECT_EQ(coins(), 10);
  tap("overlay.advert.close_bt");  // Asked for as the animation ends.
  tap(slot(8));
  EXPECT_EQ(game->page(), "game");
}

TEST_F(Hosting, OnceAllIsCompletedCoinsPlayNoPart) {
  store({{"Index", 20}, {"mycoinvar", 1}});
  start();
  enterLevel(20);
  inLevel(openLock);
  EXPECT_EQ(coins(), 250);
  finishLevel();
  // Lets the advert cover of the level's end go, as it would lie over the button.
  game->wait(600);
  tap("playag");
  EXPECT_EQ(game->page(), "mainpage");

  start();
  EXPECT_FALSE(shown("totalcoins") || shown("mc1") || shown("earn_bt"));
  enterLevel(20);
  inLevel(askForWalkthrough);
  EXPECT_FALSE(shown("totalcoins") || shown("walkpanel"));
  EXPECT_THAT(game->system().links, ElementsAre(EndsWith("room-brellik-20.html")));
  EXPECT_EQ(coins(), 250);
}

TEST_F(Hosting, ALockPaysTenAndShowsTheBadgeForThreeSeconds) {
  start();
  enterLevel(7);
  inLevel(openLock);
  EXPECT_EQ(coins(), 260);
  game->wait(1000);
  inLevel(openLock);  // A second lock keeps the badge up no longer.
  EXPECT_EQ(coins(), 270);
  const auto badgeAt = [&] { return game->find("puzzleearnIns")->position().y; };
  game->wait(2400);
  EXPECT_EQ(badgeAt(), 25);
  game->wait(700);
  EXPECT_EQ(badgeAt(), -70);
  // Long enough for a second showing of the badge to appear, had the second lock queued one.
  game->wait(2000);
  EXPECT_EQ(badgeAt(), -70);
}

TEST_F(Hosting, LeavingTearsTheLevelDownAndPaysNothing) {
  for (const auto& [button, page] : {std::pair{"levelSelect", "level"}, {"menubt", "mainpage"}}) {
    removals = 0;
    start();
    tap(slot(7));
    game->tick();
    EXPECT_FALSE(shown("Menu_bt")) << "on the level's title page";
    // Takes the level off its title page; the menu button follows on the next tick.
    inLevel([](Clip& gameMc, LevelHost&) { gameMc.gotoAndStop("main1"); });
    game->tick();
    tap("Menu_bt");
    tap(std::string("optionPanel.") + button);
    game->wait(100);
    EXPECT_EQ(game->page(), page);
    // The count is reset in each round, so a level removed twice fails here as surely as one never
    // removed.
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(stored()["Index"], 7);
    EXPECT_EQ(coins(), 250);
  }
}

TEST_F(Hosting, ALevelThatDoesNotArriveCanBeLeft) {
  // Progress at a paid level 9 opens all three slots. The package of 7 is gone, that of 8 is
  // unreadable and that of 9 is left as it was. One game runs through all three, so a failed load
  // must not spoil the next.
  store({{"Index", 9}, {"mycoinvar", 1}});
  std::filesystem::remove(levels / levelPackageFile(7));
  std::ofstream(levels / levelPackageFile(8)) << "damaged";
  start();
  for (const int level : {7, 8, 9}) {
    tap(slot(level));
    if (level != 9) {  // That one is left while it loads.
      game->tick();
      EXPECT_THAT(text("doorway.txt"), HasSubstr(levelPackageFile(level)));
    }
    tap("Menu_bt");
    tap("optionPanel.levelSelect");
    game->wait(100);
    EXPECT_EQ(game->page(), "level");
    EXPECT_EQ(game->game().level(), nullptr);
  }
}

TEST_F(Hosting, AWalkthroughIsPaidForOnce) {
  store({{"Index", 8}, {"mycoinvar", 1}, {"coinPoint", 25}});
  start();
  enterLevel(8);
  inLevel(askForWalkthrough);
  const int writes = storage.writesDone;
  tap("walkpanel.opt.btnok");
  // The charge and the record of the purchase share a write, so a kill cannot take the 25 coins
  // and lose the walkthrough.
  EXPECT_EQ(storage.writesDone - writes, 1);
  EXPECT_EQ(coins(), 0);
  const auto page = EndsWith("/pages/walkthrough/zuvo-brellik-games/room-brellik-8.html");
  EXPECT_THAT(game->system().links, ElementsAre(page));

  start();
  enterLevel(8);
  inLevel(askForWalkthrough);
  EXPECT_FALSE(shown("walkpanel"));
  EXPECT_THAT(game->system().links, ElementsAre(page));

  // Having paid for level 8 opens nothing for level 7. With no coins left, the way on is the earn
  // panel, and no page may open.
  start();
  enterLevel(7);
  inLevel(askForWalkthrough);
  tap("walkpanel.opt.btnearn");
  EXPECT_TRUE(reachable("purchasepanel.mc2"));
  EXPECT_TRUE(game->system().links.empty());
}

TEST_F(Hosting, OneCopyOfTheMusicPlaysWhileThePlayerIsThere) {
  start();
  EXPECT_EQ(musicPlaying(), 0);
  tap("earn_bt");
  tap("purchasepanel.mc2");
  game->wait(5100);
  EXPECT_EQ(musicPlaying(), 1) << "a watched video starts it on any page";
  tap("purchasepanel.close_bt");
  enterLevel(7);
  EXPECT_EQ(musicPlaying(), 1);

  // The music has fallen silent by itself after this long. Going away, coming back and opening the
  // menu must then give one copy, not one for each of those steps.
  game->wait(40'000);
  EXPECT_EQ(musicPlaying(), 0);
  game->platform().deactivate();
  game->platform().activate();
  tap("Menu_bt");
  EXPECT_EQ(musicPlaying(), 1);

  // Muting cuts off what the level is playing, but not what it plays next.
  const auto levelSound = [&] { game->audio().play(*game->find("Menu_bt")->package(), "intro", {}); };
  levelSound();
  tap("optionPanel.mute_mc");
  EXPECT_TRUE(game->audio().playing().empty());
  levelSound();
  EXPECT_EQ(game->audio().playing("intro").size(), 1);
  // Muting has to hold through an absence and into a newly entered level; the button's second
  // frame shows it, and unmuting brings back a single copy.
  game->platform().deactivate();
  game->platform().activate();
  tap("optionPanel.levelSelect");
  enterLevel(7);
  EXPECT_EQ(musicPlaying(), 0);
  tap("Menu_bt");
  EXPECT_EQ(frame("optionPanel.mute_mc"), 2);
  tap("optionPanel.mute_mc");
  EXPECT_EQ(musicPlaying(), 1);
}

}  // namespace
}  // namespace brellik
