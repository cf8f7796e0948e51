/*
 * Shows two notices by moving their panels into place, and dismisses them by moving them further
 * down, so neither panel's visibility flag is touched.
 */
#include "shell/notices.h"

namespace brellik::shell {

void alertfun(const Context& shell) {
  Clip& panel = shell.root.at("alertpanel");
  panel.setPosition({400, 240});
  arm(panel.at("close_bt"), Pointer::Press, [&panel] { panel.setPosition({400, 1000}); });
}

void handleKeys(const Context& shell) {
  Clip& panel = shell.root.at("gamesClose_mc");
  panel.setPosition({400, 241});
  arm(panel.at("yes_btn"), Pointer::Press, [&system = shell.platform.system()] { system.quit(); });
  arm(panel.at("no_btn"), Pointer::Press, [&panel] { panel.setPosition({400, 1200}); });
}

}  // namespace brellik::shell
