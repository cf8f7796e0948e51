#pragma once

#include "tools/pack/cache.h"
#include "tools/pack/sources.h"

namespace brellik::pack {

/// An MP3 for each source in a `sounds` folder, by name; the art folder's replace the shared ones.
std::map<std::string, Bytes, std::less<>> bakeSounds(const Folders& folders, Cache& cache);

}  // namespace brellik::pack
