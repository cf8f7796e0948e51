#pragma once

#include <functional>

#include "shell/earn_panel.h"
#include "shell/level_strip.h"
#include "shell/room_cards.h"

namespace brellik::shell {

/// The level-select page: which levels are open, what the others cost, and buying the next one.
class LevelSelect {
 public:
  LevelSelect(const Context& shell, EarnPanel& earnPanel, Advertising& advertising,
              std::function<void(int level)> play);

  /// Refreshes the slots, first buying the highest open level if the balance covers it.
  void readdfun();
  /// Plays the level-completed animation.
  void celebrate();

 private:
  void enter();
  /// Buys the highest open level, without asking.
  void earnBalance();
  /// A tap on the slot of a level up to the highest open one.
  void continuefun(int level);
  bool isOpen(int level) const;

  const Context& shell_;
  EarnPanel& earnPanel_;
  Advertising& advertising_;
  std::function<void(int level)> play_;
  LevelStrip strip_;
  RoomCards cards_;
};

}  // namespace brellik::shell
