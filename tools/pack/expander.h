#pragma once

#include <optional>
#include <set>

#include "tools/pack/resources.h"
#include "tools/pack/scope.h"
#include "tools/pack/sources.h"

namespace brellik::pack {

/// Turns elements as written into Nodes that stand by themselves.
class Expander {
 public:
  /// With `onlyPage`, the other pages keep their frames but are left blank.
  Expander(const Sources& sources, Resources& resources, std::optional<std::string> onlyPage = {})
      : sources_(sources), resources_(resources), onlyPage_(std::move(onlyPage)) {}

  /// A Node for each copy of the element. Throws ArtError.
  std::vector<Node> expand(const Element& element, const Scope& outer = Scope());
  /// The root of package.svg.
  Node expandPackage();

 private:
  std::optional<Node> expandCopy(const Element& element, Scope& scope);
  void addChildren(Node& node, const Element& element, const Scope& scope);
  void addPages(Node& node, const Scope& scope);
  /// False when an optional reference finds nothing.
  bool addUsed(Node& use, const Element& element, const Scope& scope);
  void resolveReferences(Node& node, const Element& element, const Scope& scope);
  std::string instantiate(std::string_view reference, Target target, const Element& user, const Scope& scope);
  std::optional<Element> find(std::string_view reference, Target target, const Element& user) const;
  /// Expands what `user` refers to, watching for circles.
  std::vector<Node> follow(const Element& target, const Location& user, const Scope& scope);
  void checkFont(Node& node);

  const Sources& sources_;
  Resources& resources_;
  std::optional<std::string> onlyPage_;
  std::set<pugi::xml_node> following_;
  std::map<pugi::xml_node, std::string> constantResources_;  ///< Those that read no variable of their user.
  std::set<std::string> checkedFamilies_;
};

}  // namespace brellik::pack
