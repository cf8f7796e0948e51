// The checks that a room gets for the price of its route.

#include <gmock/gmock.h>

#include <random>

#include "app/rooms.h"
#include "tests/rooms/player.h"

namespace brellik {
namespace {

class EveryRoom : public testing::TestWithParam<int> {
 protected:
  MemoryStorage saves;
};

// The numbers come from the table of rooms, so a room added there gets every check below without a
// new test.
std::vector<int> levels() {
  std::vector<int> numbers;
  for (const auto& room : allRooms()) numbers.push_back(room.first);
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(Level, EveryRoom, testing::ValuesIn(levels()), testing::PrintToStringParamName());

TEST_P(EveryRoom, RouteReachesTheEndByTargetsBigEnoughForAThumb) {
  Player player(GetParam(), saves);
  player.playRoute();
  EXPECT_TRUE(player.ended());
  // A finished game leaves an empty object in its store, so there is nothing to continue.
  EXPECT_EQ(saves.entries.at(player.room().table().settings.store), "{}");
  EXPECT_THAT(player.smallTargets, testing::IsEmpty());
}

TEST_P(EveryRoom, CanBeFinishedFromWhateverWasOnDiskAtAnyMoment) {
  // A set, so that moments with the same content on disk are replayed only once.
  std::set<std::map<std::string, std::string>> moments;
  Player first(GetParam(), saves);
  // Must be in place before the route is played, or no moment is collected.
  first.afterEachMoment = [&] {
    if (!first.ended()) moments.insert(saves.entries);
  };
  first.playRoute();
  // Guards the loop below, which would pass without testing anything if hardly a moment had been
  // collected.
  ASSERT_GT(moments.size(), routeOf(GetParam()).size() / 2);

  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.begin()->second);
    MemoryStorage disk;
    disk.entries = moment;
    Player player(GetParam(), disk);
    for (const RouteStep& step : routeOf(GetParam())) {
      // Looks in the raw text for the flag stored as true. A step that was saved as done must
      // still be done after loading, unless the game has ended.
      const bool wasDone = moment.begin()->second.find('"' + step.flag + "\":true") != std::string::npos;
      ASSERT_TRUE(!wasDone || player.ended() || player.room().state().isSet(step.flag)) << step.flag;
    }
    // Plays the route from its first step, although the saved game may already have many of them
    // behind it.
    player.playRoute();
    ASSERT_TRUE(player.ended());
  }
}

TEST_P(EveryRoom, CanBeFinishedAfterRandomPlay) {
  const std::vector<RouteStep> route = routeOf(GetParam());
  for (std::size_t start = 0; start < route.size(); start += 5) {
    SCOPED_TRACE("seed " + std::to_string(start));
    // The seed is the step's index, so the number in a failure's trace is enough to repeat the
    // same taps.
    std::mt19937 random(start);
    MemoryStorage disk;
    Player player(GetParam(), disk);
    // Random play starts at every fifth step of the route, so later parts of the room get their
    // share of stray taps.
    player.playRoute(route[start].flag);
    for (int taps = 0; taps < 400 && !player.ended(); ++taps) {
      // Every other tap goes to the strip, so that items get selected and used.
      const auto x = taps % 2 == 0 ? 760 : random() % 800;
      player.tap(Point{static_cast<float>(x), static_cast<float>(random() % 480)});
      // A stray tap can open the pause screen, which would swallow the taps after it, so it is
      // closed at once.
      if (player.reach("pauseBg.btn")) player.tap("pauseBg.btn");
      // Waits of 0 to 199 ms let some taps fall into the middle of a movement.
      player.wait(static_cast<int>(random() % 200));
    }
    // Lets whatever the last tap began come to rest before the route is taken up.
    player.settle();
    player.playRoute();
    ASSERT_TRUE(player.ended());
  }
}

// A missing label, child or frame throws, naming the artwork's file and line.
TEST_P(EveryRoom, ArtworkHasAllThatTheTableNamesAndEveryViewAWayOut) {
  Player player(GetParam(), saves);
  expectArtworkFits(player);
}

}  // namespace
}  // namespace brellik
