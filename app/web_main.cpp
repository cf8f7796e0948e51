#include <emscripten/bind.h>

#include "app/game.h"
#include "platform/web/web_device.h"
#include "platform/web/web_screen.h"

namespace brellik {
namespace {

/// The whole game, as platform/web/site/main.js sees it.
class WebGame {
 public:
  explicit WebGame(const emscripten::val& browser)
      : storage_(browser["storage"]),
        audio_(browser["audio"]),
        files_(browser["files"]),
        system_(browser["system"]),
        screen_(browser["screen"]),
        platform_({storage_, audio_, files_, system_}, defaultSettings()),
        game_(startGame(platform_, std::nullopt)) {}

  /// Lets the ticks pass and shows the stage. Returns why the game cannot run, or an empty text.
  std::string advance(int ticks) {
    for (int done = 0; done < ticks; ++done) {
      if (game_->started()) ++ticksSinceStart_;
      platform_.tick();
    }
    screen_.show(platform_.drawList());
    return game_->failure().value_or("");
  }

  /// For the browser test, which plays by the ticks and checks what is on show: the ticks since the first
  /// package arrived, and the shell's and the room's labels (null where there is none).
  emscripten::val probe() const {
    const auto labelOf = [](const Clip* clip) {
      return clip != nullptr ? emscripten::val(std::string(clip->label())) : emscripten::val::null();
    };
    emscripten::val found = emscripten::val::object();
    found.set("ticks", static_cast<double>(ticksSinceStart_));
    found.set("page", labelOf(game_->shell()));
    found.set("view", labelOf(game_->level() != nullptr ? &game_->level()->gameMc() : nullptr));
    return found;
  }

  void pointerMove(float x, float y) { platform_.pointerMove({x, y}); }
  void pointerDown(float x, float y) { platform_.pointerDown({x, y}); }
  void pointerUp(float x, float y) { platform_.pointerUp({x, y}); }
  void pointerCancel() { platform_.pointerCancel(); }
  void backKey() { platform_.backKey(); }
  void activate() { platform_.activate(); }
  void deactivate() { platform_.deactivate(); }

 private:
  WebStorage storage_;
  WebAudio audio_;
  WebFiles files_;
  WebSystem system_;
  WebScreen screen_;
  Platform platform_;
  std::unique_ptr<Game> game_;
  std::int64_t ticksSinceStart_ = 0;
};

EMSCRIPTEN_BINDINGS(game) {
  // Constants cross over as integers.
  emscripten::constant("stageWidth", static_cast<int>(kStageWidth));
  emscripten::constant("stageHeight", static_cast<int>(kStageHeight));
  emscripten::constant("ticksPerSecond", kTicksPerSecond);
  emscripten::class_<WebGame>("WebGame")
      .constructor<emscripten::val>()
      .function("advance", &WebGame::advance)
      .function("probe", &WebGame::probe)
      .function("pointerMove", &WebGame::pointerMove)
      .function("pointerDown", &WebGame::pointerDown)
      .function("pointerUp", &WebGame::pointerUp)
      .function("pointerCancel", &WebGame::pointerCancel)
      .function("backKey", &WebGame::backKey)
      .function("activate", &WebGame::activate)
      .function("deactivate", &WebGame::deactivate);
}

}  // namespace
}  // namespace brellik
