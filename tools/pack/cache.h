#pragma once

#include <atomic>
#include <functional>

#include "tools/pack/files.h"

namespace brellik::pack {

/// Keeps what is slow to make, in a folder that threads and processes may share.
class Cache {
 public:
  explicit Cache(Path folder) : folder_(std::move(folder)) {}

  /// What `make` gave when last asked for this key, or gives now. The key must hold all that matters.
  Bytes fetch(std::string_view key, const std::function<Bytes()>& make);
  /// A free file name for a maker that needs one.
  Path scratchFile() const;
  /// How often something had to be made.
  int misses() const { return misses_; }

 private:
  Path folder_;
  std::atomic<int> misses_ = 0;
};

}  // namespace brellik::pack
