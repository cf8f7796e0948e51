#pragma once

#include <cairo.h>

#include <memory>
#include <span>

#include "tools/pack/files.h"

namespace brellik::pack {

/// Small is a little coarser: for a package that a player waits for.
enum class Compression { Normal, Small };

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

using Pen = Owned<cairo_t, cairo_destroy>;

/// Pixels to draw on: premultiplied ARGB, clear at first.
class Image {
 public:
  Image(int width, int height);
  static Image fromWebp(const Bytes& webp);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  Rect bounds() const { return {0, 0, static_cast<float>(width()), static_cast<float>(height())}; }
  cairo_surface_t* surface() const { return surface_.get(); }
  Pen pen() const { return Pen(cairo_create(surface())); }
  std::span<std::uint32_t> row(int y) const;

  /// The box round all pixels that are at least so opaque.
  Rect boxOf(int leastAlpha) const;
  bool isOpaque() const;
  /// A copy of a box of whole pixels, which may reach outside.
  Image part(const Rect& box) const;

  Bytes toWebp(Compression compression) const;
  void writePng(const Path& path) const;

 private:
  Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

/// A picture of the package.
Picture pictureOf(Bytes webp);

}  // namespace brellik::pack
