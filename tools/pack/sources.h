#pragma once

#include <deque>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "tools/pack/errors.h"
#include "tools/pack/files.h"

namespace brellik::pack {

/// The art folder, then the shared one and those borrowed from, if there are any.
using Folders = std::vector<Path>;

struct SourceFile {
  std::string path;
  std::string stem;
  std::size_t tree = 0;   ///< Index of its folder.
  bool mayBePage = true;  ///< Not so deep in the shared art, where a name may fit a pattern by chance.
  pugi::xml_document document;
  std::vector<std::ptrdiff_t> lineStarts;
  std::string error;  ///< Why it is not XML, with the place.

  Location at(std::ptrdiff_t offset) const;
};

/// An element as it was written.
struct Element {
  const SourceFile* file = nullptr;
  pugi::xml_node xml;

  std::string_view tag() const { return xml.name(); }
  Location where() const { return file->at(xml.offset_debug()); }
};

/// What a reference may find; each has its own ids.
enum class Target { Graphic, Paint, Filter, ClipPath, Mask, Marker };

Target targetOf(std::string_view tag);

/// Every SVG file of a package, and the way from a reference to its element.
class Sources {
 public:
  /// A broken file throws only once it is asked for, so that a preview can do without it.
  explicit Sources(const Folders& folders);

  /// One message for each broken file.
  std::vector<std::string> errors() const;
  /// The root of any file, which is read if it lies outside the folders.
  Element open(const Path& path);
  /// The root of `stem`.svg, the art folder's before the shared one's.
  std::optional<Element> page(std::string_view stem) const;
  /// Whether that page has pages of its own.
  bool holdsPages(std::string_view stem) const { return pageHolders_.contains(stem); }
  /// The pages that fit, in natural order.
  std::vector<std::string> pagesLike(const std::string& pattern) const;
  /// Looks in `from` (the art folder if null), then in its tree, then in the other. Throws a Mistake when
  /// one step finds two.
  std::optional<Element> find(std::string_view id, Target target, const SourceFile* from) const;
  /// The elements with data-export, the art folder's first.
  const std::vector<Element>& exports() const { return exports_; }

 private:
  SourceFile& read(const Path& path, std::size_t tree);
  void index(const Element& element);

  std::deque<SourceFile> files_;
  std::map<std::string, std::vector<Element>, std::less<>> ids_;
  std::vector<Element> exports_;
  std::set<std::string, std::less<>> pageHolders_;
};

}  // namespace brellik::pack
