/*
 * Reads, writes and lists files for the packer, and turns failures into exceptions whose text
 * starts with the path. Writing goes to a temporary file in the same folder, which is then renamed
 * over the target. Lists are sorted and digests have a fixed width, so neither depends on the
 * order of a directory or on leading zeros.
 */
#include "tools/pack/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/disk/folder_files.h"
#include "platform/package/package_file.h"

namespace brellik::pack {

Bytes requireFile(const Path& path) {
  std::optional<Bytes> bytes = readFile(path);
  if (!bytes) throw std::runtime_error(path.string() + ": cannot read this file");
  return std::move(*bytes);
}

void writeFile(const Path& path, const Bytes& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const Path temporary = temporaryBeside(path);
  std::ofstream file(temporary, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk shows in the stream's state before the rename is
  // decided on.
  file.close();
  std::error_code error;
  if (file) std::filesystem::rename(temporary, path, error);
  if (!file || error) {
    // This overload reports through `error` and does not throw, so the message below is the one
    // that gets out.
    std::filesystem::remove(temporary, error);
    throw std::runtime_error(path.string() + ": cannot write this file");
  }
}

// Threads 41 and 42 writing `a.bin` at once use `a.bin.41.tmp` and `a.bin.42.tmp`.
Path temporaryBeside(const Path& path) { return path.string() + "." + std::to_string(gettid()) + ".tmp"; }

std::vector<Path> filesUnder(const Path& folder) {
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error(folder.string() + ": no such folder");
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string digestOf(std::string_view text) {
  std::ostringstream digits;
  digits << std::hex << std::setfill('0') << std::setw(16)
         << contentHash({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  return digits.str();
}

}  // namespace brellik::pack
