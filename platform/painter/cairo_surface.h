/*
 * Wraps cairo surfaces and contexts in owning pointers that destroy them at the end of their
 * scope.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/painter/bitmap.h"

namespace brellik {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Lets cairo read or draw on the bitmap's own pixels.
inline CairoSurface surfaceOver(const Bitmap& bitmap) {
  // Cairo takes a pointer it may write through, hence the cast. No pixels are copied, so the
  // bitmap must outlive the surface and keep its storage.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.row(0)));
  const cairo_format_t format = bitmap.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
  return {cairo_image_surface_create_for_data(data, format, bitmap.width, bitmap.height, bitmap.stride()),
          cairo_surface_destroy};
}

inline CairoContext contextOn(const CairoSurface& surface) {
  return {cairo_create(surface.get()), cairo_destroy};
}

}  // namespace brellik
