/*
 * Walks the artwork recursively and builds Nodes with their variables filled in. expand makes the
 * copies of an element, and expandCopy gives each its attributes and then its children, pages or
 * used element, which come back through expand. Gradients and other things named by url() or href
 * go into the shared resources, and the reference is rewritten to the name given there. References
 * are expanded through follow, which remembers what is under way to stop circles. Mistakes get
 * their place in expand.
 */
#include "tools/pack/expander.h"

#include <algorithm>

#include "tools/pack/expression.h"
#include "tools/pack/fonts.h"
#include "tools/pack/transform.h"
#include "tools/pack/use.h"
#include "tools/pack/variables.h"
#include "tools/pack/vocabulary.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

/// The element by itself, without its children.
Node bareNode(const Element& element, const Scope& scope) {
  checkTag(element.tag());
  Node node{.tag = std::string(element.tag()), .where = element.where()};
  constexpr std::string_view kData = "data-";
  // data-hit="..." ends up in node.data under "hit", apart from the attributes that are drawn
  // with.
  for (auto& [name, value] : attributesOf(element.xml, scope)) {
    if (name == "transform") {
      node.transform = parseTransform(value);
    } else if (name.starts_with(kData)) {
      checkDataKey(name.substr(kData.size()));
      node.data[name.substr(kData.size())] = std::move(value);
    } else {
      node.attributes[name] = std::move(value);
    }
  }
  // A viewBox needs a viewport of its own, which an svg element gives and a group does not.
  if (node.tag == "symbol") node.tag = node.attributes.contains("viewBox") ? "svg" : "g";
  // The root of a file becomes a plain group without a viewport, so that its content keeps its
  // coordinates when placed in another picture.
  if (element.xml == element.file->document.document_element()) {
    node.tag = "g";
    for (const char* name : {"viewBox", "width", "height"}) node.attributes.erase(name);
  }
  return node;
}

/// An undrawn rectangle becomes an empty group with that touch area.
Node asTouchArea(Node shape) {
  if (shape.tag != "rect") throw Mistake("data-hit needs \"x y width height\", except on a <rect>");
  std::string box;
  // Must be read before the shape is moved below. A rect with x 10, width 40, height 20 and no y
  // gives "10 0 40 20 ".
  for (const char* name : {"x", "y", "width", "height"}) box += valueOf(shape.attributes, name, "0") + " ";
  Node area = asGroup(std::move(shape));
  area.data["hit"] = box;
  // Removes the rectangle itself, so only the area is left.
  area.children.clear();
  return area;
}

}  // namespace

// The result may be empty, as a copy can drop out. An ArtError from a deeper element passes
// through unchanged because only a Mistake is given a place here, so the message names the
// innermost element.
std::vector<Node> Expander::expand(const Element& element, const Scope& outer) {
  return located(element.where(), [&] {
    Scope defaults(&outer);
    applyDefaults(element.xml, defaults);
    std::vector<Node> nodes;
    for (Scope& scope : copiesOf(element.xml, defaults)) {
      if (std::optional<Node> node = expandCopy(element, scope)) nodes.push_back(std::move(*node));
    }
    return nodes;
  });
}

Node Expander::expandPackage() {
  const std::optional<Element> root = sources_.page("package");
  if (!root) throw Mistake("the artwork has no package.svg");
  std::vector<Node> nodes = expand(*root);
  // Repeating or leaving out the root would give several Nodes or none.
  if (nodes.size() != 1) throw ArtError(root->where(), "the root must be there exactly once");
  return std::move(nodes.front());
}

std::optional<Node> Expander::expandCopy(const Element& element, Scope& scope) {
  applyStyle(element.xml, scope);
  if (!isWanted(element.xml, scope)) return std::nullopt;
  Node node = bareNode(element, scope);
  // Copies that are not wanted or not displayed leave before their references are resolved, so
  // they add no resources, and a reference that finds nothing is no mistake in them.
  if (valueOf(node.attributes, "display") == "none") return std::nullopt;
  if (node.has("hit") && node.data["hit"].empty()) return asTouchArea(std::move(node));
  checkFont(node);
  resolveReferences(node, element, scope);

  // A use gets its children from what it refers to. Its own child elements are not read.
  if (node.tag == "use") return addUsed(node, element, scope) ? std::optional(std::move(node)) : std::nullopt;
  if (node.has("pages")) addPages(node, scope);
  addChildren(node, element, scope);
  // A graphic with data is put in a group to carry it. A tspan is excepted because it means
  // something only inside its text.
  const bool standsAlone = targetOf(node.tag) == Target::Graphic && node.tag != "tspan";
  return standsAlone && !node.data.empty() ? asGroup(std::move(node)) : std::move(node);
}

void Expander::addChildren(Node& node, const Element& element, const Scope& scope) {
  for (const pugi::xml_node child : element.xml) {
    // Characters count only inside text, where their variables are filled in. Elsewhere, such as
    // the white space between elements, they are dropped.
    if (child.type() != pugi::node_element) {
      if (isOneOf(node.tag, {"text", "tspan"})) {
        node.children.push_back({.characters = substitute(child.value(), scope)});
      }
    } else if (isDrawnInPlace(child.name())) {
      for (Node& copy : expand({element.file, child}, scope)) node.children.push_back(std::move(copy));
    }
  }
}

