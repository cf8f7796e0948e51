#pragma once

#include <filesystem>
#include <utility>

#include "platform/device.h"

namespace brellik {

/// Keeps each entry as NAME.json in a folder, which it creates with the first write.
class FileStorage final : public Storage {
 public:
  explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text) override;
  void remove(const std::string& name) override;
  /// Renames it NAME.damaged-N.json.
  std::optional<std::string> setAside(const std::string& name) override;

 private:
  std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".json"); }

  std::filesystem::path folder_;
};

}  // namespace brellik
