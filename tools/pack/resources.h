#pragma once

#include <set>

#include "tools/pack/node.h"

namespace brellik::pack {

/// Gradients, patterns, filters, clip paths and masks with their variables filled in. Each is named after its
/// content, so a drawing's text changes exactly when its looks do.
class Resources {
 public:
  /// Returns "#id".
  std::string add(Node resource);
  /// The <defs> of all that the markup refers to, at first hand or further.
  std::string defsFor(std::string_view markup) const;

 private:
  void collect(std::string_view markup, std::set<std::string_view>& references) const;

  std::map<std::string, std::string, std::less<>> markup_;
};

}  // namespace brellik::pack
