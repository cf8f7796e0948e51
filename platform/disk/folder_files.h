#pragma once

#include <filesystem>
#include <utility>

#include "platform/device.h"

namespace brellik {

/// None unless it is a regular file that can be read to its end.
std::optional<Bytes> readFile(const std::filesystem::path& path);

/// The file:// address at which a browser finds a file.
std::string fileUrl(const std::filesystem::path& path);

/// A level folder on the disk. It answers at once.
class FolderFiles final : public Files {
 public:
  explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void fetch(const std::string& name, std::function<void(std::optional<Bytes>)> done) override {
    done(readFile(folder_ / name));
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace brellik
