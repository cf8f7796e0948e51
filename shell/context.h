#pragma once

#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "shell/progress.h"

namespace brellik::shell {

/// The labels of the shell's timeline. The intro, on frame 1, has none.
namespace page {
constexpr std::string_view kInstructions = "inspage";
constexpr std::string_view kMain = "mainpage";
constexpr std::string_view kLevelSelect = "level";
constexpr std::string_view kGame = "game";
constexpr std::string_view kFinal = "Finalend";
}  // namespace page

/// What every piece of the shell works with.
struct Context {
  Platform& platform;
  Clip& root;
  Progress& progress;
  /// The day of the month at start-up. A run that goes on past midnight keeps it.
  int today;

  bool shows(std::string_view label) const { return root.label() == label; }
  /// The page's script has run when this returns.
  void goTo(std::string_view label) const { root.gotoAndStop(label); }
  void onEntering(std::string_view label, Script script) const {
    root.setFrameScript(root.frameOf(label), std::move(script));
  }
  const std::string& setting(const std::string& key) const { return platform.settings().text(key); }
};

// A button of the shell does one thing, so arming it again adds nothing.
constexpr std::string_view kButtonAction = "action";

inline void arm(Clip& button, Pointer kind, Script action) {
  button.arm(kind, kButtonAction, [run = std::move(action)](const PointerEvent&) { run(); });
}

/// Arms a panel's `close_bt` to hide it.
inline void armClose(Clip& panel) {
  arm(panel.at("close_bt"), Pointer::Press, [&panel] { panel.setVisible(false); });
}

}  // namespace brellik::shell
