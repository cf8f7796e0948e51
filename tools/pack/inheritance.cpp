/*
 * Collects what the groups above a picture do to it, one level at a time, and puts that back round
 * the picture's markup. Plain attributes replace those from further out, while filters, masks and
 * clip paths pile up, each with the matrix that leads to its own group.
 */
#include "tools/pack/inheritance.h"

#include <algorithm>

#include "tools/pack/transform.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

bool dependsOnPlace(std::string_view defs) {
  const auto marks = {"<clipPath",     "<mask",         "userSpaceOnUse",
                      "<feTurbulence", "<fePointLight", "<feSpotLight"};
  return std::any_of(marks.begin(), marks.end(),
                     [&](const char* mark) { return defs.find(mark) != std::string_view::npos; });
}

}  // namespace

void Inheritance::enter(const Node& node, const Resources& resources) {
  // Must come before this node's own effect is added, which starts from the identity in the node's
  // coordinates.
  for (Effect& effect : effects_) effect.toOwner = effect.toOwner * node.transform;
  Attributes own;
  for (const auto& [name, value] : node.attributes) {
    if (isOneOf(name, {"filter", "mask", "clip-path"})) {
      own[name] = value;
    } else if (!isOneOf(name, {"opacity", "mix-blend-mode", "isolation"}) && value != "inherit") {
      attributes_[name] = value;
    }
  }
  if (own.empty()) return;
  const std::string markup = markupOf(own);
  effects_.push_back({markup, Matrix{}, !dependsOnPlace(resources.defsFor(markup))});
}

std::string Inheritance::wrap(std::string markup) const {
  for (auto effect = effects_.rbegin(); effect != effects_.rend(); ++effect) {
    const Matrix toOwner = effect->anywhereAlike ? withoutShift(effect->toOwner) : effect->toOwner;
    // The two transforms cancel out for the picture, but the effect between them works in its own
    // group's coordinates. A matrix without an inverse leaves the outer group untransformed.
    markup.insert(0, "<g" + transformAttribute(toOwner.inverse().value_or(Matrix{})) + effect->attributes +
                         "><g" + transformAttribute(toOwner) + ">");
    markup += "</g></g>";
  }
  return "<g" + markupOf(attributes_) + ">" + markup + "</g>";
}

}  // namespace brellik::pack
