/*
 * Turns a <text> element into a text layer and registers the lettering that it needs with the
 * draft. Looks come from the inherited style, the position from the element itself and the width
 * from its data-field value.
 */
#include "tools/pack/text_field.h"

#include <algorithm>

#include "tools/pack/fonts.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

std::string charactersOf(const Node& node) {
  std::string characters = node.characters;
  for (const Node& child : node.children) characters += charactersOf(child);
  return characters;
}

/// White space shrinks as it does in any SVG text.
std::string initialText(const Node& text) {
  std::string result;
  for (const std::string& word : split(charactersOf(text))) result += (result.empty() ? "" : " ") + word;
  // The font covers only this range. Bytes of UTF-8 beyond ASCII fall outside it whether char is
  // signed or not.
  if (std::any_of(result.begin(), result.end(), [](char c) { return c < Font::kFirst || c > Font::kLast; })) {
    throw Mistake("a text field shows only printable ASCII, not " + inQuotes(result));
  }
  return result;
}

int weightOf(const std::string& text) {
  // Words other than these two are left to `wholeNumber`, with 100 and 1000 as its limits.
  return text == "normal" ? 400 : text == "bold" ? 700 : wholeNumber(text, 100, 1000);
}

}  // namespace

Layer textField(const Node& text, const Place& place, Draft& draft) {
  if (text.tag != "text") throw Mistake("data-field belongs on a <text>");
  const Attributes& style = place.inheritance.attributes();
  const std::string fill = valueOf(style, "fill", "black");
  const Point scale = place.scaleFor(place.resolution);
  const std::string anchor = valueOf(style, "text-anchor");
  const std::string width = valueOf(text.data, "field");

  Layer layer = place.layer(Layer::Kind::Text);
  // The larger scale is used for both directions, so 2 across and 3 down bakes at 3 and neither
  // runs short of pixels.
  layer.content = draft.add(Lettering{
      .family = valueOf(style, "font-family", kDefaultFamily),
      .weight = weightOf(valueOf(style, "font-weight", "normal")),
      .size = number(valueOf(style, "font-size", "12")),
      .scale = std::max(scale.x, scale.y),
      .fill = parseColour(fill == "currentColor" ? valueOf(style, "color", "black") : fill),
  });
  // An empty data-field gives a width of 0, and the height is always 0.
  layer.box = {number(valueOf(text.attributes, "x", "0")), number(valueOf(text.attributes, "y", "0")),
               width.empty() ? 0 : number(width), 0};
  layer.text = initialText(text);
  // Any other anchor, or none, leaves the alignment that the layer came with.
  if (anchor == "middle") layer.align = Layer::Align::Middle;
  if (anchor == "end") layer.align = Layer::Align::End;
  return layer;
}

}  // namespace brellik::pack
