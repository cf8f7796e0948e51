#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "tests/rooms/player.h"

namespace brellik {

/// What a room's own tests share: the saves, and a player on them in the room by itself or inside the shell.
class RoomTest : public testing::Test {
 protected:
  RoomTest(int level, std::string store) : level_(level), store_(std::move(store)) {}

  /// Continues a game saved with these JSON members.
  Player& resume(const std::string& members, bool inShell = false);
  /// Continues the game as it was left, by itself.
  Player& reload();
  /// Opens the room inside the shell as its highest open level; the shell starts with no coins.
  Player& hosted();

  Player& player() { return *player_; }
  bool isSet(const std::string& flag) { return player_->room().state().isSet(flag); }
  int held(ObjectId item) { return player_->room().inventory().count(item); }
  nlohmann::json stored(const std::string& name) const {
    return nlohmann::json::parse(saves.entries.at(name));
  }
  /// The room's own store.
  nlohmann::json stored() const { return stored(store_); }
  int coins() const { return stored("room1")["coinPoint"]; }
  /// Turns each part `a1`, `a2`, ... of a lock on from frame 1 to its frame.
  void turn(const std::string& lock, const std::vector<int>& frames);

  MemoryStorage saves;

 private:
  int level_;
  std::string store_;
  std::unique_ptr<Player> player_;
};

}  // namespace brellik
