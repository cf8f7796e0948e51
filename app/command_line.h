#pragma once

#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"

namespace brellik {

/// What every program that runs the game is told on its command line.
struct Options {
  std::optional<int> level;
  std::filesystem::path data;
  std::filesystem::path levels;
  Settings settings = defaultSettings();
};

/// An option with a value: `--name VALUE`.
struct Option {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  std::function<bool(const std::string&)> take;  ///< False when the value will not do.
};

struct Program {
  std::string_view name;
  std::string_view about;
  std::vector<Option> ownOptions;
  std::function<void(const Options&)> run;
};

/// The body of a main function: answers --help, or reads the options and runs the program. A wrong argument
/// or an exception becomes one line on stderr and a status that is not 0.
int runProgram(const Program& program, std::span<char*> arguments);

/// The number that is the whole text.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace brellik
