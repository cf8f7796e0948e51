#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brellik::pack {

/// The variables of one element, in front of those of whatever holds or uses it.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

  void set(const std::string& name, std::string value) { values_[name] = std::move(value); }

  /// Null when the variable is not set.
  const std::string* find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return &found->second;
    askedOutside_ = true;
    return outer_ != nullptr ? outer_->find(name) : nullptr;
  }

  /// Whether anything read through it could have come out otherwise for another user.
  bool askedOutside() const { return askedOutside_; }

 private:
  const Scope* outer_;
  std::map<std::string, std::string, std::less<>> values_;
  mutable bool askedOutside_ = false;
};

}  // namespace brellik::pack
