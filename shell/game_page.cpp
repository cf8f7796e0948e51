/*
 * Hosts one level at a time on the game page, from loading to reward. play() stores the level
 * number and goes to the page, whose script builds the container and starts a poll; the poll
 * watches the level's label and calls finish() at the end label. The options panel leaves through
 * leaveFor() instead, and both ways out go through unload().
 */
#include "shell/game_page.h"

#include "shell/coins.h"

namespace brellik::shell {
namespace {

constexpr int kLockReward = 10;
constexpr int kCompletionReward = 200;

constexpr float kBadgeShownY = 25;
constexpr float kBadgeHiddenY = -70;
constexpr int kBadgeSlideMs = 500;
constexpr int kBadgeStayMs = 3000;

// The whole flash takes about four seconds: 500 ms in, 3000 ms still, 500 ms out. The callbacks
// outlive this call, so slideOut is captured by copy, while the scheduler and badge must stay
// alive.
void flashBadge(Scheduler& scheduler, Clip& badge) {
  const float x = badge.position().x;
  const auto slideOut = [&scheduler, &badge, x] {
    scheduler.moveTo(badge, {x, kBadgeHiddenY}, kBadgeSlideMs);
  };
  scheduler.moveTo(badge, {x, kBadgeShownY}, kBadgeSlideMs,
                   [&scheduler, &badge, slideOut] { scheduler.after(badge, kBadgeStayMs, slideOut); });
}

}  // namespace

GamePage::GamePage(const Context& shell, Music& music, EarnPanel& earnPanel, LevelStarter startLevel,
                   Script celebrate)
    : shell_(shell),
      music_(music),
      startLevel_(std::move(startLevel)),
      celebrate_(std::move(celebrate)),
      walkthroughPanel_(shell, earnPanel) {
  shell_.onEntering(page::kGame, [this] { enter(); });
}

void GamePage::play(int level) {
  // Must be set first: goTo() runs enter() before it returns, and enter() loads lev_.
  lev_ = level;
  shell_.goTo(page::kGame);
}

void GamePage::enter() {
  shell_.root.at("LoaderAnim").setVisible(false);
  setUpCoinTotal(shell_);
  armOptions();
  walkthroughPanel_.hide();
  music_.soundcontinueFun();
  container_.emplace(shell_, lev_, startLevel_, *this);
  polling_ = shell_.platform.scheduler().every(shell_.root, 0, [this] { checkLastFrame(); });
}

void GamePage::armOptions() {
  Clip& panel = shell_.root.at("optionPanel");
  panel.setVisible(false);
  arm(shell_.root.at("Menu_bt"), Pointer::Press, [&panel] { panel.setVisible(true); });
  arm(panel.at("closebt"), Pointer::Press, [&panel] { panel.setVisible(false); });
  arm(panel.at("mute_mc"), Pointer::Press, [this] { music_.mutefun2(); });
  arm(panel.at("levelSelect"), Pointer::Press, [this] { leaveFor(page::kLevelSelect); });
  arm(panel.at("menubt"), Pointer::Press, [this] { leaveFor(page::kMain); });
}

void GamePage::checkLastFrame() {
  if (level() == nullptr) return;
  const std::string_view label = level()->gameMc().label();
  shell_.root.at("Menu_bt").setVisible(label != Level::kTitleLabel);
  // Comes last, because finish() destroys the level that `label` may still view.
  if (label == Level::kEndLabel) finish();
}

void GamePage::finish() {
  unload();
  Progress& progress = shell_.progress;
  // Read before Index moves on, so the finish that raises Index to kLastLevel still leads to the
  // level select.
  const bool lastLevelReached = progress.Index == kLastLevel;
  if (lastLevelReached) {
    progress.mycoinvar = true;
    progress.alllevelCompleted = true;
    progress.storeobject1();
  } else if (lev_ == progress.Index) {
    progress.mycoinvar = false;
    // With Index at 5, finishing level 5 makes it 6, while replaying level 3 leaves it at 5.
    ++progress.Index;
  }
  progress.storeobject();
  shell_.goTo(lastLevelReached ? page::kFinal : page::kLevelSelect);
  // Follows goTo(), so the new balance is written into the coin texts of the page now showing.
  leveCompleteAction();
}

void GamePage::leveCompleteAction() {
  Progress& progress = shell_.progress;
  // Sees Index after finish() may have raised it; a level already marked pays nothing again.
  if (progress.levelCompletedPoints.at(lev_) || progress.Index == kLastLevel) return;
  celebrate_();
  addCoins(shell_, kCompletionReward);
  progress.levelCompletedPoints.at(lev_) = true;
  progress.storeobject1();
}

void GamePage::leaveFor(std::string_view label) {
  if (level() != nullptr) level()->removel();
  unload();
  shell_.goTo(label);
}

void GamePage::unload() {
  shell_.platform.scheduler().cancel(polling_);
  container_.reset();
}

void GamePage::coin_fun() {
  if (shell_.progress.Index == kLastLevel) return;
  flashBadge(shell_.platform.scheduler(), shell_.root.at("puzzleearnIns"));
  addCoins(shell_, kLockReward);
}

}  // namespace brellik::shell
