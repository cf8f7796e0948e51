#pragma once

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/inspect.h"

namespace brellik {

/// The real game on its real packages, played without a window: what `drive` and the tests run.
///
///     MemoryStorage saves;
///     Session session(10, {.levels = BRELLIK_LEVELS_DIR, .storage = &saves});
///     session.tap("play");          // A real press and release, wherever that clip can be reached.
///     session.wait(500);
///     session.view();               // "main1"
///     session.audio().started;      // {"but", "bgSound"}
///
/// A second session on the same storage is a restart. See HeadlessPlatform for the clock and the recordings.
class Session : public HeadlessPlatform {
 public:
  /// Starts the whole game, or one level by itself, and lets the first package arrive. Throws
  /// std::runtime_error with the game's one line if it cannot run.
  Session(std::optional<int> level, const Surroundings& surroundings, Settings settings = defaultSettings(),
          const LevelStarter& starter = startLevel);

  Game& game() { return *game_; }
  /// The shell's label; none with a level by itself.
  std::optional<std::string> page();
  /// The room object's label; none with no level.
  std::optional<std::string> view();
  /// Whether the room's input lock is on.
  bool locked();
  std::vector<ClipOnShow> roomClips();
  /// The level's clips are not among them.
  std::vector<ClipOnShow> shellClips();

  /// The clip at a path from the room object or, failing that, from the shell's root; null if there is none.
  Clip* find(std::string_view path);
  /// Where a press reaches that clip; none if it is absent, hidden, covered or locked.
  std::optional<Point> reach(std::string_view path);
  /// Throws std::runtime_error when no press reaches the clip.
  void tap(std::string_view path);
  using HeadlessPlatform::tap;

 private:
  Clip* room();

  std::unique_ptr<Game> game_;
};

}  // namespace brellik
