/*
 * Plays the game without a window by looking up clips by path and pressing them. The headless base
 * provides the platform and is built first, and the constructor then ticks until the first package
 * is there. The queries look at the game's current clips each time, so their answers change as it
 * runs.
 */
#include "app/session.h"

#include <stdexcept>
#include <utility>

namespace brellik {
namespace {

std::optional<std::string> labelOf(const Clip* clip) {
  return clip != nullptr ? std::optional(std::string(clip->label())) : std::nullopt;
}

}  // namespace

Session::Session(std::optional<int> level, const Surroundings& surroundings, Settings settings,
                 const LevelStarter& starter)
    : HeadlessPlatform(surroundings, std::move(settings)),
      game_(startGameAndWait(platform(), level, starter)) {}

Clip* Session::room() { return game_->level() != nullptr ? &game_->level()->gameMc() : nullptr; }

std::optional<std::string> Session::page() { return labelOf(game_->shell()); }

std::optional<std::string> Session::view() { return labelOf(room()); }

// Either pointer flag being off counts as locked; having no room does not.
bool Session::locked() { return room() != nullptr && !(room()->pointer.enabled && room()->pointer.children); }

std::vector<ClipOnShow> Session::roomClips() {
  return room() != nullptr ? clipsOnShow(*room()) : std::vector<ClipOnShow>();
}

std::vector<ClipOnShow> Session::shellClips() {
  if (game_->shell() == nullptr) return {};
  // Climbs from the room object to the topmost clip of the level's package, so that the whole
  // level is left out and not just its room.
  const Clip* level = room();
  while (level != nullptr && level->parent()->package() == level->package()) level = level->parent();
  return clipsOnShow(*game_->shell(), level);
}

Clip* Session::find(std::string_view path) {
  // The room comes first, so it wins when both have a clip at that path.
  for (const Clip* top : {room(), game_->shell()}) {
    if (Clip* found = top != nullptr ? top->find(path) : nullptr) return found;
  }
  return nullptr;
}

std::optional<Point> Session::reach(std::string_view path) {
  const Clip* clip = find(path);
  return clip != nullptr ? pressPoint(*clip) : std::nullopt;
}

void Session::tap(std::string_view path) {
  const std::optional<Point> point = reach(path);
  if (!point) {
    throw std::runtime_error("no press reaches \"" + std::string(path) + "\" on page \"" +
                             page().value_or("") + "\", view \"" + view().value_or("") + "\"");
  }
  tap(*point);
}

}  // namespace brellik
