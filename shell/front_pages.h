#pragma once

#include "shell/context.h"

namespace brellik::shell {

/// Starts the intro and scripts the pages that only lead on: how to play, the main page and the final page.
/// `finalPageEntered` runs first on each entry to that one.
void scriptFrontPages(const Context& shell, Script finalPageEntered);

}  // namespace brellik::shell
