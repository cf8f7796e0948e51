/*
 * Loads the shell's package, hangs its root clip on the stage and runs the shell there with its
 * own advert, push and social layers. Until the package arrives, both shell() and level() are
 * null. A failed load takes the root off again and records the problem for the game's owner.
 */
#include "app/whole_game.h"

#include "platform/package/package_file.h"
#include "platform/services/loader.h"
#include "platform/services/own_adverts.h"
#include "platform/services/own_push.h"
#include "platform/services/own_social.h"
#include "shell/main.h"

namespace brellik {
namespace {

struct RunningShell {
  // The application is given the three layers, so it is declared after them: it is built last and
  // destroyed first.
  RunningShell(Platform& platform, Clip& root, const LevelStarter& startLevel)
      : adverts(platform, root.at("banner"), root.at("overlay")),
        push(platform),
        social(platform, root.at("overlay")),
        application(platform, root, {adverts, push, social}, startLevel) {}

  OwnAdverts adverts;
  OwnPush push;
  OwnSocial social;
  shell::Main application;
};

class WholeGame final : public Game {
 public:
  WholeGame(Platform& platform, LevelStarter startLevel)
      : loader_(
            platform, "shell.pack",
            [this, &platform,
             starter = std::move(startLevel)](const std::shared_ptr<const Package>& package) {
              if (package->name != "shell") throw PackageError("it is the package of " + package->name);
              Clip& root = platform.stage().root().addChild(package);
              // Set before the shell is built, so that removeRoot can still find the clip if
              // building throws.
              root_ = ClipRef(root);
              running_.emplace(platform, root, starter);
            },
            [this](const std::string& problem) {
              removeRoot();
              fail(problem);
            }) {}
  // The loader's callbacks hold `this`, which a copy would not update.
  WholeGame(const WholeGame&) = delete;
  WholeGame& operator=(const WholeGame&) = delete;
  // The root goes while the shell's objects still exist, since members are destroyed after this
  // body.
  ~WholeGame() override { removeRoot(); }

  Clip* shell() override { return root_.get(); }
  Level* level() override { return running_ ? running_->application.level() : nullptr; }

 private:
  void removeRoot() {
    if (Clip* root = root_.get()) root->remove();
  }

  Loader loader_;
  ClipRef root_;
  std::optional<RunningShell> running_;
};

}  // namespace

std::unique_ptr<Game> startWholeGame(Platform& platform, LevelStarter startLevel) {
  return std::make_unique<WholeGame>(platform, std::move(startLevel));
}

}  // namespace brellik
