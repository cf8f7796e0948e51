// Plays level 10 inside the shell by its route, from the intro to the level's exit, with a restart and
// Continue on the way, and then quits by the back key. Prints what a browser must do to play the same game,
// one JSON object a line, each `ticks` after the one before (or after the game started):
//
//     {"ticks": 90, "page": "", "view": null, "shot": "intro"}
//     {"ticks": 150, "page": "inspage", "view": null, "tap": [400, 334], "shot": "notice"}
//     {"ticks": 0, "page": "game", "view": "main1", "restart": true}
//     {"ticks": 0, "page": "level", "view": null, "back": true}
//
// `page` and `view` are what is on show just before that, `shot` names a picture to take then, `link` is the
// game's own page that a tap opens and `share` the text that it shares. The first line gives the stores to
// start from, and the game has quit after the last.

#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "tests/rooms/player.h"

namespace brellik {
namespace {

constexpr int kLevel = 10;
constexpr const char* kRestartBefore = "i9_hit";
constexpr const char* kFullStripBefore = "i10_hit";
constexpr const char* kShellStore = R"({"Index": 10, "mycoinvar": 1, "coinPoint": 0})";

struct Event {
  enum Kind { Tap, Restart, Back, Look } kind;
  std::int64_t tick = 0;  ///< Since the start of its run.
  Point position;
  std::string shot;   ///< The name of a picture to take before it.
  std::string link;   ///< The game's own page that it opens, in the level folder.
  std::string share;  ///< The text that it hands to the share sheet.
};

constexpr int kIntroLookTicks = 90;

/// The taps of a run from the given one on, each of them named as a picture when `shots` says so.
void addTaps(std::vector<Event>& events, const HeadlessPlatform& run, std::size_t from = 0,
             const std::vector<std::string>& shots = {}) {
  for (std::size_t index = from; index < run.taps().size(); ++index) {
    const std::size_t nth = index - from;
    events.push_back({Event::Tap, run.taps()[index].tick, run.taps()[index].position,
                      nth < shots.size() ? shots[nth] : ""});
  }
}

/// Taps a clip of the shell by its path as `state` gives it, where unnamed clips are left out.
void tapOnShow(Session& session, const std::string& path) {
  for (const ClipOnShow& clip : session.shellClips()) {
    if (clip.path == path && clip.at) return session.tap(*clip.at);
  }
  throw std::runtime_error("no press reaches \"" + path + "\"");
}

/// The game as tests/rooms plays it, with a look at the pages that the way out does not need.
std::vector<Event> play() {
  MemoryStorage saves;
  saves.entries["room1"] = kShellStore;
  std::vector<Event> events{{Event::Look, kIntroLookTicks, {}, "intro"}};
  {
    Player first(kLevel, saves, Player::Hosted{});
    first.playRoute(kRestartBefore);
    addTaps(events, first);
    const std::size_t routeTaps = first.taps().size();
    for (const char* button : {"pausebtn", "pauseBg.btn", "Menu_bt", "optionPanel.closebt", "commentMc"}) {
      first.tap(button);
      first.wait(1000);
    }
    addTaps(events, first, routeTaps, {"", "pause", "", "options"});
    if (first.system().links.size() != 1) throw std::runtime_error("the hint button opens no page");
    const std::string& hint = first.system().links.front();
    events.back().link = hint.substr(hint.find("/pages/") + 1);
    events.push_back({Event::Restart, first.ticks()});
  }
  Player second(kLevel, saves, Player::Hosted{});
  second.playRoute(kFullStripBefore);
  addTaps(events, second);
  events.push_back({Event::Look, second.ticks(), {}, "strip"});
  const std::size_t before = second.taps().size();
  second.playRoute();
  second.wait(4000);
  if (second.page() != "level") throw std::runtime_error("the level's end does not lead to level select");
  addTaps(events, second, before);
  // The earn panel's message, which goes to the share sheet.
  const std::size_t beforeShare = second.taps().size();
  for (const char* button :
       {"earn_bt", "purchasepanel.mc11", "overlay.social.confirm_bt", "purchasepanel.close_bt"}) {
    tapOnShow(second, button);
    second.wait(1000);
  }
  if (second.system().shared.size() != 1) throw std::runtime_error("the earn panel shares nothing");
  addTaps(events, second, beforeShare, {"", "earn", "message"});
  events[events.size() - 2].share = second.system().shared.front();
  events.push_back({Event::Back, second.ticks()});
  second.platform().backKey();
  second.wait(1000);
  const std::size_t beforeQuit = second.taps().size();
  second.tap("gamesClose_mc.yes_btn");
  if (!second.system().hasQuit) throw std::runtime_error("the game does not quit");
  addTaps(events, second, beforeQuit, {"quit"});
  return events;
}

nlohmann::json labels(Session& session) {
  const auto orNull = [](const std::optional<std::string>& label) {
    return label ? nlohmann::json(*label) : nlohmann::json();
  };
  return {{"page", orNull(session.page())}, {"view", orNull(session.view())}};
}

/// Plays the events again, as the browser will, and prints them with what was on show before each.
void replay(const std::vector<Event>& events) {
  MemoryStorage saves;
  saves.entries["room1"] = kShellStore;
  std::cout << nlohmann::json{{"stores", {{"room1", kShellStore}}}} << '\n';
  auto session =
      std::make_unique<Session>(std::nullopt, Surroundings{.levels = BRELLIK_LEVELS_DIR, .storage = &saves});
  std::int64_t last = 0;
  std::set<std::string> seen;
  for (const Event& event : events) {
    while (session->ticks() < event.tick) session->tick();
    nlohmann::json line = labels(*session);
    line["ticks"] = event.tick - last;
    last = event.tick;
    // The first sight of each kind of page is a picture worth looking at.
    std::string shot = event.shot;
    const std::string page = session->page().value_or("");
    const std::string view = session->view().value_or("");
    for (const auto& [name, showing] : {std::pair{"notice", page == "inspage"},
                                        {"level-select", page == "level"},
                                        {"title", view == "start"},
                                        {"close-up", view.starts_with("zoom")}}) {
      if (showing && seen.insert(name).second && shot.empty()) shot = name;
    }
    if (!shot.empty()) line["shot"] = shot;
    if (!event.link.empty()) line["link"] = event.link;
    if (!event.share.empty()) line["share"] = event.share;
    switch (event.kind) {
      case Event::Tap:
        line["tap"] = {event.position.x, event.position.y};
        session->tap(event.position);
        break;
      case Event::Back:
        line["back"] = true;
        session->platform().backKey();
        break;
      case Event::Look:
        break;
      case Event::Restart:
        line["restart"] = true;
        session.reset();
        session = std::make_unique<Session>(std::nullopt,
                                            Surroundings{.levels = BRELLIK_LEVELS_DIR, .storage = &saves});
        last = 0;
        break;
    }
    std::cout << line << '\n';
  }
  if (!session->system().hasQuit) throw std::runtime_error("played again, the game does not quit");
}

}  // namespace
}  // namespace brellik

int main() {
  try {
    brellik::replay(brellik::play());
  } catch (const std::exception& problem) {
    std::cerr << "route_taps: " << problem.what() << '\n';
    return 1;
  }
}
