#include "app/rooms.h"

#include "platform/package/package_file.h"

namespace brellik {

std::unique_ptr<Level> startLevel(Platform&, int level, const std::shared_ptr<const Package>&, Clip&,
                                  LevelHost*) {
  throw PackageError("there is no level " + std::to_string(level));
}

}  // namespace brellik
