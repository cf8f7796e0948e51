#pragma once

#include <chrono>

#include "app/command_line.h"
#include "platform/painter/painter.h"

namespace brellik {

class Stopwatch {
 public:
  double ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

/// Milliseconds, in software at the stage's own size.
struct LevelFigures {
  double title = 0;  ///< From asking for the level to its title page painted.
  double tap = 0;    ///< From a tap to its result painted and saved; 99th percentile.
  double view = 0;   ///< Painting the slowest view from nothing: random taps reach few of them.
  double frame = 0;  ///< One tick that changes the picture, and its painting; 99th percentile.
};

/// Plays a level with seeded random taps, saving to the disk.
LevelFigures measureLevel(int level, const Options& options, Painter& painter);

/// From starting the real program to its first frame: the median of several starts.
double measureStartMs(const std::filesystem::path& program, const Options& options);

/// Percent of one core that the game's window takes on the first view of `options.level`, music playing.
double measureStillView(const Options& options);

}  // namespace brellik
