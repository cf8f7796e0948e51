#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/session.h"
#include "platform/painter/painter.h"

namespace brellik {

/// Carries out the commands of `drive` on a session.
class Driver {
 public:
  explicit Driver(Session& session) : session_(session) {}

  /// One line of JSON: `{}`, the state, or `{"error": "..."}`.
  std::string answer(const std::string& line);

 private:
  using Words = std::vector<std::string>;

  nlohmann::ordered_json carryOut(const Words& words);
  nlohmann::ordered_json state();
  void wait(const Words& words);
  void shot(const Words& words);

  Session& session_;
  Painter painter_;
};

}  // namespace brellik
