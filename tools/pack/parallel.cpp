/*
 * Shares a list of tasks among threads through one atomic counter, from which each worker claims
 * the next index, so that no task runs twice.
 */
#include "tools/pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace brellik::pack {

void runAll(const std::vector<Task>& tasks) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    try {
      for (std::size_t index = next++; index < tasks.size(); index = next++) tasks[index]();
    } catch (...) {
      // Puts the counter past the end, so the other workers finish their present task and claim no
      // more.
      next = tasks.size();
      throw;
    }
  };
  const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
  std::vector<std::future<void>> workers(std::min(cores, tasks.size()));
  for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace brellik::pack
