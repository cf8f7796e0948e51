#pragma once

#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "tools/pack/node.h"
#include "tools/pack/scope.h"

namespace brellik::pack {

/// Sets those of the element's data-defaults that the scope lacks.
void applyDefaults(pugi::xml_node element, Scope& scope);
bool repeats(pugi::xml_node element);
/// A scope inside `outer` for each copy of the element: one, unless it repeats.
std::vector<Scope> copiesOf(pugi::xml_node element, const Scope& outer);
/// Sets the variables that the element's style declares.
void applyStyle(pugi::xml_node element, Scope& scope);
/// The verdict of data-if.
bool isWanted(pugi::xml_node element, const Scope& scope);
/// The element's attributes with its style laid over them and all variables filled in.
Attributes attributesOf(pugi::xml_node element, const Scope& scope);

}  // namespace brellik::pack
