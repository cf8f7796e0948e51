#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/rooms.h"

namespace brellik {

/// What a back end runs: the whole game, or one level by itself. It must not outlive its platform.
class Game {
 public:
  virtual ~Game() = default;

  /// The shell's root clip; null with a level by itself, and while the shell loads.
  virtual Clip* shell() = 0;
  /// Null when no level is loaded.
  virtual Level* level() = 0;
  /// Whether the first package has arrived, for better or worse. On the desktop that takes one tick.
  bool started() { return failure_ || shell() != nullptr || level() != nullptr; }
  /// Why the game cannot run at all, as one line.
  const std::optional<std::string>& failure() const { return failure_; }
  void throwIfFailed() const {
    if (failure_) throw std::runtime_error(*failure_);
  }

 protected:
  void fail(const std::string& problem) { failure_ = problem; }

 private:
  std::optional<std::string> failure_;
};

/// Starts loading the shell, or with a level number that level alone.
std::unique_ptr<Game> startGame(Platform& platform, std::optional<int> level,
                                const LevelStarter& starter = startLevel);

/// As startGame, for a back end whose files come at once: it ticks until the first package is there. Throws
/// std::runtime_error when the game cannot run.
inline std::unique_ptr<Game> startGameAndWait(Platform& platform, std::optional<int> level,
                                              const LevelStarter& starter = startLevel) {
  std::unique_ptr<Game> game = startGame(platform, level, starter);
  while (!game->started()) platform.tick();
  game->throwIfFailed();
  return game;
}

/// The contents of app/settings.json.
Settings defaultSettings();

}  // namespace brellik
