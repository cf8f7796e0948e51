/*
 * Splits a line at white space and lets the first word choose what is done to the session or its
 * platform. answer wraps carryOut, which hands longer commands to wait and shot. Bad input is
 * reported by throwing, and answer turns the exception into an error reply, so the caller can go
 * on with the next line. Commands that only act reply with an empty object.
 */
#include "tools/drive/driver.h"

#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/command_line.h"
#include "platform/painter/png.h"

namespace brellik {
namespace {

using Json = nlohmann::ordered_json;

void require(bool condition, const std::string& problem) {
  if (!condition) throw std::invalid_argument(problem);
}

/// The number that is the word at `index`, if it is in the range.
template <typename Number>
Number numberIn(const std::vector<std::string>& words, std::size_t index, Number least, Number most,
                const std::string& usage) {
  // A missing word is treated like one that is not a number. A NaN would fail both comparisons
  // below and be refused too.
  const std::optional<Number> number =
      index < words.size() ? parseNumber<Number>(words[index]) : std::nullopt;
  if (number && *number >= least && *number <= most) return *number;
  throw std::invalid_argument(usage);
}

// Reads words[0] for the usage text, so there must be a command word. Exactly two numbers must
// follow it: "tap 10 20 30" is refused.
Point pointIn(const std::vector<std::string>& words) {
  constexpr float kFar = 1e6;
  const std::string usage = "usage: " + words[0] + " X Y";
  require(words.size() == 3, usage);
  return {numberIn(words, 1, -kFar, kFar, usage), numberIn(words, 2, -kFar, kFar, usage)};
}

// Null keeps the key in the reply when there is no text.
Json orNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

Json toJson(const std::vector<ClipOnShow>& clips) {
  Json list = Json::array();
  for (const ClipOnShow& clip : clips) {
    // The edges are rounded and the size is taken from them, so boxes that touch still touch after
    // rounding. Edges at 10.4 and 15.6 give 10 and a width of 6, where rounding the width of 5.2
    // would give 5.
    const long left = std::lround(clip.box.x);
    const long top = std::lround(clip.box.y);
    list.push_back({
        {"path", clip.path},
        {"frame", clip.frame},
        {"frames", clip.frames},
        {"box", {left, top, std::lround(clip.box.right()) - left, std::lround(clip.box.bottom()) - top}},
        {"at", clip.at ? Json{std::lround(clip.at->x), std::lround(clip.at->y)} : Json()},
    });
    // Unlike "at", which turns null, this key is left out when there is no text.
    if (clip.text) list.back()["text"] = *clip.text;
  }
  return list;
}

}  // namespace

std::string Driver::answer(const std::string& line) {
  std::istringstream stream(line);
  Json reply;
  try {
    // A blank line gives no words, which carryOut refuses before it reads words[0].
    reply = carryOut({std::istream_iterator<std::string>(stream), {}});
  } catch (const std::exception& problem) {
    reply = {{"error", problem.what()}};
  }
  // An error may quote input that is not UTF-8.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::carryOut(const Words& words) {
  require(!words.empty(), "no command");
  const std::string& command = words[0];
  // Compares the name and also refuses extra words, but only once the name fits, so other commands
  // pass on to the next test.
  const auto isBare = [&](const char* name) {
    if (command == name) require(words.size() == 1, "usage: " + command);
    return command == name;
  };
  Platform& platform = session_.platform();
  if (isBare("state")) return state();
  if (command == "tap") {
    session_.tap(pointIn(words));
  } else if (command == "press") {
    platform.pointerDown(pointIn(words));
  } else if (command == "release") {
    platform.pointerUp(pointIn(words));
  } else if (command == "move") {
    platform.pointerMove(pointIn(words));
  } else if (command == "wait") {
    wait(words);
  } else if (command == "shot") {
    shot(words);
  } else if (isBare("back")) {
    platform.backKey();
  } else if (isBare("deactivate")) {
    platform.deactivate();
  } else if (isBare("activate")) {
    platform.activate();
  } else {
    throw std::invalid_argument("unknown command \"" + command + "\"");
  }
  // A default Json would be written as null, not as {}.
  return Json::object();
}

// Not a pure read: sounds and links are moved out and empty lists left behind, so a second call in
// a row gives only what is new since the first.
Json Driver::state() {
  return {
      {"page", orNull(session_.page())},
      {"view", orNull(session_.view())},
      {"locked", session_.locked()},
      {"room", toJson(session_.roomClips())},
      {"shell", toJson(session_.shellClips())},
      {"sounds", std::exchange(session_.audio().started, {})},
      {"links", std::exchange(session_.system().links, {})},
  };
}

void Driver::wait(const Words& words) {
  constexpr double kOneDay = 24 * 60 * 60 * 1000;
  const std::string usage = "usage: wait MS, up to a day";
  require(words.size() == 2, usage);
  // Fractions are accepted and rounded, so 16.6 waits 17. The longest wait, 86,400,000, fits an
  // int.
  session_.wait(static_cast<int>(std::lround(numberIn(words, 1, 0.0, kOneDay, usage))));
}

void Driver::shot(const Words& words) {
  const std::string usage = "usage: shot FILE [SCALE], with a scale from 0.01 to 8";
  require(words.size() == 2 || words.size() == 3, usage);
  const float scale = words.size() == 3 ? numberIn(words, 2, 0.01F, 8.F, usage) : 1;
  // Even the smallest scale leaves something to paint: 800 x 480 at 0.01 becomes 8 x 5, as 4.8
  // rounds up. At 8 it is 6400 x 3840.
  const auto scaled = [scale](float length) { return static_cast<int>(std::lround(length * scale)); };
  painter_.paint(session_.platform().drawList(), scaled(kStageWidth), scaled(kStageHeight));
  require(writePng(painter_.canvas(), words[1]), "cannot write " + words[1]);
}

}  // namespace brellik
