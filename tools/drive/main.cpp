/*
 * Reads commands from standard input, passes each to a Driver and writes its answer to standard
 * output, while the session's reports go to standard error so that they never mix with the JSON.
 * The options are read first and fill the day and seed, then run builds the storage and session
 * and serves them. Serving ends with the input or when the session's system has quit.
 */
#include <chrono>
#include <iostream>
#include <random>
#include <utility>

#include "app/command_line.h"
#include "platform/disk/file_storage.h"
#include "platform/services/calendar.h"
#include "tools/drive/driver.h"

namespace brellik {
namespace {

constexpr std::string_view kAbout =
    "Runs Room Brellik without a window, on a clock that moves only on `wait`. Reads one command a line\n"
    "and answers each with one line of JSON:\n\n"
    "  tap X Y, press X Y, release X Y, move X Y   the pointer, on the stage of 800 x 480\n"
    "  wait MS                                     lets time pass\n"
    "  back, deactivate, activate                  the back key; to the background; to the foreground\n"
    "  shot FILE [SCALE]                           writes the stage to a PNG\n"
    "  state                                       page, view, named objects, new sounds and links";

/// The day of a date written YYYY-MM-DD, if there is such a date.
std::optional<int> dayOf(std::string_view date) {
  // The fixed length and hyphens make the substr positions below valid.
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  const auto field = [&](int at, int digits) { return parseNumber<unsigned>(date.substr(at, digits)); };
  const std::optional<unsigned> year = field(0, 4);
  // A field that does not parse becomes 0, which is no month or day, so ok() refuses it. Year 0
  // does exist in chrono, so the year is tested by itself. 2023-02-29 fails and 2024-02-29 gives
  // 29.
  const std::chrono::month month(field(5, 2).value_or(0));
  const unsigned day = field(8, 2).value_or(0);
  if (!year || !(std::chrono::year(static_cast<int>(*year)) / month / std::chrono::day(day)).ok())
    return std::nullopt;
  return day;
}

void serve(Session& session) {
  Driver driver(session);
  const auto passOnReports = [&] {
    for (const std::string& report : std::exchange(session.system().reports, {})) {
      std::cerr << "drive: " << report << '\n';
    }
  };
  // Reports from building the session go out before the first command is read.
  passOnReports();
  // Quitting is tested before reading, so the loop does not wait for another line after the
  // command that quit.
  for (std::string line; !session.system().hasQuit && std::getline(std::cin, line);) {
    const std::string answer = driver.answer(line);
    passOnReports();
    // The flush matters: a caller on a pipe may wait for this answer before it sends more.
    std::cout << answer << std::endl;
    // Comes after the answer, so the caller still gets a reply to the command during which the
    // game failed.
    session.game().throwIfFailed();
  }
}

int drive(std::span<char*> arguments) {
  std::optional<int> day;
  std::optional<std::uint32_t> seed;
  // Each function stores its value in a local above and returns false for one it cannot read. run
  // sees the results because it captures the same locals.
  const std::vector<Option> ownOptions{
      {"--date", "YYYY-MM-DD", "play on that day, not today",
       [&](const std::string& value) { return (day = dayOf(value)).has_value(); }},
      {"--seed", "N", "make chance repeatable",
       [&](const std::string& value) { return (seed = parseNumber<std::uint32_t>(value)).has_value(); }},
  };
  const auto run = [&](const Options& options) {
    FileStorage storage(options.data);
    // Declared before the session, which is given a pointer to it, and so destroyed after it.
    Session session(
        options.level,
        {options.levels, &storage, day.value_or(localDayOfMonth()), seed.value_or(std::random_device()())},
        options.settings);
    serve(session);
  };
  return runProgram({"drive", kAbout, ownOptions, run}, arguments);
}

}  // namespace
}  // namespace brellik

int main(int argc, char** argv) { return brellik::drive({argv, argv + argc}); }
