/*
 * Runs the built game and its drive program as separate processes and judges them by exit status,
 * output and errors. Drive reads commands from its input and answers in JSON, one line each. A
 * test often runs it once to learn where a clip can be tapped and again to tap there. Saved games
 * stay in the test's folder, so one run can affect the next.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/disk/folder_files.h"
#include "platform/painter/png.h"
#include "tests/platform/temp_folder.h"

namespace brellik {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs the real programs in a folder of their own.
class Programs : public testing::Test {
 protected:
  /// Returns the exit status.
  int run(const std::string& program, const std::string& arguments, const std::string& input = "",
          const std::string& environment = "SDL_VIDEODRIVER=dummy") {
    // The programs read their input from a file, and their output and errors go to files that each
    // run overwrites.
    folder.write("in", input);
    const std::string command =
        "cd '" + folder.path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " +
        "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=none " + environment + " timeout 60 '" BRELLIK_PROGRAMS_DIR "/" +
        program + "' --data saves --levels '" BRELLIK_LEVELS_DIR "' " + arguments + " <in >out 2>err";
    const int status = std::system(command.c_str());
    return WEXITSTATUS(status);
  }

  std::vector<std::string> linesOf(const std::string& file) const {
    std::istringstream text(folder.read(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  /// The answers of level 10 to a list of commands.
  Json drive(const std::string& commands) {
    // The seed and date are fixed, so that places learnt in one run still hold in the next.
    EXPECT_EQ(run("drive", "--level 10 --seed 1 --date 2024-02-29", commands), 0) << folder.read("err");
    Json answers = Json::array();
    for (const std::string& line : linesOf("out")) answers.push_back(Json::parse(line));
    return answers;
  }

  TempFolder folder;
};

/// Null when it is not on show.
Json clipIn(const Json& state, const std::string& path) {
  for (const Json& clip : state.at("room")) {
    if (clip.at("path") == path) return clip;
  }
  return nullptr;
}

std::string tapOn(const Json& state, const std::string& path) {
  // A clip that is not on show, or has no point to press, makes this throw, so no tap is sent to a
  // wrong place.
  const Json at = clipIn(state, path).at("at");
  return "tap " + at.at(0).dump() + " " + at.at(1).dump() + "\nwait 2000\n";
}

TEST_F(Programs, DriveShowsContinueOnlyOverASavedGameAndPlayClearsIt) {
  const Json title = drive("wait 2000\nstate\n").back();
  EXPECT_EQ(title["page"], nullptr);
  EXPECT_EQ(title["view"], "start");
  EXPECT_EQ(title["locked"], false);
  EXPECT_EQ(title["shell"], Json::array());
  EXPECT_EQ(clipIn(title, "btnContinue"), nullptr);

  // Commands are replayed from the start in each run, as only the saved game carries over.
  const std::string play = "wait 2000\n" + tapOn(title, "btnPlay");
  const Json room = drive(play + "state\n").back();
  EXPECT_EQ(room["view"], "main1");
  // Leaves a saved game at zoom1 for the runs below.
  EXPECT_EQ(drive(play + tapOn(room, "zoom1") + "state\n").back()["view"], "zoom1");

  const Json again = drive("wait 2000\nstate\n").back();
  EXPECT_EQ(drive("wait 2000\n" + tapOn(again, "btnContinue") + "state\n").back()["view"], "zoom1");
  // A saved game exists at this point, so main1 shows that Play starts anew and does not resume.
  EXPECT_EQ(drive(play + "state\n").back()["view"], "main1");
}

TEST_F(Programs, DriveTellsOfEachSoundAndLinkOnce) {
  const std::string play = "wait 2000\n" + tapOn(drive("wait 2000\nstate\n").back(), "btnPlay");
  const Json room = drive(play + "state\n").back();
  const Json answers = drive(play + tapOn(room, "commentMc") + tapOn(room, "pausebtn") + "state\nstate\n");
  // Both final commands are state: the first reports what happened before it, and the second must
  // find the lists emptied.
  const Json& first = answers[answers.size() - 2];
  EXPECT_THAT(first["links"].get<std::vector<std::string>>(), ElementsAre(HasSubstr("room-brellik-10")));
  EXPECT_EQ(first["sounds"], Json::array({"but1"}));
  EXPECT_EQ(answers.back()["links"], Json::array());
  EXPECT_EQ(answers.back()["sounds"], Json::array());
}

TEST_F(Programs, DriveAnswersEveryLineOnceAndEndsWhenTheGameQuits) {
  // These cover a blank line, unknown words, too few or too many arguments, numbers out of range,
  // bytes that are not valid text and a file that cannot be written. The answer to each must still
  // parse as JSON.
  const std::vector<std::string> bad{
      "",          "jump",      "tap 1",    "tap 1 2 3",    "tap x 2",          "move nan 2", "wait -1",
      "wait 1e99", "state now", "\xff\xfe", "shot a.png 0", "shot no/such.png", "shot"};
  std::string commands;
  for (const std::string& line : bad) commands += line + "\n";
  // A line ending with a carriage return and a point off the stage are both accepted.
  const Json answers =
      drive(commands + "press 1.5 -2\r\nrelease 900 2\ndeactivate\nactivate\nshot a.png 0.5\nback\nstate\n");
  // Seven commands follow the bad ones but only six are answered: back ends the game, so the last
  // state gets nothing.
  ASSERT_EQ(answers.size(), bad.size() + 6);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].contains("error"), i < bad.size()) << i << answers[i];
  }
  const Bitmap shot = readPng(folder.path() / "a.png");
  // Half of the stage's 800 by 480.
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(400, 240));
  // Some pixel must differ from the first, which a blank picture would fail.
  EXPECT_THAT(shot.pixels, testing::Contains(testing::Ne(shot.pixels.at(0))));
}

TEST_F(Programs, WhatStopsTheGameGetsOneClearLineAndAFailingStatus) {
  Bytes package = readFile(BRELLIK_LEVELS_DIR "/Room-Brellik-10.pack").value_or(Bytes());
  // The whole file for level 10 is stored under the name of level 11, and must be refused for its
  // contents. This has to happen before the package is cut in half for the other case.
  folder.write("Room-Brellik-11.pack", package);
  package.resize(package.size() / 2);
  folder.write("Room-Brellik-10.pack", package);
  folder.write("typo.json", std::string(R"({"sight_url": ""})"));
  const std::vector<std::pair<std::string, std::string>> cases{
      {"--level 6", "Room-Brellik-6.pack: it is missing"},
      {"--level 10 --levels .", "cut short or damaged"},
      {"--level 11 --levels .", "level 11"},
      {"--levels nowhere", "missing"},
      {"--settings typo.json", "sight_url"},
      {"--settings nowhere.json", "nowhere.json"},
      {"--level ten", "\"ten\""},
      {"--level", "--level needs N"},
      {"--date 2023-02-29", "--date"},
  };
  for (const char* program : {"brellik", "drive"}) {
    for (const auto& [arguments, complaint] : cases) {
      SCOPED_TRACE(program + (" " + arguments));
      EXPECT_NE(run(program, arguments), 0);
      // One line of complaint and no output at all, whichever of the two programs is asked.
      EXPECT_THAT(linesOf("err"), ElementsAre(HasSubstr(complaint)));
      EXPECT_THAT(linesOf("out"), IsEmpty());
    }
    EXPECT_EQ(run(program, "--help"), 0);
    EXPECT_THAT(folder.read("out"), HasSubstr("--settings FILE"));
  }
  // Looking for a display makes the system's libraries leak, which is not ours to mend.
  EXPECT_NE(run("brellik", "--level 10", "", "ASAN_OPTIONS=detect_leaks=0"), 0);
  // The environment given here replaces the default that chooses the dummy driver, and run has
  // removed the display variables, so the game finds nothing to open.
  EXPECT_THAT(linesOf("err"), ElementsAre(HasSubstr("no display")));
}

}  // namespace
}  // namespace brellik
