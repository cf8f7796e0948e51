/*
 * Runs pointer moves, presses, releases, the back key and ticks as steps. Each goes through
 * step(), which runs a script on the stage's runner, commits the stores and then ends the stage's
 * step; inputStep() first notes that the player is there. `changed_` gathers over the steps until
 * the back end takes it.
 */
#include "platform/platform.h"

#include <cmath>
#include <utility>

#include "platform/display/draw_list.h"
#include "platform/services/links.h"

namespace brellik {

Platform::Platform(Device device, Settings settings)
    : device_(device),
      settings_(std::move(settings)),
      stores_(device.storage, device.system),
      random_(device.system.randomSeed()) {}

void Platform::openLink(const std::string& address) const { brellik::openLink(device_.system, address); }

// The standard distributions differ between libraries, and a seed should play alike everywhere.
double Platform::random() { return std::ldexp(static_cast<double>(random_()), -32); }

void Platform::pointerMove(Point position) {
  inputStep(false, [&] { stage_.pointerMove(position); });
}

void Platform::pointerDown(Point position) {
  inputStep(true, [&] { stage_.pointerDown(position); });
}

void Platform::pointerUp(Point position) {
  inputStep(false, [&] { stage_.pointerUp(position); });
}

void Platform::backKey() {
  inputStep(
      true, lifeCycle_.onBackKey ? lifeCycle_.onBackKey : [this] { device_.system.quit(); });
}

void Platform::tick() {
  // A tick in which nothing plays and no timer runs changes nothing.
  const bool changedBefore = changed_;
  bool busy = false;
  step([this, &busy] {
    busy = stage_.tick();
    // The call stands before `|| busy`, which would otherwise skip it and stop the idle count
    // while clips play.
    busy = lifeCycle_.tick() || busy;
  });
  // step() has set the flag. A quiet tick puts it back, but keeps an earlier change not yet taken.
  changed_ = changedBefore || busy;
}

DrawList Platform::drawList() const { return drawListOf(stage_.root()); }

void Platform::step(const Script& script) {
  changed_ = true;
  if (script) stage_.scripts().run(script);
  stores_.commit();
  stage_.endStep();
}

void Platform::inputStep(bool isPress, const Script& script) {
  step([&] {
    // Comes first, so onUserPresent runs before the input's own script.
    lifeCycle_.noteInput(isPress);
    script();
  });
}

}  // namespace brellik
