/*
 * Stores each entry as a file of its own and replaces it by writing and syncing a temporary file,
 * then renaming that over the old one. A reader thus finds either the old text or the new, and
 * reading takes no lock. Methods that change the folder first create a guard, which holds an
 * exclusive lock on it until they return.
 */
#include "platform/disk/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

#include "platform/disk/folder_files.h"

namespace brellik {
namespace {

namespace fs = std::filesystem;

/// Lasts for one change to a folder. It keeps another copy of the game out meanwhile, and at the end syncs
/// the folder, without which a rename is not durable. Where a file system can do neither, saving still works.
class FolderChange {
 public:
  explicit FolderChange(const fs::path& folder) : descriptor_(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    // Waits while another copy holds the lock. Closing the descriptor releases it, so the
    // destructor's sync still runs under the lock.
    if (descriptor_ >= 0) ::flock(descriptor_, LOCK_EX);
  }
  FolderChange(const FolderChange&) = delete;
  FolderChange& operator=(const FolderChange&) = delete;
  ~FolderChange() {
    if (descriptor_ < 0) return;
    ::fsync(descriptor_);
    ::close(descriptor_);
  }

 private:
  int descriptor_;
};

// Does not follow links, so even a dangling one counts as taken and setAside will not rename over
// it.
bool isTaken(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

bool writeSynced(const fs::path& path, const std::string& text) {
  std::FILE* const file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // The flush has to precede the sync, which cannot see text still in stdio's buffer.
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  // fclose stands first so that the file is closed even after a failed write.
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> FileStorage::read(const std::string& name) {
  if (!isTaken(fileOf(name))) return std::nullopt;
  const Bytes bytes = readFile(fileOf(name)).value_or(Bytes());
  return std::string(bytes.begin(), bytes.end());
}

bool FileStorage::write(const std::string& name, const std::string& text) {
  std::error_code error;
  fs::create_directories(folder_, error);
  // Comes after the folder's creation, since the guard has to open it.
  const FolderChange change(folder_);
  const fs::path temporary = folder_ / (name + ".tmp");
  if (!writeSynced(temporary, text) || std::rename(temporary.c_str(), fileOf(name).c_str()) != 0) {
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

void FileStorage::remove(const std::string& name) {
  const FolderChange change(folder_);
  std::error_code ignored;
  fs::remove(fileOf(name), ignored);
}

std::optional<std::string> FileStorage::setAside(const std::string& name) {
  const FolderChange change(folder_);
  // If NAME.damaged-1.json is taken, the entry becomes NAME.damaged-2.json. The lock keeps another
  // copy of the game from claiming that name between the check and the rename.
  for (int number = 1;; ++number) {
    const fs::path kept = fileOf(name + ".damaged-" + std::to_string(number));
    if (isTaken(kept)) continue;
    if (std::rename(fileOf(name).c_str(), kept.c_str()) != 0) return std::nullopt;
    return kept.string();
  }
}

}  // namespace brellik
