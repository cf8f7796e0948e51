/*
 * Opens a level's walkthrough page, selling it for 25 coins the first time. open() goes straight
 * to the page if the level is paid for or `alllevelCompleted` is set. Otherwise it shows the
 * panel, with either the offer or a button that leads to the earn panel.
 */
#include "shell/walkthrough_panel.h"

#include "shell/coins.h"

namespace brellik::shell {
namespace {

constexpr int kPrice = 25;
constexpr int kOfferFrame = 1;
constexpr int kTooFewCoinsFrame = 2;

}  // namespace

void WalkthroughPanel::open(int level) {
  Updatefun(shell_);
  const Progress& progress = shell_.progress;
  if (progress.Walkthrough.at(level) || progress.alllevelCompleted) {
    openPage(level);
    return;
  }
  panel().setVisible(true);
  armClose(panel());
  Clip& opt = panel().at("opt");
  // A balance of exactly 25 is enough and leaves 0.
  if (progress.coinPoint >= kPrice) {
    opt.gotoAndStop(kOfferFrame);
    arm(opt.at("btnok"), Pointer::Press, [this, level] { buy(level); });
  } else {
    opt.gotoAndStop(kTooFewCoinsFrame);
    arm(opt.at("btnearn"), Pointer::Press, [this] {
      hide();
      earnPanel_.purchaseEarn();
    });
  }
}

void WalkthroughPanel::buy(int level) {
  Progress& progress = shell_.progress;
  // Checked again at the press, so a repeated press cannot charge twice.
  if (progress.Walkthrough.at(level) || progress.coinPoint < kPrice) return;
  hide();
  progress.Walkthrough.at(level) = true;
  progress.storeobject1();
  addCoins(shell_, -kPrice);
  openPage(level);
}

void WalkthroughPanel::openPage(int level) const {
  shell_.platform.openLink(shell_.setting("walkthrough_site") +
                           "/walkthrough/zuvo-brellik-games/room-brellik-" + std::to_string(level));
}

}  // namespace brellik::shell
