#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brellik::pack {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kBlanksAndCommas = " \t\r\n,";

std::string_view trimmed(std::string_view text, std::string_view edges = kBlanks);
/// The parts between any of the separators, trimmed, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = kBlanks);
/// What stands before and after the first `separator`, trimmed; the second is empty if there is none.
std::pair<std::string, std::string> cut(std::string_view text, char separator);
bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words);

bool isPattern(std::string_view word);
/// `*` in the pattern stands for any text.
bool matches(const std::string& pattern, const std::string& word);

/// Takes a number off the front of `text`, if one stands there.
std::optional<double> takeNumber(std::string_view& text);
std::optional<double> asNumber(std::string_view text);
// These three throw a Mistake.
float number(std::string_view text);
int wholeNumber(std::string_view text, int least, int most);
std::vector<float> numbers(std::string_view text, std::size_t count);

/// Plain decimals, to six places at most.
std::string formatted(double value);

}  // namespace brellik::pack
