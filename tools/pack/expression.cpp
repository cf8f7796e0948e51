/*
 * Fills in the {expressions} and var() references in a text and copies the rest as it stands.
 * substitute finds the next one, takeBracket cuts it out, and calculate or variable gives its
 * value, calling substitute again for what is nested. In Calculator, sum calls product, product
 * calls factor and factor calls named, each taking what it reads from the front of rest_, which is
 * how multiplication binds tighter than addition. A value may be text, and only arithmetic insists
 * on a number.
 */
#include "tools/pack/expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/pack/errors.h"
#include "tools/pack/functions.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

// The cast is needed because isalnum is undefined for negative values, which a plain char can
// have.
bool isNamePart(char character) {
  return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

/// Works out one expression by recursive descent.
class Calculator {
 public:
  // Keeps only a view, so the text must outlive the calculator.
  Calculator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  Value result() {
    Value value = sum();
    // Leftovers are refused, so "2 3" is a mistake and not 2.
    if (!trimmed(rest_).empty()) throw Mistake("unexpected " + inQuotes(trimmed(rest_)));
    return value;
  }

 private:
  bool take(char sign) {
    // White space goes even when the sign is not there, so what is tried next starts at a real
    // character.
    rest_ = trimmed(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void close() {
    if (!take(')')) throw Mistake("a bracket is not closed");
  }

  /// The name that comes next, which is not taken.
  std::string_view peekName(bool withHyphens) {
    rest_ = trimmed(rest_);
    std::size_t end = rest_.starts_with('#') ? 1 : 0;
    while (end < rest_.size() && (isNamePart(rest_[end]) || (withHyphens && end > 0 && rest_[end] == '-')))
      ++end;
    return rest_.substr(0, end);
  }

  // The loop works from the left: 10 - 4 - 3 is 3, not 9. Without an operator the value is
  // returned unconverted, so text passes through.
  Value sum() {
    Value value = product();
    while (true) {
      if (take('+')) {
        value = numberOf(value) + numberOf(product());
      } else if (take('-')) {
        value = numberOf(value) - numberOf(product());
      } else {
        return value;
      }
    }
  }

  Value product() {
    Value value = factor();
    while (true) {
      if (take('*')) {
        value = numberOf(value) * numberOf(factor());
      } else if (take('/')) {
        value = numberOf(value) / divisor();
      } else if (take('%')) {
        // Never negative, so that counting backwards round a dial works.
        const double by = divisor();
        // For -1 % 12 the floor is -1, so the result is -1 + 12 = 11.
        value = numberOf(value) - by * std::floor(numberOf(value) / by);
      } else {
        return value;
      }
    }
  }

  double divisor() {
    const double value = numberOf(factor());
    if (value == 0) throw Mistake("division by zero");
    return value;
  }

  Value factor() {
    // The sign belongs to the next factor alone, so -2 * 3 is (-2) * 3.
    if (take('-')) return -numberOf(factor());
    if (take('(')) {
      Value value = sum();
      close();
      return value;
    }
    if (const std::optional<double> value = takeNumber(rest_)) return *value;
    return named();
  }

  // If only leg and width are known, "leg" is taken here and "-width" is left for sum. A name
  // before a bracket is a call even if a variable has that name, and one that starts with # stands
  // for itself as text.
  Value named() {
    // "leg-width" is one variable if there is such a one, and otherwise a subtraction.
    const std::string_view name = peekName(scope_.find(peekName(true)) != nullptr);
    if (name.empty()) throw Mistake("a value is missing");
    rest_.remove_prefix(name.size());
    if (name.starts_with('#')) return std::string(name);
    if (take('(')) return call(name, argumentsOf(name));
    if (const std::string* value = scope_.find(name)) return *value;
    throw Mistake("unknown variable " + inQuotes(name));
  }

  // Reads at least one argument, so empty brackets end in "a value is missing".
  std::vector<Value> argumentsOf(std::string_view function) {
    std::vector<Value> arguments;
    do {
      arguments.push_back(takesWord(function, arguments.size()) ? wordOrSum() : sum());
    } while (take(','));
    close();
    return arguments;
  }

  // Decides between a word such as ease-in and a calculation. It is a word if a comma or bracket
  // follows, no variable has that name and the part before the hyphen is not numeric. With size at
  // 5, "size-2" is thus 3, not a word.
  Value wordOrSum() {
    const std::string_view word = peekName(true);
    const std::string_view after = trimmed(rest_.substr(word.size()));
    const std::string* head = scope_.find(peekName(false));
    const bool calculates =
        head != nullptr ? asNumber(*head).has_value() : asNumber(peekName(false)).has_value();
    const bool alone = !word.empty() && (after.starts_with(',') || after.starts_with(')'));
    if (!alone || calculates || scope_.find(word) != nullptr) return sum();
    rest_ = after;
    return std::string(word);
  }

  std::string_view rest_;
  const Scope& scope_;
};

/// Takes the bracket that `text` starts with, up to its partner, and gives what lies between.
std::string_view takeBracket(std::string_view& text, char closing) {
  // Counts nested brackets of the same kind. "{a{b}c}d" gives "a{b}c" and leaves "d" in text.
  int depth = 0;
  for (std::size_t end = 0; end < text.size(); ++end) {
    if (text[end] == text.front()) ++depth;
    if (text[end] != closing || --depth > 0) continue;
    const std::string_view inside = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    return inside;
  }
  throw Mistake(inQuotes(text) + " is not closed");
}

std::string calculate(std::string_view expression, const Scope& scope) {
  // Nested references are replaced first: with n at 3, "var(--n) * 2" is calculated as "3 * 2".
  // This stands outside the try, so a mistake in a nested expression is reported with that one
  // alone.
  const std::string plain = substitute(expression, scope);
  try {
    return textOf(Calculator(plain, scope).result());
  } catch (const Mistake& mistake) {
    throw Mistake(mistake.what() + (" in {" + std::string(expression) + "}"));
  }
}

std::string variable(std::string_view reference, const Scope& scope) {
  const auto [dashed, fallback] = cut(reference, ',');
  const std::string_view name = trimmed(dashed, "-");
  if (const std::string* value = scope.find(name)) return *value;
  // Looks for the comma, not for a fallback with content, so "var(--x,)" gives empty text when x
  // is unknown. The fallback is worked out only when it is needed.
  if (reference.find(',') == std::string_view::npos) throw Mistake("unknown variable " + inQuotes(name));
  return substitute(fallback, scope);
}

}  // namespace

std::string substitute(std::string_view text, const Scope& scope) {
  constexpr std::string_view kVar = "var(";
  std::string result;
  while (!text.empty()) {
    // npos is the largest size, so the minimum is whichever comes first, or the end if neither is
    // found.
    const std::size_t next = std::min({text.find('{'), text.find(kVar), text.size()});
    result += text.substr(0, next);
    text.remove_prefix(next);
    if (text.starts_with('{')) {
      // Values go into the result and not back into the text, so braces in a value are not
      // expanded by this loop.
      result += calculate(takeBracket(text, '}'), scope);
    } else if (!text.empty()) {
      // Leaves the opening bracket, which takeBracket expects in front.
      text.remove_prefix(kVar.size() - 1);
      result += variable(takeBracket(text, ')'), scope);
    }
  }
  return result;
}

}  // namespace brellik::pack
