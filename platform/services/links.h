#pragma once

#include <string>

#include "platform/device.h"

namespace brellik {

/// Opens an http(s) address, or one of the game's own pages ("pages/a/b" is pages/a/b.html in the level
/// folder). Anything else is reported and not opened: addresses come from a file that anyone can edit.
void openLink(System& system, const std::string& address);

}  // namespace brellik
