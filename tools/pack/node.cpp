/*
 * Turns a tree of nodes into SVG text, and wraps bare shapes in groups. The markupOf for a node
 * hands an empty string to write, which appends to it depth first and calls the other markupOf for
 * the attributes of each element. Attributes sit in a sorted map, so equal nodes give equal text,
 * in whatever order their attributes were set.
 */
#include "tools/pack/node.h"

#include "tools/pack/transform.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

std::string escaped(std::string_view text) {
  std::string result;
  for (const char character : text) {
    if (character == '&' || character == '<' || character == '>' || character == '"') {
      // to_string takes the character as an int, so '&' becomes &#38;. Bytes other than these four
      // pass unchanged, which keeps UTF-8 text whole.
      result += "&#" + std::to_string(character) + ";";
    } else {
      result += character;
    }
  }
  return result;
}

void write(const Node& node, std::string& markup) {
  if (node.tag.empty()) {
    markup += escaped(node.characters);
    return;
  }
  markup += "<" + node.tag + transformAttribute(node.transform) + markupOf(node.attributes) + ">";
  for (const Node& child : node.children) write(child, markup);
  markup += "</" + node.tag + ">";
}

}  // namespace

std::string valueOf(const Attributes& attributes, std::string_view name, std::string_view fallback) {
  const auto found = attributes.find(name);
  return found != attributes.end() ? found->second : std::string(fallback);
}

void moveAttribute(std::string_view name, Attributes& from, Attributes& to) {
  const auto found = from.find(name);
  if (found == from.end()) return;
  to[found->first] = std::move(found->second);
  from.erase(found);
}

Node asGroup(Node shape) {
  if (shape.tag == "g") return shape;
  Node group{.tag = "g", .where = shape.where};
  std::swap(group.transform, shape.transform);
  std::swap(group.data, shape.data);
  // The swap took all data to the group, but only a text may be a field, so that entry goes back
  // to the shape.
  moveAttribute("field", group.data, shape.data);
  moveAttribute("opacity", shape.attributes, group.attributes);
  moveAttribute("mix-blend-mode", shape.attributes, group.attributes);
  group.children.push_back(std::move(shape));
  return group;
}

std::string markupOf(const Attributes& attributes) {
  std::string markup;
  std::string style;
  for (const auto& [name, value] : attributes) {
    // The rasteriser heeds these only as declarations.
    if (isOneOf(name, {"mix-blend-mode", "isolation", "marker", "mask-type"})) {
      // Values go in raw here, since the whole style string is escaped once at the end; escaping
      // twice would turn & into &#38;#38;.
      style.append(name).append(":").append(value).append(";");
    } else {
      markup.append(" ").append(name).append("=").append(inQuotes(escaped(value)));
    }
  }
  return style.empty() ? markup : markup + " style=" + inQuotes(escaped(style));
}

std::string markupOf(const Node& node) {
  std::string markup;
  write(node, markup);
  return markup;
}

}  // namespace brellik::pack
