/*
 * Loads one level's package and has the starter build the level inside the `mc` clip, then hides
 * the doorway; a failure leaves the doorway up with the problem written on it.
 */
#include "shell/level_container.h"

namespace brellik::shell {

LevelContainer::LevelContainer(const Context& shell, int number, const LevelStarter& startLevel,
                               LevelHost& host)
    : shell_(shell),
      loader_(
          shell.platform, levelPackageFile(number),
          [this, number, &startLevel, &host](const std::shared_ptr<const Package>& package) {
            // `startLevel` is held by reference until the package arrives, so the caller's starter
            // must outlive the load.
            level_ = startLevel(shell_.platform, number, package, shell_.root.at("mc"), &host);
            shell_.root.at("doorway").setVisible(false);
          },
          [this](const std::string& problem) { errorHandler(problem); }) {}

void LevelContainer::errorHandler(const std::string& problem) {
  shell_.platform.system().report(problem);
  shell_.root.at("mc").setVisible(false);  // The level may have got half way.
  Clip& doorway = shell_.root.at("doorway");
  doorway.gotoAndStop("failed");
  doorway.at("txt").setText(problem);
}

}  // namespace brellik::shell
