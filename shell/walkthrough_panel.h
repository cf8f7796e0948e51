#pragma once

#include "shell/earn_panel.h"

namespace brellik::shell {

/// Sells a level's walkthrough, once. It lies on the game page.
class WalkthroughPanel {
 public:
  WalkthroughPanel(const Context& shell, EarnPanel& earnPanel) : shell_(shell), earnPanel_(earnPanel) {}

  /// Opens the panel, or the walkthrough itself if there is nothing to pay.
  void open(int level);
  void hide() { panel().setVisible(false); }

 private:
  Clip& panel() const { return shell_.root.at("walkpanel"); }
  void buy(int level);
  void openPage(int level) const;

  const Context& shell_;
  EarnPanel& earnPanel_;
};

}  // namespace brellik::shell
