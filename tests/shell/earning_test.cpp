/*
 * Plays the shell's ways of earning coins by taps and elapsed time, and checks what each adds to
 * the balance and when it is refused. The tests of the offers go through openEarnPanel, which
 * starts the game on a given day. The saves outlast a start, so starting again on the same day or
 * the next shows what the game remembered. The last two tests follow adverts outside the panel:
 * the cover at a level's end and the units filled from launch.
 */
#include <cmath>

#include "platform/display/hit_test.h"
#include "tests/shell/shell_fixture.h"

namespace brellik {
namespace {

using testing::ElementsAre;

class Earning : public ShellTest {
 protected:
  void openEarnPanel(int day = kToday, const Json& settings = Json::object()) {
    start(day, settings);
    tap("earn_bt");
  }
  void answer(bool confirm) { tap(confirm ? "overlay.social.confirm_bt" : "overlay.social.cancel_bt"); }
  // Asks by tapping, so an offer that is still free gets opened by the question, and what it
  // opened is left for the caller to close.
  bool refusedAsUsed(const std::string& entry) {
    tap("purchasepanel." + entry);
    const bool refused = reachable("purchasepanel.giftnotget.close_bt");
    if (refused) tap("purchasepanel.giftnotget.close_bt");
    return refused;
  }
};

/// The sectors run clockwise from the top, so turning the wheel brings the last ones up first.
int sectorAtTheTop(float rotation) {
  // Each sector spans 22.5 degrees: rotation 0 gives 1, 22.5 gives 16 and 45 gives 15. The outer
  // remainder brings 16 back to 0 when the wheel stands at a full turn, and it also keeps negative
  // rotations in range: -22.5 gives 2.
  return static_cast<int>(16 - std::lround(rotation / 22.5) % 16) % 16 + 1;
}

TEST_F(Earning, ThePointerMeetsJustTheSectorUnderItAtEveryAngle) {
  launch();
  Clip& wheel = *game->find("spinPanel.rotateSpin");
  const Rect pointer = touchBox(*game->find("spinPanel.hit.hit"));
  // These angles cover one full turn. Sectors change at 11.25 degrees plus multiples of 22.5,
  // which no whole degree hits, so the expected sector is never decided by rounding a tie.
  for (int degrees = 800; degrees <= 1160; ++degrees) {
    wheel.setRotation(static_cast<float>(degrees));
    std::vector<int> met;
    for (int sector = 1; sector <= 16; ++sector) {
      if (touchBox(wheel.at("hit.m" + std::to_string(sector))).overlaps(pointer)) met.push_back(sector);
    }
    EXPECT_THAT(met, ElementsAre(sectorAtTheTop(wheel.rotation()))) << degrees;
  }
}

TEST_F(Earning, TheWheelPaysItsSectorOnceADay) {
  openEarnPanel(1);
  EXPECT_TRUE(refusedAsUsed("mc1")) << "a new player's wheel counts as spun on the 1st";

  for (const int day : {5, 6, 7}) {
    seed = day;
    openEarnPanel(day);
    const int before = coins();
    tap("purchasepanel.mc1");
    // Closing the wheel unspun must not use up the day's turn, so the next tap has to open it
    // again.
    tap("spinPanel.close_bt");
    tap("purchasepanel.mc1");
    tap("spinPanel.spinbt");
    tap("spinPanel.close_bt");  // No use while it turns.
    // Counted once the wheel is turning, so the prize and the mark that the day is used have to
    // reach the saves in the same write.
    const int writes = storage.writesDone;
    game->wait(1700);
    EXPECT_EQ(storage.writesDone - writes, 1);
    // Sector 1 pays 100 and sector 16 pays 250. The prize is worked out from where the wheel came
    // to rest, so the picture, the message and the balance must agree.
    const int prize = 90 + 10 * sectorAtTheTop(game->find("spinPanel.rotateSpin")->rotation());
    EXPECT_EQ(text("spinPanel.txt"), "Congrats...Today You Have Earn " + std::to_string(prize) + " points");
    EXPECT_EQ(coins(), before + prize);
    tap("spinPanel.close_bt");
    EXPECT_EQ(frame("purchasepanel.mc1"), 2);
    // The day moves on under a running game, and the wheel stays used until the next start; the
    // loop's next round shows that a start on the new day frees it.
    game->system().day = day + 1;  // Midnight changes nothing.
    EXPECT_TRUE(refusedAsUsed("mc1"));
  }
  openEarnPanel(7);
  EXPECT_TRUE(refusedAsUsed("mc1"));
}

TEST_F(Earning, TheVideoPaysOnlyWhenWatchedToItsEnd) {
  openEarnPanel();
  tap("purchasepanel.mc2");
  tap("purchasepanel.mc2");  // A double tap shows one video.
  game->wait(4900);
  tap("overlay.advert.close_bt");
  // Takes the clock past the five seconds a full video needs, so a reward still pending from the
  // closed one would show in the balance.
  game->wait(1000);
  EXPECT_EQ(coins(), 250);
  for (const int expected : {260, 270}) {
    tap("purchasepanel.mc2");
    game->wait(5100);
    EXPECT_EQ(coins(), expected);
  }
}

TEST_F(Earning, EachSocialOfferPaysOnceADay) {
  openEarnPanel();
  tap("purchasepanel.mc3");
  answer(true);  // The login.
  EXPECT_EQ(coins(), 250);
  // Each offer is declined first, which must neither pay nor use it up, and then accepted for 25.
  // Three of them bring 250 to 325, and the share sheet below makes it 350.
  for (const std::string entry : {"mc3", "mc4", "mc10"}) {
    const int before = coins();
    tap("purchasepanel." + entry);
    answer(false);
    EXPECT_EQ(coins(), before) << entry;
    tap("purchasepanel." + entry);
    EXPECT_TRUE(shown("overlay.social.picture"));
    answer(true);
    EXPECT_EQ(coins(), before + 25) << entry;
    EXPECT_EQ(frame("purchasepanel." + entry), 2);
  }
  tap("purchasepanel.mc11");
  answer(false);  // The share sheet pays whatever it reports.
  EXPECT_EQ(coins(), 350);
  EXPECT_TRUE(refusedAsUsed("mc11"));
  EXPECT_THAT(game->system().shared,
              ElementsAre("morvelin\nCongrats...If you feel excited in playing our games share this game.\n"
                          "https://example.org/games",
                          "https://example.org/invite",
                          "This is ZUVO Games Twiter post!  https://example.org/invite"));

  for (const int day : {kToday, kToday + 1}) {
    openEarnPanel(day);
    for (const std::string entry : {"mc3", "mc4", "mc10", "mc11"}) {
      EXPECT_EQ(refusedAsUsed(entry), day == kToday) << entry;
      // On the new day the question has opened the offer, and its overlay would cover the next
      // entry.
      if (day != kToday) tap("overlay.social.cancel_bt");
    }
  }
}

TEST_F(Earning, WhatTheDeviceLacksPaysNothing) {
  openEarnPanel(kToday,
                {{"invite_available", false}, {"tweet_available", false}, {"share_sheet_available", false}});
  tap("purchasepanel.mc4");
  answer(true);
  for (const std::string entry : {"mc4", "mc10", "mc11"}) {
    tap("purchasepanel." + entry);
    tap("purchasepanel.notsup.close_bt");
  }

  openEarnPanel(kToday,
                {{"social_supported", false}, {"adverts_supported", false}, {"push_supported", false}});
  for (const std::string entry : {"mc2", "mc3", "mc4", "mc10", "mc11"}) {
    tap("purchasepanel." + entry);  // Anything that opened would be in the way of the next.
    game->wait(100);
  }
  tap("purchasepanel.close_bt");
  // One check serves both halves, since coins wrongly paid before the second start would still be
  // in the saves.
  EXPECT_EQ(coins(), 250);
}

TEST_F(Earning, TheAdvertCoverAlwaysGoesAgain) {
  // Leaving before the end means no cover at all; leaving while covered lets the cover go without
  // an advert following it.
  enum class Away { Never, BeforeTheEnd, WhileCovered };
  struct Case {
    Json settings;
    Away away;
    bool covered, advertShown;
  };
  const Json filled{{"filled_units", "interstitial"}};
  for (const Case& c :
       {Case{filled, Away::Never, true, true}, Case{filled, Away::WhileCovered, true, false},
        Case{filled, Away::BeforeTheEnd, false, false}, Case{Json::object(), Away::Never, true, false},
        Case{{{"adverts_supported", false}}, Away::Never, false, false}}) {
    SCOPED_TRACE(c.settings.dump() + " away " + std::to_string(static_cast<int>(c.away)));
    store({{"Index", 20}, {"mycoinvar", 1}});
    start(kToday, c.settings);
    enterLevel(20);
    if (c.away == Away::BeforeTheEnd) game->platform().deactivate();
    finishLevel();
    // The final page's button tells whether the cover is up, because the cover lies over it.
    EXPECT_EQ(reachable("playag"), !c.covered);
    if (c.away == Away::WhileCovered) game->platform().deactivate();
    game->wait(600);
    EXPECT_EQ(shown("overlay.advert").has_value(), c.advertShown);
    if (c.advertShown) tap("overlay.advert.close_bt");
    EXPECT_TRUE(reachable("playag"));
  }
}

TEST_F(Earning, FilledUnitsShowFromTheStart) {
  launch(kToday, {{"filled_units", "banner video"}, {"video_before_first_input", true}});
  game->wait(5100);
  // The starting 250 and 10 for a video that ran without a single tap.
  EXPECT_EQ(stored()["coinPoint"], 260);
  EXPECT_EQ(frame("banner.advertBanner"), 1);
  // Brings the time since launch to just over two minutes.
  game->wait(115'000);
  EXPECT_EQ(frame("banner.advertBanner"), 2) << "it is refreshed even while the player is idle";
}

}  // namespace
}  // namespace brellik
