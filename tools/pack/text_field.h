#pragma once

#include "tools/pack/place.h"

namespace brellik::pack {

/// The layer of a <text data-field>, whose inside is `place`. Its font goes into the draft.
Layer textField(const Node& text, const Place& place, Draft& draft);

}  // namespace brellik::pack
