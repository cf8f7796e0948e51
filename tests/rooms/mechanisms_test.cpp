// The mechanisms that several rooms share, on a bench of small artwork: a close-up for each.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/rooms/player.h"

namespace brellik {
namespace {

using testing::ElementsAre;

// The ids run on from 3, so Book is 6, Bead 7 and Note 8. The saves in the tests write these
// numbers out as the third value of an "inv" entry, and an item put in between would change what
// they carry.
enum : ObjectId { Key = 3, Coin, Gem, Book, Bead, Note };

RoomTable bench() {
  RoomTable room;
  room.settings.store = "bench";
  room.items = {
      {Key, {"Key", "key_taken"}},
      {Coin, {"Coin", "coin_taken"}},
      {Gem, {"Gem", "gem_taken"}},
      {Book, {.name = "Book", .taken = "book_taken", .window = "iner1"}},
      {Bead, {.name = "Bead", .taken = "bead_taken", .counted = true}},
      {Note, {.name = "Note", .taken = "note_taken", .window = "iner2"}},
  };
  // Both beads are the same item, so its one "taken" flag could not tell which was picked up; the
  // flags in takenAs keep the two places apart.
  room.views["main1"] = {.loose = {{"bead1", Bead}, {"bead2", Bead}},
                         .takenAs = {{"bead1", "bead1_taken"}, {"bead2", "bead2_taken"}}};
  const std::pair<const char*, const char*> closeUps[] = {
      {"zoom1", "clock1"}, {"zoom2", "clock2"}, {"zoom3", "tiles3"}, {"zoom4", "glide4"}, {"zoom5", "jar5"}};
  for (const auto& [label, clip] : closeUps) room.views[label] = {.back = "main1", .clips = {clip}};
  room.views["zoom6"] = {.back = "main1", .clips = {"keys6", "safe6"}};
  room.views["iner1"] = {.clips = {"book"}};
  room.views["iner2"] = {.clips = {"note"}};

  room.clip("clock1").clock({.answer = {3, 2}, .flag = "num1_corrected"}).offers("mc", Key);
  // The lid must be opened first: the clock works from frame 2, which the hotspot leads to.
  room.clip("clock2")
      .hotspot({.child = "lid", .flag = "lid_open"})
      .clock({.frame = 2, .order = {1, 2, 1, 1, 2}, .flag = "num2_corrected", .opensAt = 3})
      .bouncesTo("main1");
  // The goal is one exchange from the deal: trading places 1 and 3 turns 4 2 1 3 into 1 2 4 3.
  room.clip("tiles3")
      .tileSwap({.deal = {4, 2, 1, 3}, .goal = {1, 2, 4, 3}, .flag = "num3_corrected"})
      .offers("mc", Coin);
  // This takes two exchanges: 1 with 4 turns 1 4 3 2 into 2 4 3 1, then 2 with 3 gives 2 3 4 1.
  room.clip("glide4")
      .glidingTiles({.deal = {1, 4, 3, 2}, .goal = {2, 3, 4, 1}, .flag = "num4_corrected", .glow = 0xFF0000})
      .offers("mc", Gem);
  room.clip("jar5").socket({.view = "zoom5", .item = Bead, .flag = "i7_hit", .count = 3});
  room.clip("keys6").sequenceLock({.parts = 3, .answer = {1, 2, 3}, .flag = "num6_corrected"});
  room.clip("safe6")
      .hotspot({.child = "knob", .flag = "knob_turned"})
      .dialLock({.frame = 2, .answer = {2, 3}, .flag = "num7_corrected"});
  room.clip("book").clueReader({.flag = "Clue1_saw"});
  room.clip("note").clueReader(
      {.flag = "Clue2_saw", .readings = {{.child = "mc1", .until = 10}, {.child = "mc2", .label = "p1"}}});
  return room;
}

// Each test starts from a saved game, which resume() writes and reload() opens. A later call to
// either destroys the player, so references got from an earlier one must not be used after it.
class Mechanisms : public testing::Test {
 protected:
  /// Continues a game saved with these JSON members, on the bench as changed by `change`.
  Player& resume(const std::string& members, const std::function<void(RoomTable&)>& change = {}) {
    // The members follow a comma, so they must not be empty, and they come without outer braces.
    saves.entries["bench"] = R"({"saved":"saved",)" + members + "}";
    return reload(change);
  }