void Expander::addPages(Node& node, const Scope& scope) {
  std::vector<std::string> words;
  // A page named again is taken once, but "_" may repeat: "a _ b _ a" gives the four frames a, _,
  // b, _.
  for (const std::string& word : split(node.data["pages"])) {
    for (const std::string& page : isPattern(word) ? sources_.pagesLike(word) : std::vector{word}) {
      if (page == "_" || std::find(words.begin(), words.end(), page) == words.end()) words.push_back(page);
    }
  }
  for (const std::string& word : words) {
    // A leading underscore is not part of the page's name: "_intro" reads the page "intro", while
    // node.pages keeps the word as written.
    const std::string stem = word.substr(word.starts_with('_') ? 1 : 0);
    node.pages.push_back(word);
    // The word has just been added, so frames count from 1.
    Node page{.tag = "g", .where = node.where, .data = {{"on", std::to_string(node.pages.size())}}};
    // A page that holds pages is expanded even when it is not the chosen one, since that one may
    // lie inside it. A page that is not found stays blank and is no mistake, and its frame still
    // counts.
    if (!onlyPage_ || stem == *onlyPage_ || sources_.holdsPages(stem)) {
      if (const std::optional<Element> root = sources_.page(stem))
        page.children = follow(*root, node.where, scope);
    }
    node.children.push_back(std::move(page));
  }
}

bool Expander::addUsed(Node& use, const Element& element, const Scope& scope) {
  const std::string reference = valueOf(use.attributes, "href");
  const std::optional<Element> used = find(reference, Target::Graphic, element);
  // Erased even when the reference is found, so it does not stay behind as data of the node.
  const bool optional = use.data.erase("optional") > 0;
  if (!used && optional) return false;
  if (!used) throw Mistake("href " + inQuotes(reference) + " finds nothing");
  use.children = follow(*used, use.where, scope);
  placeUse(use);
  // A target that repeats is not joined even if it came out just once, so its structure does not
  // depend on the count.
  if (use.children.size() == 1 && !repeats(used->xml)) joinUse(use);
  return true;
}

void Expander::resolveReferences(Node& node, const Element& element, const Scope& scope) {
  constexpr std::string_view kUrl = "url(";
  if (node.tag == "image") {
    if (valueOf(node.attributes, "href").starts_with("data:")) return;
    throw Mistake("an <image> cannot name a file; put the PNG with the artwork and <use> it by its name");
  }
  for (auto& [name, value] : node.attributes) {
    // The href of a use is left to addUsed, which needs the element itself and not a resource.
    if (name == "href" && node.tag != "use") value = instantiate(value, targetOf(node.tag), element, scope);
    // Each search starts behind the "url(" just handled, so a value with several references is
    // done from left to right. In "url('#glow')" the quotes go too: the reference is #glow, and
    // all between the brackets is replaced.
    for (auto at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
      at += kUrl.size();
      const std::size_t end = value.find(')', at);
      if (end == std::string::npos) throw Mistake(inQuotes(value) + " is not closed");
      const std::string reference(trimmed(value.substr(at, end - at), " '\""));
      value.replace(at, end - at, instantiate(reference, targetOfAttribute(name), element, scope));
    }
  }
}

std::string Expander::instantiate(std::string_view reference, Target target, const Element& user,
                                  const Scope& scope) {
  const std::optional<Element> resource = find(reference, target, user);
  if (!resource) throw Mistake("url(" + std::string(reference) + ") finds nothing that fits here");
  // A resource that read nothing from its user is the same for all users, so its first instance
  // serves again.
  if (const auto known = constantResources_.find(resource->xml); known != constantResources_.end()) {
    return known->second;
  }
  // An empty scope between the user and the resource, there to tell whether a lookup went past it.
  // A gradient that reads the user's tint is therefore expanded anew for each user.
  const Scope watched(&scope);
  std::vector<Node> nodes = follow(*resource, user.where(), watched);
  if (nodes.size() != 1) throw Mistake(std::string(reference) + " must be there exactly once");
  std::string instance = resources_.add(std::move(nodes.front()));
  if (!watched.askedOutside()) constantResources_[resource->xml] = instance;
  return instance;
}

std::optional<Element> Expander::find(std::string_view reference, Target target, const Element& user) const {
  if (!reference.starts_with('#')) throw Mistake("the reference " + inQuotes(reference) + " is not \"#id\"");
  return sources_.find(reference.substr(1), target, user.file);
}

std::vector<Node> Expander::follow(const Element& target, const Location& user, const Scope& scope) {
  // An element still in the set is being expanded further up. If a uses b and b uses a, the second
  // visit to a fails here instead of recursing without end.
  if (!following_.insert(target.xml).second) {
    throw Mistake("#" + std::string(target.xml.attribute("id").value()) + " refers to itself");
  }
  try {
    std::vector<Node> nodes = expand(target, scope);
    following_.erase(target.xml);
    return nodes;
  } catch (const ArtError& error) {
    // Every reference on the way out adds a line, so the message lists the users from the inside
    // outwards. Catching ArtError is enough, since expand has already turned each Mistake into
    // one.
    throw ArtError(error.what() + ("\n  used at " + user.text()));
  }
}

void Expander::checkFont(Node& node) {
  if (node.attributes.contains("font")) throw Mistake("write font-family and font-size in place of font");
  const auto named = node.attributes.find("font-family");
  // Only the first family of a list is kept, without quotes: "'Some Font', serif" becomes Some
  // Font.
  if (named != node.attributes.end()) named->second = trimmed(cut(named->second, ',').first, " '\"");
  // Without a family only a text is checked, against the default one. Other nodes may have no
  // letters at all.
  if (named == node.attributes.end() && node.tag != "text") return;
  const std::string family = valueOf(node.attributes, "font-family", kDefaultFamily);
  // The set makes sure that each family is looked up once.
  if (checkedFamilies_.insert(family).second) requireFamily(family);
}

}  // namespace brellik::pack
