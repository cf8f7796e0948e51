#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/session.h"

namespace brellik {

/// Plays the real shell by real presses. Its levels are stand-ins that do what the test tells them.
class ShellTest : public testing::Test {
 protected:
  using Json = nlohmann::json;
  static constexpr int kToday = 5;

  ShellTest();
  ~ShellTest() override;

  /// Replaces the shell's store.
  void store(const Json& values) { storage.entries["room1"] = values.dump(); }
  Json stored() { return Json::parse(storage.entries.at("room1")); }

  /// Starts the game, or restarts it on the same storage, and leaves it on the intro.
  void launch(int day = kToday, const Json& settings = Json::object());
  /// The same, and goes on to level select.
  void start(int day = kToday, const Json& settings = Json::object());
  /// Opens a level from level select and leaves its title page.
  void enterLevel(int level);
  void finishLevel();
  /// Lets the level do something, as a step of its own.
  void inLevel(const std::function<void(Clip& gameMc, LevelHost& host)>& action);

  /// Paths are those of `drive`, so they lead into adverts and dialogs too.
  std::optional<ClipOnShow> shown(std::string_view path);
  bool reachable(std::string_view path) { return shown(path) && shown(path)->at; }
  void tap(std::string_view path);
  std::string text(std::string_view path) { return shown(path).value().text.value(); }
  int frame(std::string_view path) { return shown(path).value().frame; }
  /// The balance on show, which must be the saved one too.
  int coins();
  std::size_t musicPlaying() { return game->audio().playing("bgSound").size(); }
  static std::string slot(int level) { return "comm.commonlevel.S" + std::to_string(level); }

  std::filesystem::path levels;
  MemoryStorage storage;
  std::uint32_t seed = 1;
  int removals = 0;  ///< Calls of `removel`.
  std::optional<Session> game;

 private:
  LevelHost* host_ = nullptr;
};

}  // namespace brellik
