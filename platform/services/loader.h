#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace brellik {

/// Loads one package from the level folder. Destroying it cancels the load, or ends the package's sounds.
class Loader {
 public:
  using Complete = std::function<void(const std::shared_ptr<const Package>&)>;
  using Error = std::function<void(const std::string& problem)>;

  /// Exactly one of the two is called, from a later tick. A PackageError or ArtworkError that `complete`
  /// throws goes to `error` as well: a package that the code cannot use is a damaged package.
  Loader(Platform& platform, std::string file, Complete complete, Error error);
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;
  ~Loader();

 private:
  void finish(const std::optional<Bytes>& bytes, const Complete& complete, const Error& error);

  Platform& platform_;
  std::string file_;
  Scheduler::TaskId waiting_ = 0;
  std::shared_ptr<const Package> package_;
};

}  // namespace brellik
