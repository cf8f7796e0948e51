/*
 * Checks how clips move between frames and when their scripts run. Each test puts a small sketch
 * on the stage, lets scripts note words in the shared log, and compares the order of the words;
 * noted() empties the log, so each check sees only what came after the last one.
 */
#include "tests/platform/sketch.h"

namespace brellik {
namespace {

using Timeline = OnStage;

TEST_F(Timeline, AGoToRunsTheScriptAtOnceUnlessTheFrameIsOnShow) {
  Clip& root = show({}, 3);
  root.setFrameScript(2, [&] {
    note("two")();
    // The clip is already on frame 2, so this does nothing; otherwise the script would start
    // itself again without end. The next call runs the script of frame 3 before it returns, which
    // puts "three" ahead of "after".
    root.gotoAndStop(2);
    root.gotoAndStop(3);
    note("after")();
  });
  root.setFrameScript(3, note("three"));
  root.gotoAndStop(2);
  EXPECT_EQ(noted(), "two three after");
  root.gotoAndStop(3);
  EXPECT_EQ(noted(), "");
}

TEST_F(Timeline, StartScriptsRunInOrderAfterTheViewsHandlerUntilOneLeavesTheView) {
  Clip& root = show({clip("a", {}, 1, {2, 2}), clip("b", {}, 1, {2, 2}), clip("c", {}, 1, {2, 2})}, 3);
  root.setFrameScript(2, [&] {
    // The second script for the same frame replaces this one but runs only once, after the handler
    // has returned.
    root.at("c").setFrameScript(1, note("replaced"));
    root.at("c").setFrameScript(1, note("c"));
    root.at("a").setFrameScript(1, [&] {
      note("a")();
      // All three clips exist on frame 2 alone, so this removes b before its turn and its script
      // is never run.
      root.gotoAndStop(3);
    });
    root.at("b").setFrameScript(1, note("b"));
    note("handler")();
  });
  root.gotoAndStop(2);
  EXPECT_EQ(noted(), "handler c a");
}

TEST_F(Timeline, ClipsPlayAtTheirOwnRateAndSkipNoScript) {
  const Layer slow = clip("slow", {}, 50);
  const Layer fast = clip("fast", {}, 4);
  package.symbols[slow.content].rate = 12;
  package.symbols[fast.content].rate = 180;
  Clip& root = show({slow, fast});
  root.at("slow").play();
  root.at("fast").gotoAndPlay(3);
  root.at("fast").setFrameScript(4, note("last"));
  root.at("fast").setFrameScript(1, [&] { root.at("fast").stop(); });
  wait(1000);
  // Twelve steps in a second lead from frame 1 to 13. The fast clip goes from 3 to 4, wraps to 1
  // and is stopped there by its script.
  EXPECT_EQ(root.at("slow").frame(), 13);
  EXPECT_EQ(root.at("fast").frame(), 1);
  EXPECT_EQ(noted(), "last");
}

TEST_F(Timeline, AChildKeepsItsStateWhileOnShowAndComesBackAfresh) {
  Clip& root = show({clip("door", {}, 5, {1, 2})}, 3);
  // The door spans frames 1 and 2 of its parent, so it stays on 4 between them; frame 3 removes
  // it, and the one that returns starts at 1.
  root.at("door").gotoAndStop(4);
  root.gotoAndStop(2);
  EXPECT_EQ(root.at("door").frame(), 4);
  root.gotoAndStop(3);
  EXPECT_EQ(root.find("door"), nullptr);
  root.gotoAndStop(1);
  EXPECT_EQ(root.at("door").frame(), 1);
}

TEST_F(Timeline, WhatTheArtworkLacksIsAnErrorThatSaysWhere) {
  Layer door = clip("door", {}, 5);
  door.source = "main1.svg:7";
  Clip& found = show({door}).at("door");
  const auto says = [](const char* lack) {
    return testing::ThrowsMessage<ArtworkError>(
        testing::AllOf(testing::HasSubstr("main1.svg:7"), testing::HasSubstr(lack)));
  };
  // The door has five frames, so 6 is the first one past its end.
  EXPECT_THAT([&] { found.gotoAndStop(6); }, says("frame 6"));
  EXPECT_THAT([&] { found.gotoAndPlay("open"); }, says("\"open\""));
  EXPECT_THAT([&] { found.at("knob"); }, says("\"knob\""));
}

}  // namespace
}  // namespace brellik