  /// Continues the game as it was left.
  Player& reload(const std::function<void(RoomTable&)>& change = {}) {
    // The starter keeps its own copy of the change and builds a new table at each call, so one
    // test's changes cannot reach another's bench.
    const LevelStarter starter = [change](Platform& platform, int level,
                                          const std::shared_ptr<const Package>& package, Clip& container,
                                          LevelHost* theParent) {
      RoomTable table = bench();
      if (change) change(table);
      return std::make_unique<Gamemc>(platform, level, std::move(table), package, container, theParent);
    };
    // The old player has to go before the new one is made. The assignment alone would construct
    // the new player while the old one was still alive on the same saves.
    player_.reset();
    player_ =
        std::make_unique<Player>(1, saves, std::filesystem::path(BRELLIK_LEVELS_DIR) / "bench", starter);
    return *player_;
  }

  bool isSet(const std::string& flag) { return player_->room().state().isSet(flag); }
  int frameOf(const std::string& clip) { return player_->find(clip)->frame(); }
  std::vector<int> frames(const std::string& clip, char prefix, int count) {
    std::vector<int> shown;
    for (int n = 1; n <= count; ++n) shown.push_back(frameOf(clip + "." + prefix + std::to_string(n)));
    return shown;
  }
  // Each character is one part, so "122" on "clock2.q" taps q1, q2 and q2 again. Parts numbered
  // above 9 cannot be reached this way.
  void taps(const std::string& clip, const std::string& parts) {
    for (const char part : parts) player_->tap(clip + part);
  }

  // Declared ahead of player_ and therefore destroyed after it, because the player writes its game
  // here.
  MemoryStorage saves;

