#pragma once

#include <ctime>

namespace brellik {

/// By the machine's own clock and time zone. This is for back ends; the game asks its System.
inline int localDayOfMonth() {
  const std::time_t now = std::time(nullptr);
  return std::localtime(&now)->tm_mday;
}

}  // namespace brellik
