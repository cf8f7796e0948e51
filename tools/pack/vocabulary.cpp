/*
 * Holds the lists of tags and attributes that the packer knows and sorts them by name alone. Names
 * are compared exactly, including upper and lower case.
 */
#include "tools/pack/vocabulary.h"

#include "tools/pack/words.h"

namespace brellik::pack {

// The listed tags count as Graphic for targetOf although they draw nothing where they stand, so
// they are excluded by name. A tag with a prefix is excluded too.
bool isDrawnInPlace(std::string_view tag) {
  return targetOf(tag) == Target::Graphic && !isOneOf(tag, {"defs", "symbol", "title", "desc", "metadata"}) &&
         tag.find(':') == std::string_view::npos;
}

void checkTag(std::string_view tag) {
  // Comes first so that the message can offer a replacement.
  if (tag == "feDropShadow") throw Mistake("feDropShadow makes its element vanish; use url(#cast)");
  // A tag with a target other than Graphic passes without being listed; the rest must be in one of
  // the two lists.
  const bool known = targetOf(tag) != Target::Graphic ||
                     isOneOf(tag, {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline",
                                   "polygon", "text", "tspan", "image", "stop", "svg", "symbol"}) ||
                     isOneOf(tag, {"feBlend",           "feColorMatrix",    "feComponentTransfer",
                                   "feComposite",       "feConvolveMatrix", "feDiffuseLighting",
                                   "feDisplacementMap", "feDistantLight",   "feFlood",
                                   "feFuncA",           "feFuncB",          "feFuncG",
                                   "feFuncR",           "feGaussianBlur",   "feImage",
                                   "feMerge",           "feMergeNode",      "feMorphology",
                                   "feOffset",          "fePointLight",     "feSpecularLighting",
                                   "feSpotLight",       "feTile",           "feTurbulence"});
  if (!known) throw Mistake("<" + std::string(tag) + "> cannot be baked");
}

// The key comes without its "data-". Keys such as "repeat" or "if" are missing here because
// isSpent covers them and attributesOf drops them. A new key that a Node is to keep has to be
// added.
void checkDataKey(std::string_view key) {
  if (!isOneOf(key, {"name", "frames", "rate", "labels", "plays", "on", "steps", "keys", "pivot", "export",
                     "pages", "window", "hit", "inert", "field", "resolution", "optional"})) {
    throw Mistake("unknown attribute data-" + std::string(key));
  }
}

bool isSpent(std::string_view attribute) {
  // Must come before the test for a colon, which would drop both; attributesOf still needs
  // xlink:href to store it as href.
  if (isOneOf(attribute, {"xlink:href", "xml:space"})) return false;
  return isOneOf(attribute, {"id", "class", "style", "xmlns", "version", "data-defaults", "data-repeat",
                             "data-each", "data-columns", "data-as", "data-if"}) ||
         attribute.find(':') != std::string_view::npos;
}

Target targetOfAttribute(std::string_view attribute) {
  if (attribute == "filter") return Target::Filter;
  if (attribute == "clip-path") return Target::ClipPath;
  if (attribute == "mask") return Target::Mask;
  // The prefix covers marker-start, marker-mid and marker-end as well. Whatever is left, such as
  // fill and stroke, counts as Paint.
  return attribute.starts_with("marker") ? Target::Marker : Target::Paint;
}

}  // namespace brellik::pack
