/*
 * Keeps the slots of level select in step with the player's progress. Entering the page resets its
 * overlays, deals the cards and calls readdfun, which first tries to pay for level `Index` and
 * then draws and arms the slots. Taps go to continuefun, which either plays the level or opens the
 * earn panel. The completion animation calls readdfun again, so a newly reached level can be
 * bought while the page is showing.
 */
#include "shell/level_select.h"

#include "shell/coins.h"
#include "shell/notices.h"

namespace brellik::shell {
namespace {

/// The price of each level, by its number.
constexpr std::array<int, kLastLevel + 1> checkCoinsOpen{
    0,   100, 100, 100, 100, 100, 100,  // 1 to 6 are open from the start
    0,   500, 550, 500, 500, 500,       // 7 to 12
    550, 550, 400, 500, 300, 400,       // 13 to 18
    400, 500,                           // 19 and 20
};

constexpr int kLastPlace = 24;  ///< The slots after the last level only show the alert.
constexpr int kLockedFrame = 1;
constexpr int kOpenFrame = 2;

// Frames of the level-completed animation.
constexpr int kAdvertFrame = 94;
constexpr int kRefreshFrame = 95;
constexpr int kRestFrame = 142;

}  // namespace

LevelSelect::LevelSelect(const Context& shell, EarnPanel& earnPanel, Advertising& advertising,
                         std::function<void(int level)> play)
    : shell_(shell),
      earnPanel_(earnPanel),
      advertising_(advertising),
      play_(std::move(play)),
      strip_(shell),
      cards_(shell, [this] {
        // The cards may arrive while another page is showing; enter() deals them later in that
        // case.
        if (shell_.shows(page::kLevelSelect)) cards_.dealTo(strip_);
      }) {
  shell_.onEntering(page::kLevelSelect, [this] { enter(); });
}

void LevelSelect::enter() {
  Clip& root = shell_.root;
  shell_.platform.audio().stopAll();
  earnPanel_.hide();
  root.at("giftboxPlay").setVisible(false);
  root.at("levelCompletedPlay").setVisible(false);
  setUpCoinTotal(shell_);
  root.at("earn_bt").setVisible(!shell_.progress.alllevelCompleted);
  arm(root.at("earn_bt"), Pointer::Press, [this] { earnPanel_.purchaseEarn(); });

  strip_.enter(shell_.progress.Index);
  cards_.dealTo(strip_);
  readdfun();
  for (int place = kLastLevel + 1; place <= kLastPlace; ++place) {
    strip_.slot(place).gotoAndStop(kOpenFrame);
    arm(strip_.slot(place), Pointer::Tap, [this] { alertfun(shell_); });
  }
}

void LevelSelect::readdfun() {
  if (!shell_.progress.mycoinvar) earnBalance();
  for (int level = 1; level <= kLastLevel; ++level) {
    Clip& slot = strip_.slot(level);
    slot.gotoAndStop(isOpen(level) ? kOpenFrame : kLockedFrame);
    if (!isOpen(level)) slot.at("txt_mc.txt").setText(std::to_string(checkCoinsOpen.at(level)));
    // Level `Index` takes taps even while it is locked, and continuefun then leads to the earn
    // panel. Levels above it are not armed here.
    if (level <= shell_.progress.Index) arm(slot, Pointer::Tap, [this, level] { continuefun(level); });
  }
  Updatefun(shell_);
}

void LevelSelect::earnBalance() {
  Progress& progress = shell_.progress;
  // With `Index` at 8 and a balance of 600, the price is 500 and 100 remains; with 499 nothing
  // changes and the level stays locked. Level 7 costs 0, so a new player gets it at once.
  const int price = checkCoinsOpen.at(progress.Index);
  if (progress.coinPoint < price) return;
  if (progress.Index != kFirstLevel) {
    Clip& opened = shell_.root.at("levelopenInd");
    opened.setFrameScript(opened.lastFrame(), [&opened] { opened.gotoAndStop(1); });
    opened.gotoAndPlay(2);
  }
  progress.mycoinvar = true;
  addCoins(shell_, -price);
}

void LevelSelect::continuefun(int level) {
  if (isOpen(level)) {
    play_(level);
  } else {
    earnPanel_.purchaseEarn();
  }
}

bool LevelSelect::isOpen(int level) const {
  return level < shell_.progress.Index || (level == shell_.progress.Index && shell_.progress.mycoinvar);
}

void LevelSelect::celebrate() {
  // It belongs to this page, so it ends there and then if the player starts a level.
  Clip& animation = shell_.root.at("levelCompletedPlay");
  animation.setFrameScript(kAdvertFrame, [this] { advertising_.adblockfun(); });
  animation.setFrameScript(kRefreshFrame, [this, &animation] {
    earnPanel_.checkMyAllOffer();
    readdfun();
    // Jumps from frame 95 to 142, so the frames between them are not played.
    animation.gotoAndStop(kRestFrame);
  });
  animation.setVisible(true);
  animation.gotoAndPlay(2);
}

}  // namespace brellik::shell
