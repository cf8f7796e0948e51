/*
 * Works out the variables and attributes of an XML element before it becomes a Node. Values go
 * through substitute with the current Scope, and the functions that declare variables set them one
 * at a time, so a later declaration can build on an earlier one.
 */
#include "tools/pack/variables.h"

#include "tools/pack/expression.h"
#include "tools/pack/vocabulary.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

constexpr int kMostCopies = 10'000;

std::vector<std::pair<std::string, std::string>> declarationsOf(pugi::xml_node element,
                                                                const char* attribute) {
  std::vector<std::pair<std::string, std::string>> declarations;
  // An absent attribute reads as empty text and gives no declarations. Only the first colon
  // separates, so a value may hold more of them.
  for (const std::string& part : split(element.attribute(attribute).value(), ";")) {
    if (part.find(':') == std::string::npos) throw Mistake(inQuotes(part) + " is not \"name: value\"");
    declarations.push_back(cut(part, ':'));
  }
  return declarations;
}

std::optional<std::string> read(pugi::xml_node element, const char* name, const Scope& scope) {
  const pugi::xml_attribute attribute = element.attribute(name);
  // In pugixml, empty() means that the attribute is absent; one that is present with no text still
  // yields an empty string.
  return attribute.empty() ? std::nullopt : std::optional(substitute(attribute.value(), scope));
}

// The word "a,b" under the name "v" sets v to "a,b", v1 to "a" and v2 to "b".
void setWord(Scope& scope, const std::string& name, const std::string& word) {
  scope.set(name, word);
  int index = 0;
  for (const std::string& part : split(word, ",")) scope.set(name + std::to_string(++index), part);
}

}  // namespace

void applyDefaults(pugi::xml_node element, Scope& scope) {
  for (const auto& [dashed, value] : declarationsOf(element, "data-defaults")) {
    // Both "--size" and "size" declare the variable "size".
    const std::string name(trimmed(dashed, "-"));
    if (scope.find(name) == nullptr) scope.set(name, substitute(value, scope));
  }
}

bool repeats(pugi::xml_node element) {
  return !element.attribute("data-repeat").empty() || !element.attribute("data-each").empty();
}

std::vector<Scope> copiesOf(pugi::xml_node element, const Scope& outer) {
  if (!repeats(element)) return {Scope(&outer)};
  const std::optional<std::string> times = read(element, "data-repeat", outer);
  const std::optional<std::string> each = read(element, "data-each", outer);
  if (times && each) throw Mistake("data-repeat and data-each do not go together");
  const std::vector<std::string> words = split(each.value_or(""));
  const int count = times ? wholeNumber(*times, 0, kMostCopies) : static_cast<int>(words.size());
  const std::optional<std::string> columnsText = read(element, "data-columns", outer);
  // Without data-columns, a repeat stays in one row, because its count cannot exceed kMostCopies.
  const int columns = columnsText ? wholeNumber(*columnsText, 1, kMostCopies) : kMostCopies;
  // Taken as written, without filling in variables.
  const std::string as = element.attribute("data-as").value();
  // A repeat with a name of its own hides nothing of the one round it, unless it asks for columns.
  const bool setsCell = as.empty() || columnsText || outer.find("col") == nullptr;

  std::vector<Scope> copies;
  for (int index = 0; index < count; ++index) {
    // The reference holds for this pass only, as the next emplace_back may move the scopes.
    Scope& copy = copies.emplace_back(&outer);
    // The number starts at 1 but col and row at 0: with 3 columns the fifth copy has n = 5, col =
    // 1 and row = 1.
    copy.set(as.empty() ? "n" : as, std::to_string(index + 1));
    if (each) setWord(copy, as + "v", words[index]);
    if (setsCell) {
      copy.set("col", std::to_string(index % columns));
      copy.set("row", std::to_string(index / columns));
    }
  }
  return copies;
}

void applyStyle(pugi::xml_node element, Scope& scope) {
  for (const auto& [name, value] : declarationsOf(element, "style")) {
    // Replaces a value already set in this scope, unlike applyDefaults.
    if (name.starts_with("--")) scope.set(name.substr(2), substitute(value, scope));
  }
}

bool isWanted(pugi::xml_node element, const Scope& scope) {
  const std::optional<std::string> condition = read(element, "data-if", scope);
  // No data-if means yes; blank text or a zero, even "0px", means no. A word that is not a number
  // means yes, since an empty optional differs from 0.0.
  return !condition || (!trimmed(*condition).empty() && asNumber(*condition) != 0.0);
}

Attributes attributesOf(pugi::xml_node element, const Scope& scope) {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string name = attribute.name();
    // pugixml keeps repeated attributes and finds the first by name, so a mismatch means that this
    // is a later one.
    if (element.attribute(name.c_str()) != attribute) throw Mistake(name + " is given twice");
    if (!isSpent(name))
      attributes[name == "xlink:href" ? "href" : name] = substitute(attribute.value(), scope);
  }
  for (const auto& [name, value] : declarationsOf(element, "style")) {
    // Runs after the attributes so that the style wins. Names with a leading dash are left out;
    // applyStyle takes those with two.
    if (!name.starts_with('-')) attributes[name] = substitute(value, scope);
  }
  return attributes;
}

}  // namespace brellik::pack
