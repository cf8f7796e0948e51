/*
 * Plays one level in a headless session and times it from loading to painting. `measureLevel`
 * takes the title figure first, then alternates random taps with runs of ticks, and last has
 * `slowestView` draw the room's views on a separate stage. The painter is the caller's and carries
 * over from level to level, except in `slowestView`, which makes its own.
 */
#include <algorithm>
#include <random>

#include "app/session.h"
#include "platform/disk/file_storage.h"
#include "platform/display/draw_list.h"
#include "tools/bench/figures.h"

namespace brellik {
namespace {

constexpr int kTaps = 400;
constexpr int kTicksAfterTap = 30;

double percentile99(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  // For 400 times the index is 399 * 99 / 100 = 395, so the four slowest lie above the figure. No
  // times at all give 0.
  return times.empty() ? 0 : times[(times.size() - 1) * 99 / 100];
}

std::vector<Point> placesToTap(Session& session) {
  std::vector<Point> places;
  for (const ClipOnShow& clip : session.roomClips()) {
    if (clip.at) places.push_back(*clip.at);
  }
  return places;
}

/// Each view is drawn as the artwork has it, outside the game, so no rule stands in the way.
double slowestView(const Clip& room) {
  Stage stage;
  Clip& copy = stage.root().addChild(room.package()).at(room.name());
  double slowest = 0;
  for (const Label& label : room.symbol().labels) {
    if (!label.name.starts_with("main") && !label.name.starts_with("zoom")) continue;
    // A new painter for each view keeps work done for one view from making the next look faster.
    Painter painter;
    const Stopwatch watch;
    copy.gotoAndStop(label.frame);
    painter.paint(drawListOf(stage.root()), kStageWidth, kStageHeight);
    slowest = std::max(slowest, watch.ms());
  }
  return slowest;
}

}  // namespace

LevelFigures measureLevel(int level, const Options& options, Painter& painter) {
  FileStorage storage(options.data);
  const Stopwatch loading;
  Session session(level, {options.levels, &storage}, options.settings);
  const auto paint = [&] {
    return !painter.paint(session.platform().drawList(), kStageWidth, kStageHeight).empty();
  };
  paint();
  const double title = loading.ms();

  std::vector<double> taps;
  std::vector<double> frames;
  // Seeding with the level number repeats the same random sequence in each run.
  std::mt19937 random(level);
  while (taps.size() < kTaps) {
    const std::vector<Point> places = placesToTap(session);
    const Stopwatch tapping;
    session.tap(places.empty() ? kStageRect.centre() : places[random() % places.size()]);
    paint();
    taps.push_back(tapping.ms());
    for (int tick = 0; tick < kTicksAfterTap; ++tick) {
      const Stopwatch ticking;
      session.tick();
      // Ticks that leave the picture as it was are left out, as they would pull the percentile
      // down.
      if (paint()) frames.push_back(ticking.ms());
    }
  }
  return {title, percentile99(taps), slowestView(session.game().level()->gameMc()), percentile99(frames)};
}

}  // namespace brellik
