#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/package/package.h"
#include "tools/pack/colour.h"
#include "tools/pack/errors.h"
#include "tools/pack/image.h"

namespace brellik::pack {

/// Pixels of a picture to a pixel of the stage, unless data-resolution says otherwise.
constexpr float kDefaultResolution = 2;

/// A picture that is yet to be baked.
struct Drawing {
  std::string markup;        ///< SVG elements that refer to nothing outside themselves.
  Point scale;               ///< Pixels to a unit of the drawing.
  std::optional<Rect> crop;  ///< Nothing outside can ever be seen.
  Location where;
  Compression compression = Compression::Normal;

  /// Equal for drawings that bake alike.
  std::string key() const;
};

/// A font that is yet to be baked.
struct Lettering {
  std::string family;
  int weight = 0;
  float size = 0;
  float scale = 0;  ///< Pixels to a unit of the text.
  Colour fill{};
  Compression compression = Compression::Normal;

  bool operator==(const Lettering&) const = default;
};

/// What a preview needs to know of a timeline with data-pages.
struct PageList {
  std::vector<std::string> words;  ///< One for each frame.
  std::size_t layers = 0;          ///< So many of its layers, from the back, come from the pages' files.
};

/// Timelines whose picture layers point at drawings and have no boxes yet.
struct Draft {
  std::vector<Symbol> symbols;
  std::vector<Drawing> drawings;
  std::vector<Lettering> letterings;
  std::map<int, PageList> pageLists;  ///< By symbol.

  // Each returns an index, which is that of an equal one if there is such.
  int add(Symbol symbol);
  int add(Drawing drawing);
  int add(Lettering lettering);

 private:
  std::map<std::string, int> drawingIndex_;
};

}  // namespace brellik::pack
