/*
 * Holds the functions that expressions can call, and the conversions between numbers and words
 * that they rest on. A call looks the name up in a table and checks the number of arguments before
 * it runs the work, so the work can index its arguments freely. Values are converted only when a
 * function asks, so a word that spells a number serves as one.
 */
#include "tools/pack/functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/pack/colour.h"
#include "tools/pack/errors.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

using Arguments = std::vector<Value>;

double radians(const Value& degrees) { return numberOf(degrees) * std::numbers::pi / 180; }

/// SplitMix64's scrambler: neighbouring seeds give unrelated results, and the same on every machine.
Value random(const Arguments& arguments) {
  // Seeds are rounded to steps of 1/4096, so 0.5 becomes 2048 and seeds that round to the same
  // step give the same result. The unsigned sums and products wrap round, which is well defined
  // and part of the scrambling.
  auto bits = static_cast<std::uint64_t>(std::llround(numberOf(arguments[0]) * 4096)) + 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  constexpr std::uint64_t kSteps = 1'000'000;
  // The result is a multiple of a millionth, from 0 to 0.999999, and never 1.
  return static_cast<double>((bits ^ (bits >> 31)) % kSteps) / kSteps;
}

Value pick(const Arguments& arguments) {
  // The chooser itself sits at index 0, so a choice counted from 1 is already the right index:
  // `pick(2, red, blue)` takes arguments[2], which is blue.
  return arguments[wholeNumber(textOf(arguments[0]), 1, static_cast<int>(arguments.size()) - 1)];
}

Value mix(const Value& from, const Value& to, const Value& share) {
  return colourText(mixed(parseColour(textOf(from)), parseColour(textOf(to)), numberOf(share)));
}

// Compares as numbers, while min and max hand back the chosen argument in the form it came in.
bool isLess(const Value& a, const Value& b) { return numberOf(a) < numberOf(b); }

struct Function {
  std::string_view name;
  // The exact number of arguments, or the least number if takesMore is set.
  std::size_t arguments;
  Value (*work)(const Arguments&);
  bool takesMore = false;
};

// The size must match the number of entries: a spare one would have an empty name and a null
// `work`.
constexpr std::array<Function, 11> kFunctions{{
    {"sin", 1, [](const Arguments& a) -> Value { return std::sin(radians(a[0])); }},
    {"cos", 1, [](const Arguments& a) -> Value { return std::cos(radians(a[0])); }},
    {"floor", 1, [](const Arguments& a) -> Value { return std::floor(numberOf(a[0])); }},
    {"abs", 1, [](const Arguments& a) -> Value { return std::abs(numberOf(a[0])); }},
    {"min", 2, [](const Arguments& a) { return *std::min_element(a.begin(), a.end(), isLess); }, true},
    {"max", 2, [](const Arguments& a) { return *std::max_element(a.begin(), a.end(), isLess); }, true},
    {"rand", 1, random},
    {"pick", 2, pick, true},
    {"dark", 2, [](const Arguments& a) { return mix(a[0], "#000", a[1]); }},
    {"light", 2, [](const Arguments& a) { return mix(a[0], "#fff", a[1]); }},
    {"mix", 3, [](const Arguments& a) { return mix(a[0], a[1], a[2]); }},
}};

}  // namespace

double numberOf(const Value& value) {
  if (const double* plain = std::get_if<double>(&value)) return *plain;
  if (const std::optional<double> spelt = asNumber(textOf(value))) return *spelt;
  throw Mistake(inQuotes(textOf(value)) + " is not a number");
}

std::string textOf(const Value& value) {
  const double* plain = std::get_if<double>(&value);
  return plain != nullptr ? formatted(*plain) : std::get<std::string>(value);
}

Value call(std::string_view function, const std::vector<Value>& arguments) {
  for (const Function& known : kFunctions) {
    if (known.name != function) continue;
    if (arguments.size() < known.arguments || (arguments.size() > known.arguments && !known.takesMore)) {
      throw Mistake(inQuotes(function) + " takes " + std::to_string(known.arguments) + " arguments");
    }
    return known.work(arguments);
  }
  throw Mistake("unknown function " + inQuotes(function));
}

// Kept by hand beside the table above. A new function that takes words must be added here as well,
// or this says no for all its arguments.
bool takesWord(std::string_view function, std::size_t argument) {
  if (function == "pick") return argument > 0;
  return function == "mix" ? argument < 2 : isOneOf(function, {"dark", "light"}) && argument == 0;
}

}  // namespace brellik::pack
