#pragma once

#include "shell/context.h"

namespace brellik::shell {

/// The prize wheel, good for one spin a day.
class Wheel {
 public:
  /// `spun` runs when the wheel has stopped.
  Wheel(const Context& shell, Script spun);

  bool usedToday() const { return shell_.progress.giftDay == shell_.today; }
  /// Opens its panel.
  void doGiftBoxAction();

 private:
  /// Starts the spin; the panel cannot be closed until it is over.
  void spinOpen();
  /// One tick at full speed.
  void spinLoading();
  /// The random last turn.
  void checkfun2();
  /// Pays the sector under the pointer.
  void testPoint();

  const Context& shell_;
  Script spun_;
  Clip& panel_;
  Clip& wheel_;
  Scheduler::TaskId spinning_ = 0;
  int spincount_ = 0;
};

}  // namespace brellik::shell
