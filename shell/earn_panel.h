#pragma once

#include "shell/advertising.h"
#include "shell/sharing.h"
#include "shell/wheel.h"

namespace brellik::shell {

/// The list of ways to earn coins.
class EarnPanel {
 public:
  /// `closed` runs when the player closes it.
  EarnPanel(const Context& shell, Advertising& advertising, Sharing& sharing, Script closed);

  /// Opens it.
  void purchaseEarn();
  /// Marks the entries that are used up for today.
  void checkMyAllOffer();
  void hide() { panel_.setVisible(false); }

 private:
  void tapWheel();
  void tapOffer(Offer offer);
  void showNotice(std::string_view name);

  const Context& shell_;
  Advertising& advertising_;
  Sharing& sharing_;
  Clip& panel_;
  Wheel wheel_;
};

}  // namespace brellik::shell
