#pragma once

#include <filesystem>

#include "platform/painter/bitmap.h"

namespace brellik {

/// Empty when the file is missing or damaged.
Bitmap readPng(const std::filesystem::path& file);
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace brellik
