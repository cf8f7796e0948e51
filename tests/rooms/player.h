#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/session.h"
#include "room_engine/gamemc.h"

namespace brellik {

/// One line of a room's route.txt.
struct RouteStep {
  std::string line;
  std::string view;
  std::string action;
  std::string clip;
  std::vector<int> numbers;
  std::string flag;  ///< Set once the step is done.
};

std::vector<RouteStep> routeOf(int level);

class Player;
/// Expects of the artwork all that the table names, and a way out of every view. A missing label, child or
/// frame throws, naming the artwork's file and line.
void expectArtworkFits(Player& player);

/// Plays a level with real presses. Whatever a player could not do throws std::runtime_error.
class Player : public Session {
 public:
  /// Goes past the title page: by Continue if it is there, else by Play.
  Player(int level, MemoryStorage& saves);
  /// A level whose package is in `levels` and whose table `starter` gives.
  Player(int level, MemoryStorage& saves, const std::filesystem::path& levels, const LevelStarter& starter);
  /// The same from within the whole game, where the level must be the highest open one.
  struct Hosted {};
  Player(int level, MemoryStorage& saves, Hosted);
  /// The whole game, left on level select.
  Player(MemoryStorage& saves, Hosted);

  /// From level select, inside the whole game: opens that level and goes past its title page.
  void enter(int level);

  Gamemc& room() { return static_cast<Gamemc&>(*game().level()); }
  bool ended() { return !view() || view() == Level::kEndLabel; }

  /// Plays the steps not yet done, up to the end or to the one that sets `stopBefore`.
  void playRoute(const std::string& stopBefore = {});
  void goTo(const std::string& target);
  /// Leaves any close-up or inner window.
  void stepBack();
  void select(ObjectId item);
  /// Taps a clip and waits for what follows.
  void touch(const std::string& path);
  /// Waits until nothing moves and input is free.
  void settle();

  std::function<void()> afterEachMoment;  ///< Called after every tap and tick of the above.
  /// What could be pressed on the way although a press reaches it over less than 44 by 44.
  std::set<std::string> smallTargets;

 private:
  void leaveTitlePage();
  /// Measures every target on show, once for each arrangement of them.
  void noteSmallTargets();
  void play(const RouteStep& step);
  /// The name of a dial lock's part.
  std::string dialPart(const std::string& clip, std::size_t index);
  /// Taps the way to that view, if the one on show has it.
  bool follow(const std::string& label);

  int level_ = 0;
  std::set<std::string> checkedScenes_;
};

}  // namespace brellik
