/*
 * Runs the platform on a clock driven by the caller, logging each tap with the tick count at that
 * moment so that a run can be replayed.
 */
#include "platform/headless/headless_platform.h"

#include <utility>

namespace brellik {

HeadlessPlatform::HeadlessPlatform(const Surroundings& surroundings, Settings settings)
    : files_(surroundings.levels),
      system_(surroundings.levels, surroundings.dayOfMonth, surroundings.seed),
      platform_(
          {surroundings.storage != nullptr ? *surroundings.storage : ownStorage_, audio_, files_, system_},
          std::move(settings)) {}

void HeadlessPlatform::tap(Point position) {
  taps_.push_back({ticks_, position});
  platform_.pointerDown(position);
  platform_.pointerUp(position);
}

void HeadlessPlatform::wait(int ms) {
  // Counted in thousandths of a tick, so that no rounding builds up: 10 ms adds 600 and runs
  // nothing, and another 10 ms makes 1200, which runs one tick and leaves 200.
  owedMilliticks_ += std::int64_t{ms} * kTicksPerSecond;
  while (owedMilliticks_ >= 1000 && !system_.hasQuit) {
    owedMilliticks_ -= 1000;
    tick();
  }
}

void HeadlessPlatform::tick() {
  audio_.advance(1000.0 / kTicksPerSecond);
  platform_.tick();
  ++ticks_;
}

}  // namespace brellik
