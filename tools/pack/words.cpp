/*
 * Small text helpers for the packer: trimming, splitting, matching, and reading and writing
 * numbers. The number readers build on takeNumber; asNumber also demands that nothing but "px"
 * follows, and the strict ones turn a failure into a Mistake.
 */
#include "tools/pack/words.h"

#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/pack/errors.h"

namespace brellik::pack {

// The result points into the text given and must not outlive it.
std::string_view trimmed(std::string_view text, std::string_view edges) {
  const std::size_t first = text.find_first_not_of(edges);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(edges) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    // Without a separator, find_first_of gives npos, which the minimum turns into the end of the
    // text.
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    if (const std::string_view part = trimmed(text.substr(0, end)); !part.empty()) parts.emplace_back(part);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

std::pair<std::string, std::string> cut(std::string_view text, char separator) {
  // "a:b:c" cut at ':' gives "a" and "b:c".
  const std::size_t end = std::min(text.find(separator), text.size());
  return {std::string(trimmed(text.substr(0, end))),
          std::string(trimmed(text.substr(std::min(end + 1, text.size()))))};
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool isPattern(std::string_view word) { return word.find('*') != std::string_view::npos; }

bool matches(const std::string& pattern, const std::string& word) {
  // With no flags set, `*` also matches slashes and a leading dot.
  return fnmatch(pattern.c_str(), word.c_str(), 0) == 0;
}

std::optional<double> takeNumber(std::string_view& text) {
  // from_chars does not accept a leading plus, so it is stepped over.
  const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
  double value = 0;
  const auto result = std::from_chars(first, text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", which are refused here. On failure the text stays as it
  // was.
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(result.ptr - text.data());
  return value;
}

std::optional<double> asNumber(std::string_view text) {
  text = trimmed(text);
  const std::optional<double> value = takeNumber(text);
  // "12px" gives 12, but "12 px" and "12%" give nothing.
  return text.empty() || text == "px" ? value : std::nullopt;
}

float number(std::string_view text) {
  const std::optional<double> value = asNumber(text);
  if (!value) throw Mistake(inQuotes(text) + " is not a number");
  return static_cast<float>(*value);
}

int wholeNumber(std::string_view text, int least, int most) {
  const std::optional<double> value = asNumber(text);
  // The range, both ends included, is checked on the double, so the cast below cannot overflow.
  if (!value || *value != std::floor(*value) || *value < least || *value > most) {
    throw Mistake(inQuotes(text) + " is not a whole number from " + std::to_string(least) + " to " +
                  std::to_string(most));
  }
  return static_cast<int>(*value);
}

std::vector<float> numbers(std::string_view text, std::size_t count) {
  std::vector<float> values;
  // Each word must be one whole number, so "10-5" fails here, although step would read two.
  for (const std::string& word : split(text, kBlanksAndCommas)) values.push_back(number(word));
  if (values.size() != count) throw Mistake(inQuotes(text) + " is not " + std::to_string(count) + " numbers");
  return values;
}

std::string formatted(double value) {
  std::string text = std::to_string(value);
  // "2.500000" becomes "2.5", and "10.000000" becomes "10.", which then loses its point. The point
  // keeps the zeros of 10 from being erased.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  // A tiny negative value rounds to "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace brellik::pack
