#pragma once

#include <optional>

#include "shell/level_container.h"
#include "shell/walkthrough_panel.h"

namespace brellik::shell {

/// The game page: hosts one level until it ends or the player leaves it.
class GamePage final : public LevelHost {
 public:
  /// `celebrate` runs on level select, after a level's first completion.
  GamePage(const Context& shell, Music& music, EarnPanel& earnPanel, LevelStarter startLevel,
           Script celebrate);

  void play(int level);
  Level* level() const { return container_ ? container_->level() : nullptr; }

  void coin_fun() override;
  void walkthrough_Func() override { walkthroughPanel_.open(lev_); }

 private:
  void enter();
  void armOptions();
  /// Looks at the room's label, on every tick.
  void checkLastFrame();
  void finish();
  /// The reward for a first completion.
  void leveCompleteAction();
  void leaveFor(std::string_view label);
  void unload();

  const Context& shell_;
  Music& music_;
  LevelStarter startLevel_;
  Script celebrate_;
  WalkthroughPanel walkthroughPanel_;
  int lev_ = kFirstLevel;  ///< The level being played.
  Scheduler::TaskId polling_ = 0;
  std::optional<LevelContainer> container_;
};

}  // namespace brellik::shell
