#pragma once

#include "tools/pack/cache.h"
#include "tools/pack/sources.h"

namespace brellik::pack {

/// Bakes all that package.svg and the exports reach, and all sounds.
Package buildPackage(const std::string& name, const Folders& folders, Cache& cache);

/// Draws one SVG file at its own size, as plain SVG.
void writePicture(const Path& source, const Path& png, const Folders& folders);

}  // namespace brellik::pack
