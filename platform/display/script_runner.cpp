/*
 * Runs scripts that may run others inside them. Each run has its own list of put-off scripts, and
 * putOff_ points to the innermost; the outer one comes back even after an exception.
 */
#include "platform/display/script_runner.h"

#include <utility>

namespace brellik {

void ScriptRunner::run(Script script) {
  std::vector<Script> putOff;
  std::vector<Script>* const outer = std::exchange(putOff_, &putOff);
  try {
    // The callable dies with this statement, so what it captured is released before the put-off
    // scripts run.
    std::exchange(script, nullptr)();
  } catch (...) {
    putOff_ = outer;
    throw;
  }
  putOff_ = outer;
  for (Script& next : putOff) run(std::move(next));
}

void ScriptRunner::afterRunningScript(Script script) {
  if (putOff_ != nullptr) {
    putOff_->push_back(std::move(script));
  } else {
    run(std::move(script));
  }
}

}  // namespace brellik
