#include "tests/shell/shell_fixture.h"

#include <unistd.h>

#include <fstream>

#include "platform/package/package_file.h"

namespace brellik {
namespace {

namespace fs = std::filesystem;

class StandIn final : public Level {
 public:
  StandIn(Clip& gameMc, int& removals) : gameMc_(gameMc), removals_(removals) {}
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;
  // The starter added this clip to the shell's container, so the level takes it out again when it
  // goes.
  ~StandIn() override { gameMc_.remove(); }

  Clip& gameMc() override { return gameMc_; }
  void removel() override {
    ++removals_;
    gameMc_.gotoAndStop(kEndLabel);
  }

 private:
  Clip& gameMc_;
  int& removals_;
};

// `enterLevel` and `finishLevel` jump to "main1" and "end", so these labels must stay in step with
// them.
Bytes standInPackage() {
  Package package{.name = "stand-in"};
  package.symbols.push_back({.frames = 3, .labels = {{"start", 1}, {"main1", 2}, {"end", 3}}});
  return encodePackage(package);
}

}  // namespace

// The process id keeps test programs that run side by side out of each other's folders. Clearing
// first removes what an earlier process with the same id may have left, which would make the
// symlinks fail.
ShellTest::ShellTest() : levels(fs::temp_directory_path() / ("brellik-shell-" + std::to_string(getpid()))) {
  fs::remove_all(levels);
  fs::create_directory(levels);
  for (const char* file : {"shell.pack", "shell-music.pack", "cards.pack", "icon.png"}) {
    fs::create_symlink(fs::path(BRELLIK_LEVELS_DIR) / file, levels / file);
  }
  const Bytes package = standInPackage();
  for (int level = 7; level <= 20; ++level) {
    std::ofstream(levels / levelPackageFile(level), std::ios::binary)
        << std::string(package.begin(), package.end());
  }
}

ShellTest::~ShellTest() { fs::remove_all(levels); }

void ShellTest::launch(int day, const Json& settings) {
  Settings chosen = defaultSettings();
  chosen.apply(settings.dump());
  const LevelStarter startStandIn = [this](Platform&, int, const std::shared_ptr<const Package>& package,
                                           Clip& container, LevelHost* theParent) {
    host_ = theParent;
    return std::make_unique<StandIn>(container.addChild(package), removals);
  };
  // `emplace` destroys the running session before it builds the next, while `storage` lives on in
  // the fixture. That is what makes a second launch a restart on the same saves.
  game.emplace(std::nullopt, Surroundings{levels, &storage, day, seed}, chosen, startStandIn);
}

void ShellTest::start(int day, const Json& settings) {
  launch(day, settings);
  game->wait(4000);
  for (const char* button : {"alertpanel.close_bt", "play_btnkk", "play_btnm"}) game->tap(button);
}

void ShellTest::enterLevel(int level) {
  tap(slot(level));
  game->tick();
  inLevel([](Clip& gameMc, LevelHost&) { gameMc.gotoAndStop("main1"); });
  game->tick();
}

void ShellTest::finishLevel() {
  game->game().level()->gameMc().gotoAndStop("end");
  game->tick();
}

void ShellTest::inLevel(const std::function<void(Clip&, LevelHost&)>& action) {
  ASSERT_NE(game->game().level(), nullptr);
  Clip& gameMc = game->game().level()->gameMc();
  // The callback holds `action` and `gameMc` by reference, so it has to run in the tick below,
  // before this function returns.
  game->platform().scheduler().after(gameMc, 0, [&] { action(gameMc, *host_); });
  game->tick();
}

std::optional<ClipOnShow> ShellTest::shown(std::string_view path) {
  for (const ClipOnShow& clip : game->shellClips()) {
    if (clip.path == path) return clip;
  }
  return std::nullopt;
}

void ShellTest::tap(std::string_view path) {
  const std::optional<ClipOnShow> clip = shown(path);
  if (!clip || !clip->at) throw std::runtime_error("no press reaches " + std::string(path));
  // A box of 60 by 40 fails the test by its shorter side, but the press still goes ahead.
  EXPECT_GE(std::min(clip->box.width, clip->box.height), 44) << path << " is too small for a finger";
  game->tap(*clip->at);
}

int ShellTest::coins() {
  const int saved = stored()["coinPoint"];
  for (const ClipOnShow& clip : game->shellClips()) {
    if (!clip.path.ends_with("totalcoins")) continue;
    EXPECT_EQ(clip.text, std::to_string(saved)) << clip.path;
  }
  return saved;
}

}  // namespace brellik
