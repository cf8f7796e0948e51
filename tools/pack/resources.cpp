/*
 * Stores each SVG resource under a reference made from a digest of its markup, then gathers the
 * ones that a piece of markup needs. `add` has to come first, since `defsFor` passes over
 * references that it does not find in `markup_`.
 */
#include "tools/pack/resources.h"

#include "tools/pack/files.h"

namespace brellik::pack {
namespace {

constexpr std::string_view kPrefix = "#res-";
constexpr std::size_t kReferenceLength = kPrefix.size() + 16;

/// A clip path may hold no groups, but what it uses has become one.
void addShapes(Node node, std::vector<Node>& shapes) {
  // Anything but a group is kept whole; a group is dissolved and its children are taken in its
  // place.
  if (node.tag != "g") {
    shapes.push_back(std::move(node));
    return;
  }
  for (Node& child : node.children) {
    child.transform = node.transform * child.transform;
    // `insert` keeps what is there already, so a child's own attribute wins over the group's.
    child.attributes.insert(node.attributes.begin(), node.attributes.end());
    addShapes(std::move(child), shapes);
  }
}

}  // namespace

std::string Resources::add(Node resource) {
  if (resource.tag == "clipPath") {
    std::vector<Node> shapes;
    for (Node& child : resource.children) addShapes(std::move(child), shapes);
    resource.children = std::move(shapes);
  }
  // The digest is taken before the id is set, as the id is made from it.
  std::string reference = std::string(kPrefix) + digestOf(markupOf(resource));
  if (!markup_.contains(reference)) {
    resource.attributes["id"] = reference.substr(1);
    markup_[reference] = markupOf(resource);
  }
  return reference;
}

std::string Resources::defsFor(std::string_view markup) const {
  std::set<std::string_view> references;
  collect(markup, references);
  std::string defs = "<defs>";
  for (const std::string_view reference : references) defs += markup_.find(reference)->second;
  return defs + "</defs>";
}

void Resources::collect(std::string_view markup, std::set<std::string_view>& references) const {
  for (auto at = markup.find(kPrefix); at != std::string_view::npos; at = markup.find(kPrefix, at + 1)) {
    const auto found = markup_.find(markup.substr(at, kReferenceLength));
    // Inserting before going deeper lets each resource in once and ends a circle of references.
    if (found != markup_.end() && references.insert(found->first).second) collect(found->second, references);
  }
}

}  // namespace brellik::pack
