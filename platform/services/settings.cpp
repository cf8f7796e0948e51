/*
 * Reads flat JSON objects into a table of settings, first for the defaults and then for each text
 * laid over them. Both go through the same parser, so both may hold only booleans and strings.
 * Later texts replace values but cannot add a key or change a type.
 */
#include "platform/services/settings.h"

#include <nlohmann/json.hpp>

namespace brellik {
namespace {

Settings::Values parse(std::string_view text) {
  const auto json =
      nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  // With exceptions off, a syntax error yields a discarded value, which is not an object and so is
  // rejected here too.
  if (!json.is_object()) throw SettingsError("it is not a JSON object");
  Settings::Values values;
  for (const auto& entry : json.items()) {
    if (entry.value().is_boolean()) {
      values[entry.key()] = entry.value().get<bool>();
    } else if (entry.value().is_string()) {
      values[entry.key()] = entry.value().get<std::string>();
    } else {
      throw SettingsError("\"" + entry.key() + "\" is neither a text nor true or false");
    }
  }
  return values;
}

}  // namespace

Settings::Settings(std::string_view defaults) : values_(parse(defaults)) {}

void Settings::apply(std::string_view json) {
  // The whole text is parsed first, so bad JSON throws before any setting has changed.
  for (const auto& [key, value] : parse(json)) {
    const auto known = values_.find(key);
    if (known == values_.end()) throw SettingsError("there is no setting \"" + key + "\"");
    if (known->second.index() != value.index()) {
      const bool isFlag = std::holds_alternative<bool>(known->second);
      throw SettingsError("\"" + key + "\" must be " + (isFlag ? "true or false" : "a text"));
    }
    known->second = value;
  }
}

}  // namespace brellik
