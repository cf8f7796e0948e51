/*
 * Spins the prize wheel and pays the sector it stops on. spinOpen starts a repeating task,
 * spinLoading turns the wheel at a fixed rate and hands over to checkfun2 for a timed random turn,
 * and testPoint settles the result. The close button is disarmed when the spin starts and armed
 * again by testPoint. doGiftBoxAction does not look at usedToday, so the caller must.
 */
#include "shell/wheel.h"

#include <cmath>

#include "platform/display/hit_test.h"
#include "shell/coins.h"

namespace brellik::shell {
namespace {

constexpr int kFastTicks = 40;
constexpr float kDegreesPerTick = 20;
constexpr int kLastTurnMs = 1000;
constexpr int kSectors = 16;

// Sector 1 pays 100 and sector 16 pays 100 + 10 * 15 = 250.
constexpr int prizeOf(int sector) { return 100 + 10 * (sector - 1); }

}  // namespace

Wheel::Wheel(const Context& shell, Script spun)
    : shell_(shell),
      spun_(std::move(spun)),
      panel_(shell.root.at("spinPanel")),
      wheel_(panel_.at("rotateSpin")) {
  panel_.setVisible(false);
}

void Wheel::doGiftBoxAction() {
  panel_.setVisible(true);
  armClose(panel_);
  arm(panel_.at("spinbt"), Pointer::Press, [this] { spinOpen(); });
}

void Wheel::spinOpen() {
  panel_.at("close_bt").off(Pointer::Press, kButtonAction);
  panel_.at("spinbt").setVisible(false);
  spinning_ = shell_.platform.scheduler().every(wheel_, 0, [this] { spinLoading(); });
}

void Wheel::spinLoading() {
  wheel_.setRotation(wheel_.rotation() + kDegreesPerTick);
  // The 40th tick ends the fast phase, after 40 * 20 = 800 degrees.
  if (++spincount_ < kFastTicks) return;
  shell_.platform.scheduler().cancel(spinning_);
  checkfun2();
}

void Wheel::checkfun2() {
  spincount_ = 0;
  const auto turn = static_cast<float>(std::round(shell_.platform.random() * 360));
  shell_.platform.scheduler().rotateTo(wheel_, wheel_.rotation() + turn, kLastTurnMs,
                                       [this] { testPoint(); });
}

void Wheel::testPoint() {
  shell_.progress.giftDay = shell_.today;
  shell_.progress.storeobject1();
  armClose(panel_);
  const Rect pointer = touchBox(panel_.at("hit.hit"));
  for (int sector = 1; sector <= kSectors; ++sector) {
    // The lowest-numbered sector touching the pointer wins, so a pointer lying across two sectors
    // pays once.
    if (!touchBox(wheel_.at("hit.m" + std::to_string(sector))).overlaps(pointer)) continue;
    panel_.at("txt").setText("Congrats...Today You Have Earn " + std::to_string(prizeOf(sector)) + " points");
    addCoins(shell_, prizeOf(sector));
    break;
  }
  spun_();
}

}  // namespace brellik::shell
