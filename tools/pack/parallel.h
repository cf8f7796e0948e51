#pragma once

#include <functional>
#include <vector>

namespace brellik::pack {

using Task = std::function<void()>;

/// Runs the tasks on all cores, starting them in order. The first to throw stops the rest, and is rethrown.
void runAll(const std::vector<Task>& tasks);

}  // namespace brellik::pack
