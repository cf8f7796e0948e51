#pragma once

#include <map>
#include <utility>

#include "platform/device.h"

namespace brellik {

/// A storage that a test can fill, read and break. Hand the same one to a second run to play a restart.
class MemoryStorage final : public Storage {
 public:
  std::map<std::string, std::string> entries;
  /// How many more writes succeed: 0 is a full disk, none is no limit.
  std::optional<int> writesLeft;
  int writesDone = 0;

  std::optional<std::string> read(const std::string& name) override {
    const auto found = entries.find(name);
    return found != entries.end() ? std::optional(found->second) : std::nullopt;
  }

  bool write(const std::string& name, const std::string& text) override {
    if (writesLeft == 0) return false;
    if (writesLeft) --*writesLeft;
    ++writesDone;
    entries[name] = text;
    return true;
  }

  void remove(const std::string& name) override { entries.erase(name); }

  std::optional<std::string> setAside(const std::string& name) override {
    if (writesLeft == 0 || !entries.contains(name)) return std::nullopt;
    for (int number = 1;; ++number) {
      std::string kept = name + ".damaged-" + std::to_string(number);
      if (!entries.try_emplace(kept, entries[name]).second) continue;
      entries.erase(name);
      return kept;
    }
  }
};

}  // namespace brellik
