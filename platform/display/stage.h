#pragma once

#include <memory>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/scheduler.h"

namespace brellik {

/// The top of the display tree: it hands out the pointer's events and the ticks.
class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  /// An empty clip, to which the game adds its packages.
  Clip& root() const { return *root_; }
  ScriptRunner& scripts() { return scripts_; }
  Scheduler& scheduler() { return scheduler_; }

  void pointerMove(Point position);
  void pointerDown(Point position);
  /// The pointer stays over the place where it was lifted, so a tooltip outlasts the finger.
  void pointerUp(Point position);
  /// The system took the pointer away: the press becomes no tap.
  void pointerCancel() { pressed_ = {}; }
  Point pointerPosition() const { return pointer_; }
  bool showsHandCursor() const;

  /// Plays every timeline on, then runs the timers and tweens. Returns false when there was none of either,
  /// so that nothing on show can have changed.
  bool tick();

  void keepUntilStepEnds(std::shared_ptr<Clip> removed) { removed_.push_back(std::move(removed)); }
  /// Frees the clips removed since the last call. No script or handler may be running.
  void endStep() { removed_.clear(); }

 private:
  ScriptRunner scripts_;
  Scheduler scheduler_{scripts_};
  std::vector<std::shared_ptr<Clip>> removed_;
  std::shared_ptr<Clip> root_;
  Point pointer_{-1, -1};
  ClipRef hovered_;
  ClipRef pressed_;
};

}  // namespace brellik
