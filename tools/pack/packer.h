#pragma once

#include "tools/pack/cache.h"
#include "tools/pack/image.h"
#include "tools/pack/sources.h"

namespace brellik::pack {

struct Packing {
  Folders borrowed;  ///< They lend their definitions and images, but not their sounds.
  Compression compression = Compression::Normal;

  Folders withBorrowed(Folders folders) const {
    folders.insert(folders.end(), borrowed.begin(), borrowed.end());
    return folders;
  }
};

/// Bakes all that package.svg and the exports reach, and all sounds.
Package buildPackage(const std::string& name, const Folders& folders, Cache& cache,
                     const Packing& packing = {});

/// Draws one SVG file at its own size, as plain SVG.
void writePicture(const Path& source, const Path& png, const Folders& folders);

}  // namespace brellik::pack
