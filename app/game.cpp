/*
 * Chooses between a single level and the whole game, and supplies the built-in settings. Both
 * kinds of game are returned while their package may still be loading, so callers wait for
 * started().
 */
#include "app/game.h"

#include "app/default_settings.h"
#include "app/whole_game.h"
#include "platform/services/loader.h"

namespace brellik {
namespace {

// The callbacks hold `this`, so the object must stay where it was built. The starter is copied
// into them because the caller's may be gone when the package arrives.
class LevelAlone final : public Game {
 public:
  LevelAlone(Platform& platform, int number, const LevelStarter& starter)
      : loader_(
            platform, levelPackageFile(number),
            [this, &platform, number, starter](const std::shared_ptr<const Package>& package) {
              level_ = starter(platform, number, package, platform.stage().root(), nullptr);
            },
            [this](const std::string& problem) { fail(problem); }) {}

  Clip* shell() override { return nullptr; }
  Level* level() override { return level_.get(); }

 private:
  Loader loader_;
  std::unique_ptr<Level> level_;
};

}  // namespace

std::unique_ptr<Game> startGame(Platform& platform, std::optional<int> level, const LevelStarter& starter) {
  if (level) return std::make_unique<LevelAlone>(platform, *level, starter);
  return startWholeGame(platform, starter);
}

Settings defaultSettings() { return Settings(kDefaultSettings); }

}  // namespace brellik
