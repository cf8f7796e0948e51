#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "tools/pack/errors.h"

namespace brellik::pack {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// An element with its references, variables and repeats worked out. Only groups are clips or move, and
/// only a text is a field.
struct Node {
  std::string tag;  ///< Empty for the characters of a text.
  std::string characters;
  Location where;
  Matrix transform;
  Attributes attributes;  ///< Plain SVG, the declarations of `style` among them.
  Attributes data;        ///< The data- attributes, without the prefix.
  std::vector<Node> children;

  Matrix hitSpace;                 ///< From the coordinates that data-hit was written in to the node's own.
  bool wrapsUsed = false;          ///< It was a <use>, and its one child is the element used.
  std::vector<std::string> pages;  ///< The words of data-pages, patterns spelt out; the first children match.

  bool has(std::string_view key) const { return data.contains(key); }
  bool isClip() const { return has("name") || has("frames") || has("pages") || has("export"); }
};

std::string valueOf(const Attributes& attributes, std::string_view name, std::string_view fallback = {});
/// Moves an attribute, if `from` has it, over that of `to`.
void moveAttribute(std::string_view name, Attributes& from, Attributes& to);

/// A group with the shape's transform, opacity and data round the bare shape; a group stays as it is.
Node asGroup(Node shape);

/// ` name="value"` for each.
std::string markupOf(const Attributes& attributes);
/// The node as plain SVG.
std::string markupOf(const Node& node);

}  // namespace brellik::pack
