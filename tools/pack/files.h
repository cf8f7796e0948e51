#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package/package.h"

namespace brellik::pack {

using Path = std::filesystem::path;

/// Throws if it cannot be read.
Bytes requireFile(const Path& path);
/// Another process sees the old file or the whole new one, never a part.
void writeFile(const Path& path, const Bytes& bytes);
/// A name beside `path` that no other thread or process is using.
Path temporaryBeside(const Path& path);
/// All files at any depth, sorted.
std::vector<Path> filesUnder(const Path& folder);

/// Sixteen hexadecimal digits that stand for the text.
std::string digestOf(std::string_view text);

}  // namespace brellik::pack
