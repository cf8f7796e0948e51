/*
 * Builds the player a room's tests act on, dropping the previous one first, and seeds the saves:
 * resume writes the room's own store, hosted the shell's.
 */
#include "tests/rooms/room_test.h"

namespace brellik {

Player& RoomTest::resume(const std::string& members, bool inShell) {
  saves.entries[store_] = R"({"saved":"saved",)" + members + "}";
  return inShell ? hosted() : reload();
}

Player& RoomTest::reload() {
  player_.reset();  // One game at a time on the saves, as on a device.
  player_ = std::make_unique<Player>(level_, saves);
  return *player_;
}

Player& RoomTest::hosted() {
  // An existing shell store is kept, so earned coins survive another opening.
  if (!saves.entries.contains("room1")) {
    saves.entries["room1"] = nlohmann::json{{"Index", level_}, {"mycoinvar", 1}, {"coinPoint", 0}}.dump();
  }
  player_.reset();
  player_ = std::make_unique<Player>(level_, saves, Player::Hosted{});
  return *player_;
}

void RoomTest::turn(const std::string& lock, const std::vector<int>& frames) {
  for (std::size_t n = 0; n < frames.size(); ++n) {
    // Parts start on frame 1, so frame 5 takes four taps and frame 1 none.
    for (int taps = 1; taps < frames[n]; ++taps) player_->tap(lock + ".a" + std::to_string(n + 1));
  }
}

}  // namespace brellik
