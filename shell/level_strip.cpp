/*
 * Turns a level into a page of the strip and slides between pages, with page_ naming the
 * destination from the moment a move starts.
 */
#include "shell/level_strip.h"

namespace brellik::shell {
namespace {

constexpr int kSlotsOnAPage = 6;
constexpr int kLastPage = 2;
constexpr int kTurnMs = 500;

Point placeOf(int page) { return {static_cast<float>(-1000 * page), 0}; }

}  // namespace

void LevelStrip::enter(int level) {
  // Level 12 gives (12 - 7) / 6 = 0, and level 13 gives 1.
  page_ = (level - kFirstLevel) / kSlotsOnAPage;
  strip().setPosition(placeOf(page_));
  showButtons();
  arm(shell_.root.at("prevlevel"), Pointer::Press, [this] { turn(-1); });
  arm(shell_.root.at("nextlevel"), Pointer::Press, [this] { turn(+1); });
}

void LevelStrip::turn(int by) {
  if (strip().position() != placeOf(page_)) return;  // Still moving.
  // Nothing clamps page_ here; hiding the button at either end is what keeps it within 0 to 2.
  page_ += by;
  shell_.platform.scheduler().moveTo(strip(), placeOf(page_), kTurnMs);
  showButtons();
}

void LevelStrip::showButtons() const {
  shell_.root.at("prevlevel").setVisible(page_ > 0);
  shell_.root.at("nextlevel").setVisible(page_ < kLastPage);
}

}  // namespace brellik::shell
