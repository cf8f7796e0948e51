#pragma once

#include "tools/pack/cache.h"
#include "tools/pack/rasteriser.h"

namespace brellik::pack {

/// A raster for each drawing, baked on all cores unless the cache has it. Throws ArtError.
std::vector<Raster> bakePictures(std::vector<Drawing> drawings, Cache& cache);

}  // namespace brellik::pack
