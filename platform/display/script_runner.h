#pragma once

#include <functional>
#include <vector>

namespace brellik {

using Script = std::function<void()>;

/// Runs scripts and handlers, and after each of them whatever it put off.
class ScriptRunner {
 public:
  /// Takes the script by value, since it may replace or destroy the original as it runs.
  void run(Script script);

  /// Runs `script` once the innermost running script has ended, in order of arrival; at once if none runs.
  void afterRunningScript(Script script);

 private:
  std::vector<Script>* putOff_ = nullptr;
};

}  // namespace brellik
