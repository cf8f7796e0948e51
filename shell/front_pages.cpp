/*
 * Plays the intro and wires the pages that lead from it to the level select, and back from the
 * final page. Page scripts are registered first, then the intro starts; its end frame calls
 * goTo(), which runs the next page's script. Buttons are armed on each entry, which adds no second
 * action.
 */
#include "shell/front_pages.h"

#include "shell/notices.h"

namespace brellik::shell {
namespace {

constexpr int kIntroEnd = 370;

void armLink(const Context& shell, std::string_view button, const char* setting) {
  arm(shell.root.at(button), Pointer::Tap,
      [&shell, setting] { shell.platform.openLink(shell.setting(setting)); });
}

/// What the three pages share: silence, a button that leads on, and the link to more games.
void enter(const Context& shell, std::string_view button, Pointer kind, std::string_view next) {
  shell.platform.audio().stopAll();
  // `next` is captured as a view, so its text must outlive the button, as the page constants do.
  arm(shell.root.at(button), kind, [&shell, next] { shell.goTo(next); });
  armLink(shell, "more_btn", "site_url");
}

void startIntro(const Context& shell) {
  Clip& intro = shell.root.at("zuvoMc");
  intro.setFrameScript(kIntroEnd, [&shell] { shell.goTo(page::kInstructions); });
  intro.gotoAndPlay(2);
  shell.platform.audio().play(*shell.root.package(), "intro", {});
}

}  // namespace

void scriptFrontPages(const Context& shell, Script finalPageEntered) {
  shell.onEntering(page::kInstructions, [&shell] {
    enter(shell, "play_btnkk", Pointer::Press, page::kMain);
    alertfun(shell);
  });
  shell.onEntering(page::kMain, [&shell] {
    enter(shell, "play_btnm", Pointer::Press, page::kLevelSelect);
    armLink(shell, "makerLink", "maker_url");
  });
  shell.onEntering(page::kFinal, [&shell, entered = std::move(finalPageEntered)] {
    // Runs before enter() stops all audio, so sound started here would be cut off.
    entered();
    enter(shell, "playag", Pointer::Tap, page::kMain);
    armLink(shell, "gamesLink", "site_url");
    shell.root.at("crest").pointer.buttonMode = true;  // It leads nowhere.
  });
  startIntro(shell);
}

}  // namespace brellik::shell