 private:
  std::unique_ptr<Player> player_;
};

TEST_F(Mechanisms, ArtworkHasAllThatTheBenchNames) { expectArtworkFits(resume(R"("currentlabel":"main1")")); }

TEST_F(Mechanisms, AClockOpensWhenItsDialsStandRightAndAPressCannotStopItsOpening) {
  Player& player = resume(R"("currentlabel":"zoom1")");
  // Counted before the first press, so the comparison further down shows that neither the presses
  // nor the solving started a sound.
  const std::size_t sounds = player.audio().started.size();
  taps("clock1.q", "1112");  // The first dial goes past its answer, and must go round.
  EXPECT_FALSE(isSet("num1_corrected"));
  EXPECT_GT(frameOf("clock1.q2"), 1);  // A button with frames of its own plays them at each press.
  player.settle();
  EXPECT_EQ(frameOf("clock1.q2"), 1);
  // With the three presses above this makes eight on the first dial, which brings it round to 3;
  // the second has stood on 2 since its single press.
  taps("clock1.q", "11111");
  EXPECT_EQ(frames("clock1", 'a', 2), (std::vector<int>{3, 2}));
  EXPECT_TRUE(isSet("num1_corrected"));
  EXPECT_FALSE(player.locked());
  EXPECT_EQ(player.audio().started.size(), sounds);

  // Input is free while the clock opens, so this press does get through. The solved clock must
  // ignore it: the dial stays on 3 and the opening runs to its last frame.
  player.tap("clock1.q1");
  EXPECT_EQ(frameOf("clock1.a1"), 3);
  player.settle();
  EXPECT_EQ(frameOf("clock1"), player.find("clock1")->lastFrame());
  player.touch("clock1.mc");
  player.stepBack();
  player.touch("zoom1");
  EXPECT_EQ(frameOf("clock1"), player.find("clock1")->lastFrame());
  EXPECT_FALSE(player.reach("clock1.mc"));
}

TEST_F(Mechanisms, AnOrderClockKeepsItsProgressAcrossVisitsAndItsViewThenBouncesBack) {
  Player& player = resume(R"("currentlabel":"zoom2")");
  player.touch("clock2.lid");
  taps("clock2.q", "122");  // The wrong press starts again and is not a first press.
  // These are the first three of 1 2 1 1 2, and the two presses after the return complete it. The
  // dials are back on 1 by then, so progress cannot be read from what they show.
  taps("clock2.q", "121");
  player.stepBack();
  player.touch("zoom2");
  EXPECT_EQ(frames("clock2", 'a', 2), (std::vector<int>{1, 1}));
  taps("clock2.q", "12");
  EXPECT_TRUE(isSet("num2_corrected"));
  player.settle();
  EXPECT_EQ(player.view(), "main1");
  EXPECT_EQ(player.room().state().currentlabel(), "main1");

  // A solved close-up sends the player back on entry too, whether reached by a tap or named as the
  // current view in a save.
  player.touch("zoom2");
  EXPECT_EQ(player.view(), "main1");
  EXPECT_EQ(resume(R"("currentlabel":"zoom2","lid_open":true,"num2_corrected":true)").view(), "main1");
}

TEST_F(Mechanisms, TilesTradePicturesAndEveryEntryDealsAgain) {
  Player& player = resume(R"("currentlabel":"zoom3")");
  taps("tiles3.i", "3");  // A pick that leaving drops.
  player.stepBack();
  player.touch("zoom3");
  // Had the earlier pick of tile 3 survived, the first tap here would drop it and the second would
  // only pick tile 2, leaving the deal unchanged.
  taps("tiles3.i", "32");
  EXPECT_EQ(frames("tiles3", 'i', 4), (std::vector<int>{4, 1, 2, 3}));
  EXPECT_FALSE(isSet("num3_corrected"));
  player.stepBack();
  player.touch("zoom3");
  EXPECT_EQ(frames("tiles3", 'i', 4), (std::vector<int>{4, 2, 1, 3}));

  taps("tiles3.i", "22");  // Picked and dropped.
  taps("tiles3.i", "13");
  EXPECT_TRUE(isSet("num3_corrected"));
  player.settle();
  player.touch("tiles3.mc");
  EXPECT_TRUE(isSet("coin_taken"));
}

TEST_F(Mechanisms, TilesExchangeOnlyWithTheirNeighbours) {
  resume(R"("currentlabel":"zoom3")", [](RoomTable& room) {
    // Emptied first, so that the bench's own swap, which lets any two tiles trade, is gone before
    // the stricter one is added.
    room.clips["tiles3"] = {};
    room.clip("tiles3").tileSwap({.deal = {4, 2, 1, 3},
                                  .goal = {1, 2, 4, 3},
                                  .neighbours = {{2}, {1, 3}, {2, 4}, {3}},
                                  .flag = "num3_corrected"});
  });
  // The four places form a row, so 1 and 3 do not touch. The refused tap must not leave tile 1
  // picked either, or the next tap on it would drop it and "12" would exchange nothing.
  taps("tiles3.i", "13");
  EXPECT_EQ(frames("tiles3", 'i', 4), (std::vector<int>{4, 2, 1, 3}));
  taps("tiles3.i", "12");
  EXPECT_EQ(frames("tiles3", 'i', 4), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(Mechanisms, GlidingTilesIgnoreTapsUntilBothGlidesEnd) {
  Player& player = resume(R"("currentlabel":"zoom4")");
  const Point home4 = player.find("glide4.q4")->position();
  taps("glide4.q", "11");  // Picked and dropped.
  EXPECT_FALSE(player.find("glide4.q1")->glow());
  taps("glide4.q", "1");
  EXPECT_EQ(player.find("glide4.q1")->glow()->colour, 0xFF0000U);
  taps("glide4.q", "4");
  EXPECT_TRUE(player.locked());
  player.wait(200);
  player.room().enabletrue();  // As any clip that comes to rest does.
  // Input is open again but the tiles are still moving, so the puzzle itself has to refuse this
  // tap. If it counted, tile 2 would glow below, and "23" would drop it and leave only tile 3
  // picked.
  taps("glide4.q", "2");
  player.wait(400);
  EXPECT_EQ(frames("glide4", 'q', 4), (std::vector<int>{2, 4, 3, 1}));
  // The clips end where they began and trade frames instead, so the name q4 always means the same
  // place.
  EXPECT_EQ(player.find("glide4.q4")->position().x, home4.x);
  EXPECT_FALSE(player.find("glide4.q1")->glow());
  EXPECT_FALSE(player.find("glide4.q2")->glow());

  taps("glide4.q", "23");
  player.settle();
  EXPECT_TRUE(isSet("num4_corrected"));
  player.touch("glide4.mc");
  EXPECT_TRUE(isSet("gem_taken"));
}

TEST_F(Mechanisms, LeavingWhileTilesGlideEndsTheGlides) {
  Player& player = resume(R"("currentlabel":"zoom4")");
  const Point home1 = player.find("glide4.q1")->position();
  taps("glide4.q", "14");
  // Frees input in the middle of the glide, without which the back button could not be pressed
  // yet.
  player.room().enabletrue();
  player.tap("backbtn");
  player.wait(1000);
  EXPECT_FALSE(player.locked());
  player.touch("zoom4");
  EXPECT_EQ(frames("glide4", 'q', 4), (std::vector<int>{1, 4, 3, 2}));
  EXPECT_EQ(player.find("glide4.q1")->position().x, home1.x);
  // One tap on a fresh deal must only pick. A pick or glide left from the last visit would show as
  // an exchange, a lock on input or a glow on tile 1.
  taps("glide4.q", "2");
  player.wait(1000);
  EXPECT_FALSE(player.locked());
  EXPECT_TRUE(player.find("glide4.q2")->glow());
  EXPECT_FALSE(player.find("glide4.q1")->glow());
}

TEST_F(Mechanisms, AGatedPuzzleWaitsForItsFlagAndMayHoldInputWhileItOpens) {
  const auto gated = [](RoomTable& room) {
    room.clips["glide4"] = {};
    room.clip("glide4").glidingTiles({.deal = {1, 4, 3, 2},
                                      .goal = {2, 3, 4, 1},
                                      .flag = "num4_corrected",
                                      .needs = "gate",
                                      .locksOnSolve = true});
  };
  for (const bool open : {false, true}) {
    Player& player =
        resume(open ? R"("currentlabel":"zoom4","gate":true)" : R"("currentlabel":"zoom4")", gated);
    taps("glide4.q", "14");
    player.settle();
    taps("glide4.q", "23");
    // Long enough for the second glide to end, since input is free again in the gateless case, and
    // short enough to catch the opening still holding input in the other.
    player.wait(550);
    EXPECT_EQ(isSet("num4_corrected"), open);
    EXPECT_EQ(player.locked(), open);
  }
}

TEST_F(Mechanisms, APageReaderSetsItsFlagOnTheLastPageAndOpensOnPageOne) {
  Player& player = resume(R"("currentlabel":"main1","inv1":[true,1,6,1])");
  player.select(Book);
  player.touch("book");
  player.touch("closeBtn");
  player.select(Book);
  EXPECT_EQ(frameOf("book"), 1);
  // The book has four pages, so three touches from page one reach the last and set the flag; the
  // next touch wraps round to page one.
  for (int page = 2; page <= 4; ++page) player.touch("book");
  EXPECT_TRUE(isSet("Clue1_saw"));
  player.touch("book");
  EXPECT_EQ(frameOf("book"), 1);
  player.touch("book");
  EXPECT_EQ(frameOf("book"), 2);
  EXPECT_TRUE(isSet("Clue1_saw"));
}

TEST_F(Mechanisms, APlayThroughReaderLocksInputWhileItPlaysAndCanBeReadAgain) {
  Player& player = resume(R"("currentlabel":"main1","inv1":[true,1,8,1])");
  player.select(Note);
  player.tap("note.mc2");
  // The flag is set as the reading starts, not when it ends. Label p1 is at frame 11, just past
  // frame 10 where the first reading stops.
  EXPECT_TRUE(isSet("Clue2_saw"));
  EXPECT_TRUE(player.locked());
  EXPECT_EQ(frameOf("note"), 11);
  player.settle();
  EXPECT_EQ(frameOf("note"), 1);
  player.tap("note.mc1");
  player.wait(200);
  EXPECT_GT(frameOf("note"), 2);
  EXPECT_LT(frameOf("note"), 11);
  player.settle();
  EXPECT_EQ(frameOf("note"), 1);
  player.touch("note.mc1");
  EXPECT_EQ(frameOf("note"), 1);
}

TEST_F(Mechanisms, AStackedSocketTakesAWholeStackOfItsSizeOnly) {
  // Three comes last because the reload below continues that game, and must find the beads still
  // gone. When they are taken, the key moves up from slot 2 to slot 1; a refused stack stays
  // selected in its place.
  for (const int count : {2, 4, 3}) {
    SCOPED_TRACE(count);
    Player& player = resume(R"("currentlabel":"zoom5","inv1":[true,1,7,)" + std::to_string(count) +
                            R"(],"inv2":[true,2,3,1])");
    player.select(Bead);
    player.touch("jar5");
    EXPECT_EQ(isSet("i7_hit"), count == 3);
    EXPECT_EQ(player.room().inventory().selected(), count == 3 ? 0 : Bead);
    EXPECT_EQ(player.room().inventory().slot(1).objectId, count == 3 ? Key : Bead);
  }
  EXPECT_EQ(reload().room().inventory().count(Bead), 0);

  // With wholeStack and no count, a stack is taken whatever its size, here two.
  Player& any = resume(R"("currentlabel":"zoom5","inv1":[true,1,7,2])", [](RoomTable& room) {
    room.clips["jar5"] = {};
    room.clip("jar5").socket({.view = "zoom5", .item = Bead, .flag = "i7_hit", .wholeStack = true});
  });
  any.select(Bead);
  any.touch("jar5");
  EXPECT_EQ(any.room().inventory().count(Bead), 0);
}

TEST_F(Mechanisms, AnItemFromSeveralPlacesStacksAndEachPlaceRemembersItsOwn) {
  Player& player = resume(R"("currentlabel":"main1")");
  player.touch("bead2");
  EXPECT_TRUE(player.reach("bead1"));
  player.touch("bead1");
  EXPECT_EQ(player.room().inventory().count(Bead), 2);
  EXPECT_EQ(player.find("inv_mc.pos1.txt")->text(), "2");
  Player& again = resume(R"("currentlabel":"main1","bead1_taken":true,"inv1":[true,1,7,1])");
  EXPECT_FALSE(again.reach("bead1"));
  EXPECT_TRUE(again.reach("bead2"));
}

TEST_F(Mechanisms, OnlyTheLockArmedLastCountsAndASolvedLockIsDone) {
  Player& player = resume(R"("currentlabel":"zoom6")");
  const auto heard = [&] {
    return std::count(player.audio().started.begin(), player.audio().started.end(), "cub");
  };
  taps("keys6.a", "12");
  // Turning the knob arms the safe, and from then on the keys go unheard: the 3 that would
  // complete 1 2 3 does nothing.
  player.touch("safe6.knob");
  taps("keys6.a", "3");
  EXPECT_FALSE(isSet("num6_corrected"));
  taps("safe6.a", "122");
  EXPECT_TRUE(isSet("num7_corrected"));
  // Input is freed by hand, so that what keeps the keys silent is the lock last armed and not the
  // hold on input.
  player.room().enabletrue();
  taps("keys6.a", "123");
  EXPECT_FALSE(isSet("num6_corrected"));
  EXPECT_EQ(heard(), 1);

  // On the next entry the solved safe no longer arms itself, so the same three keys now count and
  // the sound is heard a second time.
  player.settle();
  player.stepBack();
  player.touch("zoom6");
  taps("keys6.a", "123");
  EXPECT_TRUE(isSet("num6_corrected"));
  EXPECT_EQ(heard(), 2);
}

TEST_F(Mechanisms, TheLaterFormPlaysMusicFromTheStartAndHasFixedBackTargets) {
  Player& player = resume(R"("currentlabel":"zoom6")", [](RoomTable& room) {
    room.settings = laterForm("bench");
    // With the views' own targets cleared, the way back from zoom6 can only come from the
    // settings.
    for (auto& [label, view] : room.views) view.back.clear();
  });
  ASSERT_EQ(player.audio().playing("bgSound").size(), 1U);
  EXPECT_EQ(player.audio().playing("bgSound")[0].playback.volume, 0.5F);
  player.touch("backbtn");
  EXPECT_EQ(player.view(), "main1");
  // This table has no views at all, so the targets follow from the labels alone: zoom15 and zoom16
  // already part ways, to main2 and main3, and a main view has none.
  RoomTable later;
  later.settings = laterForm("later");
  EXPECT_THAT((std::vector{later.backOf("zoom15"), later.backOf("zoom16"), later.backOf("zoom24"),
                           later.backOf("zoom31"), later.backOf("main2")}),
              ElementsAre("main2", "main3", "main6", "main1", ""));
}

}  // namespace
}  // namespace brellik
