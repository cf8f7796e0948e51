#pragma once

#include <string>
#include <string_view>

#include "tools/pack/scope.h"

namespace brellik::pack {

/// The text with each `var(--name)` and `{expression}` replaced by its value; throws a Mistake.
std::string substitute(std::string_view text, const Scope& scope);

}  // namespace brellik::pack
