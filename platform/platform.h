#pragma once

#include <random>
#include <string>
#include <utility>

#include "platform/device.h"
#include "platform/display/stage.h"
#include "platform/services/life_cycle.h"
#include "platform/services/settings.h"
#include "platform/services/store.h"

namespace brellik {

/// Where the game and a back end meet. The game gets every service from here; the back end feeds it input and
/// ticks, each of which is one *step*, and draws its list.
class Platform {
 public:
  Platform(Device device, Settings settings);

  // For the game.
  Stage& stage() { return stage_; }
  Scheduler& scheduler() { return stage_.scheduler(); }
  Audio& audio() const { return device_.audio; }
  Files& files() const { return device_.files; }
  System& system() const { return device_.system; }
  LifeCycle& lifeCycle() { return lifeCycle_; }
  const Settings& settings() const { return settings_; }
  Store& openStore(const std::string& name) { return stores_.open(name); }
  void openLink(const std::string& address) const;
  /// In [0, 1).
  double random();

  // For the back end. Points are on the stage.
  void pointerMove(Point position);
  void pointerDown(Point position);
  void pointerUp(Point position);
  void pointerCancel() { stage_.pointerCancel(); }
  void backKey();
  void activate() { step(lifeCycle_.onActivate); }
  void deactivate() { step(lifeCycle_.onDeactivate); }
  /// To be called kTicksPerSecond times a second.
  void tick();
  DrawList drawList() const;
  /// Whether a step may have changed what is on show since the last call: a back end need not even list
  /// what it would draw while nothing moves.
  bool takeChange() { return std::exchange(changed_, false); }

 private:
  /// Runs the script, then commits the stores and frees the clips that it removed.
  void step(const Script& script);
  void inputStep(bool isPress, const Script& script);

  Device device_;
  Settings settings_;
  Stores stores_;
  LifeCycle lifeCycle_;
  std::mt19937 random_;
  Stage stage_;
  bool changed_ = true;
};

}  // namespace brellik
