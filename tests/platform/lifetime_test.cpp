/*
 * Destroys clips and packages while their scripts, handlers, timers or tweens are under way, and
 * checks that nothing runs afterwards. Callbacks leave notes, wait moves time on, and noted
 * returns the notes gathered since it was last read.
 */
#include "tests/platform/sketch.h"

namespace brellik {
namespace {

// These lean on AddressSanitizer: much of what they check is that no freed memory is touched.
using Lifetime = OnStage;

TEST_F(Lifetime, AScriptHandlerOrTimerMayDestroyTheClipThatRunsIt) {
  // The clip exists only on frame 1 of the root, so sending the root to frame 2 destroys it.
  Clip& root = show({clip("a", {area(kStageRect)}, 3, {1, 1})}, 2);
  const Script leave = [&root, this] {
    root.gotoAndStop(2);
    note("left")();
  };
  // In each way the first callback destroys the clip, and a later script, handler or tween on the
  // same clip must then stay silent.
  const std::vector<std::function<void(Clip&)>> ways{
      [&](Clip& a) {
        a.setFrameScript(2, leave);
        a.setFrameScript(3, note("too late"));
        a.play();
      },
      [&](Clip& a) {
        a.on(Pointer::Press, "leave", [&](const PointerEvent&) { leave(); });
        a.on(Pointer::Press, "second", noteEvent("too late"));
        a.on(Pointer::Tap, "tap", noteEvent("too late"));
        tap({5, 5});
      },
      [&](Clip& a) { platform().scheduler().every(a, 0, leave); },
      [&](Clip& a) {
        platform().scheduler().moveTo(a, {9, 9}, 50, leave);
        platform().scheduler().rotateTo(a, 90, 200, note("too late"));
      },
  };
  for (const auto& way : ways) {
    // Going back to frame 1 makes a new clip for the next way, as the last one is gone.
    root.gotoAndStop(1);
    const ClipRef a(root.at("a"));
    way(*a.get());
    wait(500);
    EXPECT_EQ(noted(), "left");
    EXPECT_EQ(a.get(), nullptr);
  }
}

TEST_F(Lifetime, RemovingAPackagesRootEndsAllThatItStartedAndFreesThePackage) {
  Clip& root = show({clip("a", {}, 3)});
  const std::weak_ptr<const Package> loaded = root.package();
  root.at("a").setFrameScript(2, note("script"));
  root.at("a").play();
  platform().scheduler().after(root.at("a"), 10, note("timer"));
  platform().scheduler().moveTo(root.at("a"), {9, 9}, 10, note("tween"));
  root.remove();
  wait(100);
  EXPECT_EQ(noted(), "");
  // The weak pointer is empty only if no script, timer or tween still holds the package.
  EXPECT_TRUE(loaded.expired());
}

TEST_F(Lifetime, TimersAndTweensEndOnTimeAndOnTarget) {
  Clip& a = show({clip("a")}).at("a");
  Scheduler& scheduler = platform().scheduler();
  const Scheduler::TaskId cancelled = scheduler.after(a, 400, note("cancelled"));
  scheduler.every(a, 200, note("every"));
  scheduler.after(a, 300, [&] { scheduler.cancel(cancelled); });
  scheduler.moveTo(a, {100.3F, -7}, 500, note("moved"));
  wait(490);
  // By 490 the repeating timer has run at 200 and 400, and the timer at 300 has cancelled the one
  // due at 400.
  EXPECT_EQ(noted(), "every every");
  EXPECT_GT(a.position().x, 90);
  wait(10);
  EXPECT_EQ(noted(), "moved");
  // The comparison is exact, so the tween must end on its target itself and not on a rounded step
  // near it.
  EXPECT_EQ(a.position(), (Point{100.3F, -7}));
}

}  // namespace
}  // namespace brellik
