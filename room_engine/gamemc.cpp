#include "room_engine/gamemc.h"

#include <utility>

#include "room_engine/pages.h"

namespace brellik {

Gamemc::Gamemc(Platform& platform, int number, RoomTable table, const std::shared_ptr<const Package>& package,
               Clip& container, LevelHost* theParent)
    : platform_(platform),
      number_(number),
      table_(std::move(table)),
      theParent_(theParent),
      root_(container.addChild(package)),
      clip_(root_.clip->at("gameMc")),
      state_(platform.openStore(table_.settings.store), table_.settings.entryMarksSaved),
      sound_(platform.audio(), *package) {
  clip_.pointer.pictures = false;
  // A script of its own, so that the title page is up when this returns.
  platform_.stage().scripts().run([this] { attachScriptsToLabels(); });
}

void Gamemc::attachScriptsToLabels() {
  const auto attach = [this](std::string_view label, Script handler) {
    clip_.setFrameScript(clip_.frameOf(label), [this, run = std::move(handler)] {
      armSharedSymbols(*this);
      run();
    });
  };
  attach("zuvopage", [this] { clip_.gotoAndStop(kTitleLabel); });
  attach(kTitleLabel, [this] { startHandler(*this); });
  attach("game", [this] { gameHandler(*this); });
  attach(kEndLabel, [this] { congHandler(*this); });
  for (const auto& view : table_.views) {
    attach(view.first, [this, &label = view.first] { navigation_.viewHandler(label); });
  }
}

void Gamemc::removel() {
  platform_.audio().stopAll();
  pickUps_.cancel();
  clip_.off(Pointer::Tap, "zoomfun");
  // The HUD and the view leave with this frame, and their handlers and timers with them.
  clip_.gotoAndStop(kEndLabel);
}

void Gamemc::askForCoins() const {
  if (theParent_ != nullptr) theParent_->coin_fun();
}

}  // namespace brellik
