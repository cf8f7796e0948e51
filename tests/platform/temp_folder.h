/*
 * Gives a test a real folder of its own and reads and writes whole files in it, byte for byte.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace brellik {

/// A new folder that goes, with all in it, when this does.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brellik-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so the path is valid only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
  }
  // With two owners, the first to go would delete the folder under the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

  template <typename Content>
  void write(const std::string& name, const Content& content) const {
    std::ofstream(path_ / name, std::ios::binary) << std::string(content.begin(), content.end());
  }

  // A file that is missing reads as an empty string.
  std::string read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::filesystem::path path_;
};

}  // namespace brellik
