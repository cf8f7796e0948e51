#pragma once

#include <memory>

#include "level_contract/level.h"
#include "platform/services/loader.h"
#include "shell/context.h"

namespace brellik::shell {

/// One level's stay on the game page. Destroying it cancels the load, or unloads the level.
class LevelContainer {
 public:
  LevelContainer(const Context& shell, int number, const LevelStarter& startLevel, LevelHost& host);

  /// Null while it loads, and when it could not be loaded.
  Level* level() const { return level_.get(); }

 private:
  void errorHandler(const std::string& problem);

  const Context& shell_;
  Loader loader_;
  std::unique_ptr<Level> level_;
};

}  // namespace brellik::shell
