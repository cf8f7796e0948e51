#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brellik::pack {

/// What an expression works on: a number, or a word such as a colour.
using Value = std::variant<double, std::string>;

/// Throws a Mistake for a word that spells no number.
double numberOf(const Value& value);
std::string textOf(const Value& value);

/// Calls one of the functions that braces know.
Value call(std::string_view function, const std::vector<Value>& arguments);
/// Whether a bare word may stand for itself at this place among the function's arguments.
bool takesWord(std::string_view function, std::size_t argument);

}  // namespace brellik::pack
