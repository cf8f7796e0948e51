/*
 * Reads and writes PNG files through cairo, which works directly on a Bitmap's own pixels by way
 * of surfaceOver.
 */
#include "platform/painter/png.h"

#include "platform/painter/cairo_surface.h"

namespace brellik {

Bitmap readPng(const std::filesystem::path& file) {
  const CairoSurface image(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  // For a file it cannot read, cairo returns a surface in an error state, not null, so the status
  // has to tell.
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return {};
  Bitmap bitmap(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()),
                false);
  // Painting converts the file's pixel format to the bitmap's.
  const CairoContext context = contextOn(surfaceOver(bitmap));
  cairo_set_source_surface(context.get(), image.get(), 0, 0);
  cairo_paint(context.get());
  return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  return cairo_surface_write_to_png(surfaceOver(bitmap).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace brellik
