/*
 * Builds the shell's pieces in dependency order and joins them with callbacks. The pieces are
 * given shell_ by reference, and it in turn refers to progress_, so those two members must stay
 * first. The earn panel refreshes level select, level select starts levels on the game page, and
 * the game page hands the celebration back to level select.
 */
#include "shell/main.h"

#include "shell/front_pages.h"
#include "shell/notices.h"

namespace brellik::shell {
namespace {

void registerForPush(const Context& shell, Push& push) {
  if (!push.supported() || !push.notificationsAvailable()) return;
  // Nothing that the service reports changes the game.
  push.initialise(shell.setting("push_application"), shell.setting("push_sender"), true,
                  [](Push::Event, const std::string&) {});
}

}  // namespace

Main::Main(Platform& platform, Clip& root, Services services, LevelStarter startLevel)
    : progress_(platform.openStore("room1")),
      shell_{platform, root, progress_, platform.system().dayOfMonth()},
      music_(shell_),
      presence_(shell_, music_),
      advertising_(shell_, services.adverts, presence_, music_),
      sharing_(shell_, services.social),
      earnPanel_(shell_, advertising_, sharing_,
                 [this] {
                   // levelSelect_ is constructed after the earn panel, so this callback must not
                   // run during the panel's construction.
                   if (shell_.shows(page::kLevelSelect)) levelSelect_.readdfun();
                 }),
      levelSelect_(shell_, earnPanel_, advertising_, [this](int number) { gamePage_.play(number); }),
      gamePage_(shell_, music_, earnPanel_, std::move(startLevel), [this] { levelSelect_.celebrate(); }) {
  registerForPush(shell_, services.push);
  scriptFrontPages(shell_, [this] {
    earnPanel_.hide();
    advertising_.adblockfun();
  });
  platform.lifeCycle().onBackKey = [this] { handleKeys(shell_); };
}

// The handler captures this object, so it must not outlive it.
Main::~Main() { shell_.platform.lifeCycle().onBackKey = nullptr; }

}  // namespace brellik::shell
