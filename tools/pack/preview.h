#pragma once

#include <ostream>

#include "tools/pack/cache.h"
#include "tools/pack/image.h"
#include "tools/pack/scene.h"
#include "tools/pack/sources.h"

namespace brellik::pack {

struct Preview {
  std::vector<std::string> subjects;  ///< Pages, or "#id" for a definition.
  Staging staging;
  float scale = 1;
  bool areas = false;
};

/// One subject as the game would show it, or a contact sheet of several. Mistakes in other pages do not stop
/// it, though broken files are named in `warnings`.
Image drawPreview(const Preview& preview, const Folders& folders, Cache& cache, std::ostream& warnings);

}  // namespace brellik::pack
