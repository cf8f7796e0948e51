/*
 * Loads the card pictures and puts them in the slots; dealTo does nothing until they arrive, so it
 * can be called before then.
 */
#include "shell/room_cards.h"

#include "shell/progress.h"

namespace brellik::shell {

RoomCards::RoomCards(const Context& shell, std::function<void()> arrived)
    : loader_(
          shell.platform, "cards.pack",
          [this, arrived = std::move(arrived)](const std::shared_ptr<const Package>& package) {
            // Stored before `arrived` runs, because that callback leads to dealTo, which needs the
            // package.
            package_ = package;
            arrived();
          },
          // Level select is whole without them: the doors stand in their places.
          [&shell](const std::string& problem) { shell.platform.system().report(problem); }) {}

void RoomCards::dealTo(const LevelStrip& strip) const {
  if (!package_) return;
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    const std::string name = "card" + std::to_string(level);
    Clip& holder = strip.slot(level).at("card");
    // The empty check stops a second card being added on a later visit, and a level without a card
    // in the package is passed over.
    if (package_->exports.contains(name) && holder.entries().empty()) holder.addChild(package_, name);
  }
}

}  // namespace brellik::shell
