/*
 * Keeps timers and tweens in one list and counts them in whole ticks. A task lives as long as its
 * owner reference: cancelling, finishing or losing the clip all leave it null, and the end of the
 * next tick sweeps such tasks out.
 */
#include "platform/display/scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brellik {

Scheduler::TaskId Scheduler::add(Clip& owner, int ms, bool repeats, std::function<void(float)> progress,
                                 Script done) {
  // Rounds up, so that nothing runs early: 16 ms gives 1 tick, 17 ms gives 2. The least is 1, even
  // for 0 ms.
  const int ticks = std::max(1, (ms * kTicksPerSecond + 999) / 1000);
  tasks_.push_back({++lastId_, ClipRef(owner), ticks, repeats, std::move(progress), std::move(done)});
  return lastId_;
}

Scheduler::TaskId Scheduler::after(Clip& owner, int ms, Script script) {
  return add(owner, ms, false, {}, std::move(script));
}

Scheduler::TaskId Scheduler::every(Clip& owner, int ms, Script script) {
  return add(owner, ms, true, {}, std::move(script));
}

Scheduler::TaskId Scheduler::moveTo(Clip& clip, Point target, int ms, Script done) {
  // The bare reference holds because the clip is also the task's owner, which tick checks before
  // it calls this.
  const auto progress = [&clip, from = clip.position(), target](float t) {
    clip.setPosition({std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)});
  };
  return add(clip, ms, false, progress, std::move(done));
}

Scheduler::TaskId Scheduler::rotateTo(Clip& clip, float degrees, int ms, Script done) {
  const auto progress = [&clip, from = clip.rotation(), degrees](float t) {
    clip.setRotation(std::lerp(from, degrees, t));
  };
  return add(clip, ms, false, progress, std::move(done));
}

void Scheduler::cancel(TaskId id) {
  for (Task& task : tasks_) {
    // The task stays in the list, so a script may cancel while tick is walking through it. Ids
    // start at 1, so 0 matches nothing.
    if (task.id == id) task.owner = {};
  }
}

bool Scheduler::pending(const Clip& root) const {
  for (const Task& task : tasks_) {
    if (task.repeats) continue;
    for (const Clip* clip = task.owner.get(); clip != nullptr; clip = clip->parent()) {
      if (clip == &root) return true;
    }
  }
  return false;
}

bool Scheduler::tick() {
  if (tasks_.empty()) return false;
  // A script may add tasks during the loop: a list keeps its references valid, but the loop would
  // reach the new ones.
  const TaskId newest = lastId_;  // What this tick starts waits for the next.
  for (Task& task : tasks_) {
    if (task.id > newest || task.owner.get() == nullptr) continue;
    // Over 4 ticks, progress is 0.4375, 0.75, 0.9375 and 1. The last is exact, as the remainder is
    // then 0.
    const float remaining = 1 - static_cast<float>(++task.elapsed) / static_cast<float>(task.duration);
    if (task.progress) task.progress(1 - remaining * remaining);
    if (task.elapsed < task.duration) continue;
    task.elapsed = 0;
    // Cleared before the script runs, so that pending no longer counts this task when the script
    // asks.
    if (!task.repeats) task.owner = {};
    if (task.done) scripts_.run(task.done);
  }
  tasks_.remove_if([](const Task& task) { return task.owner.get() == nullptr; });
  return true;
}

}  // namespace brellik
