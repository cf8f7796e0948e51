/*
 * Measures the real program's start by launching it as a child process, and the cost of a still
 * view by running the desktop game in this process.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <ctime>
#include <thread>

#include "app/desktop_game.h"
#include "platform/headless/inspect.h"
#include "tools/bench/figures.h"

namespace brellik {
namespace {

namespace fs = std::filesystem;

/// Asked to, SDL's dummy display writes each frame into the working folder, which shows when the first came.
double timeToFirstFrame(const fs::path& program, const Options& options) {
  const fs::path frames = options.data / "frames";
  // The child changes its working folder before it runs the program, so a relative path would no
  // longer lead to the levels.
  const fs::path levels = fs::absolute(options.levels);
  fs::remove_all(frames);
  fs::create_directories(frames);

  const Stopwatch watch;
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start " + program.string());
  if (child == 0) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    // The frames land here, and "../start" becomes a folder beside this one, shared by all the
    // starts.
    fs::current_path(frames);
    ::execl(program.c_str(), program.c_str(), "--data", "../start", "--levels", levels.c_str(), nullptr);
    ::_exit(EXIT_FAILURE);
  }
  while (fs::is_empty(frames)) {
    // `waitpid` gives 0 while the child runs. Anything else means it ended before drawing, and
    // waiting on would never finish.
    if (::waitpid(child, nullptr, WNOHANG) != 0) throw std::runtime_error(program.string() + " drew nothing");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Read before the child is killed, so its end is not part of the figure.
  const double ms = watch.ms();
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return ms;
}

}  // namespace

double measureStartMs(const fs::path& program, const Options& options) {
  std::array<double, 5> times{};
  for (double& time : times) time = timeToFirstFrame(program, options);
  std::sort(times.begin(), times.end());
  // Index 5 / 2 = 2 is the third of five, so a single slow start, such as the first from a cold
  // disk, does not move the result.
  return times[times.size() / 2];
}

double measureStillView(const Options& options) {
  DesktopGame game(options);
  const auto runFor = [&](double ms) {
    for (const Stopwatch watch; watch.ms() < ms;) game.turn();
  };
  const std::optional<Point> play = pressPoint(game.game().level()->gameMc().at("btnPlay"));
  if (!play) throw std::runtime_error("the title page's Play button cannot be reached");
  game.platform().pointerDown(*play);
  game.platform().pointerUp(*play);
  Audio& audio = game.platform().audio();
  audio.stopAll();
  if (audio.play(*game.game().level()->gameMc().package(), "bgSound", {.loops = true}) == 0) {
    throw std::runtime_error("there is no audio device to play the music on");
  }
  // Lets the work of opening the view pass before the measuring begins.
  runFor(2000);

  constexpr double kSeconds = 5;
  const std::clock_t before = std::clock();
  runFor(kSeconds * 1000);
  // `clock` counts the processor time of the whole process, so sleeping costs nothing: 0.03 s used
  // over 5 s gives 0.6 percent.
  return 100 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kSeconds;
}

}  // namespace brellik
