#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace brellik {

struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The game's addresses, identifiers and switches, from JSON that may have comments.
class Settings {
 public:
  /// The defaults fix which settings there are, and their types.
  explicit Settings(std::string_view defaults);

  /// Takes over the values of a player's file. Throws SettingsError for bad JSON, an unknown key or a wrong
  /// type.
  void apply(std::string_view json);

  const std::string& text(const std::string& key) const { return std::get<std::string>(values_.at(key)); }
  bool flag(const std::string& key) const { return std::get<bool>(values_.at(key)); }

  using Values = std::map<std::string, std::variant<bool, std::string>>;

 private:
  Values values_;
};

}  // namespace brellik
