#include "tools/pack/cache.h"

#include "platform/disk/folder_files.h"

namespace brellik::pack {
namespace {

/// Raise this when the same key would bake to something else.
constexpr std::string_view kEdition = "4 ";

/// An entry ends in this, so that one which a power cut has spoilt is made again.
std::string sealOf(const Bytes& content) { return digestOf(std::string(content.begin(), content.end())); }

}  // namespace

Bytes Cache::fetch(std::string_view key, const std::function<Bytes()>& make) {
  const Path path = folder_ / digestOf(std::string(kEdition).append(key));
  const std::ptrdiff_t sealSize = std::ssize(sealOf({}));
  if (const std::optional<Bytes> entry = readFile(path); entry && std::ssize(*entry) >= sealSize) {
    Bytes content(entry->begin(), entry->end() - sealSize);
    if (sealOf(content) == std::string(entry->end() - sealSize, entry->end())) return content;
  }
  ++misses_;
  Bytes content = make();
  const std::string seal = sealOf(content);
  Bytes entry = content;
  entry.insert(entry.end(), seal.begin(), seal.end());
  writeFile(path, entry);
  return content;
}

Path Cache::scratchFile() const {
  std::filesystem::create_directories(folder_);
  return temporaryBeside(folder_ / "scratch");
}

}  // namespace brellik::pack
