#pragma once

#include "shell/context.h"

namespace brellik::shell {

/// Shows the alert panel, which says which rooms there are.
void alertfun(const Context& shell);

/// The back key: asks before quitting.
void handleKeys(const Context& shell);

}  // namespace brellik::shell
