/*
 * Runs the measurements one after another and prints each figure beside its limit. A missed limit
 * is only marked in the output and does not stop the run. The levels are played in this process,
 * while the start time comes from launching the real program.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/rooms.h"
#include "tools/bench/figures.h"

namespace brellik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAbout =
    "Measures the game's speed and size. It plays in a folder bench/ of its own inside the data folder.";
constexpr int kStillLevel = 10;

/// "VmRSS:" is the memory in use, "VmHWM:" the most there has been.
double mebibytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in units of 1024 bytes, so "VmRSS: 51200 kB" gives 50. `stod` skips the
    // blanks before the number and stops at the unit.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("this system does not say how much memory is in use");
}

double megabytes(const fs::path& file) { return static_cast<double>(fs::file_size(file)) / 1e6; }

void print(const char* figure, double value, double limit, const char* unit) {
  // The value is compared before rounding: 50.04 against 50 prints as 50.0 and is still marked,
  // while exactly 50 passes.
  std::printf("%-48s %7.1f %-3s  at most %3.0f%s\n", figure, value, unit, limit,
              value > limit ? "  MISSED" : "");
}

void printLevels(const Options& options) {
  std::printf("level  title ms  tap ms  view ms  frame ms  package MB\n");
  Painter painter;
  LevelFigures worst;
  std::optional<double> afterFirst;
  for (const auto& room : allRooms()) {
    const int level = room.first;
    if (options.level.value_or(level) != level) continue;
    const LevelFigures figures = measureLevel(level, options, painter);
    std::printf("%5d  %8.1f  %6.1f  %7.1f  %8.1f  %10.2f\n", level, figures.title, figures.tap, figures.view,
                figures.frame, megabytes(options.levels / levelPackageFile(level)));
    // Each figure keeps its own maximum, so the summary may mix figures from different levels.
    worst = {std::max(worst.title, figures.title), std::max(worst.tap, figures.tap),
             std::max(worst.view, figures.view), std::max(worst.frame, figures.frame)};
    // The baseline is read after the first level has been played, so what is loaded once for all
    // levels does not count as growth. With a single level chosen the growth is close to nothing.
    if (!afterFirst) afterFirst = mebibytes("VmRSS:");
  }
  std::printf("\n");
  print("level to its title page drawn", worst.title, 150, "ms");
  print("tap to its frame, 99th percentile", worst.tap, 50, "ms");
  print("the slowest view, with none of it decoded yet", worst.view, 50, "ms");
  print("frame of an animation, 99th percentile", worst.frame, 16, "ms");
  print("memory, growth from the first level to the last", mebibytes("VmRSS:") - afterFirst.value_or(0), 10,
        "MiB");
}

void printPackages(const fs::path& folder) {
  double largest = 0;
  double total = 0;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() != ".pack") continue;
    largest = std::max(largest, megabytes(file));
    total += megabytes(file);
  }
  print("largest package", largest, 3, "MB");
  print("all packages", total, 35, "MB");
}

void bench(Options options) {
  // `options` is a copy, and from here on its data folder is the bench's own, so the `remove_all`
  // calls leave the player's saves alone. A run that ends in an exception leaves the folder
  // behind, and the next run clears it.
  options.data /= "bench";
  fs::remove_all(options.data);
  // The game's program is looked for in the folder of the running bench.
  const double start =
      measureStartMs(fs::read_symlink("/proc/self/exe").replace_filename("brellik"), options);
  printLevels(options);
  // Set only after `printLevels`, which would otherwise measure this level alone.
  options.level = kStillLevel;
  const double still = measureStillView(options);
  // The peak is read after both the levels and the window have run, so it covers the two.
  print("memory, peak over the levels and the window", mebibytes("VmHWM:"), 80, "MiB");
  print("start to first frame", start, 200, "ms");
  print("one core's time on a still view, music playing", still, 1, "%");
  printPackages(options.levels);
  fs::remove_all(options.data);
}

}  // namespace
}  // namespace brellik

int main(int argc, char** argv) {
  return brellik::runProgram({"bench", brellik::kAbout, {}, brellik::bench}, {argv, argv + argc});
}
