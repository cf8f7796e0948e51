#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "platform/display/clip.h"

namespace brellik {

constexpr int kTicksPerSecond = 60;

/// Timers and tweens. Each belongs to a clip and ends silently when that clip is removed.
class Scheduler {
 public:
  /// Names a timer or tween for `cancel`; 0 names none.
  using TaskId = std::uint64_t;

  explicit Scheduler(ScriptRunner& scripts) : scripts_(scripts) {}

  /// Runs once, on the first tick at least `ms` from now.
  TaskId after(Clip& owner, int ms, Script script);
  /// Runs again and again; with 0 ms, on every tick.
  TaskId every(Clip& owner, int ms, Script script);
  /// Tweens ease out and end exactly on their target.
  TaskId moveTo(Clip& clip, Point target, int ms, Script done = {});
  TaskId rotateTo(Clip& clip, float degrees, int ms, Script done = {});
  void cancel(TaskId id);
  /// Whether a timer or tween that runs once still waits, for `root` or a clip inside it.
  bool pending(const Clip& root) const;

  /// Whether there was a timer or tween to run.
  bool tick();

 private:
  struct Task {
    TaskId id;
    ClipRef owner;
    int duration;  ///< In ticks.
    bool repeats;
    std::function<void(float)> progress;
    Script done;
    int elapsed = 0;
  };

  TaskId add(Clip& owner, int ms, bool repeats, std::function<void(float)> progress, Script done);

  ScriptRunner& scripts_;
  std::list<Task> tasks_;
  TaskId lastId_ = 0;
};

}  // namespace brellik
