/*
 * Wraps loose SVG elements into a whole document for librsvg, to get either pixels or the extent
 * of the shapes. Both ways go through `load`, and `check` turns a library error into a Mistake.
 */
#include "tools/pack/svg_renderer.h"

#include <librsvg/rsvg.h>

#include "tools/pack/fonts.h"
#include "tools/pack/transform.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

using Document = Owned<RsvgHandle, g_object_unref>;

void check(GError* error) {
  // Takes over the error, so it is freed even when this throws; null means success.
  const Owned<GError, g_error_free> owned(error);
  if (owned) throw Mistake(std::string("cannot be drawn: ") + owned->message);
}

std::string sizeAttributes(double width, double height) {
  return " width=" + inQuotes(formatted(width)) + " height=" + inQuotes(formatted(height));
}

// The outer element has the canvas's size and the group places the drawing. Visible overflow keeps
// shapes that reach beyond the stage.
Document load(const std::string& markup, const Matrix& toPixels, const RsvgRectangle& canvas) {
  // The inner <svg> makes percentages mean the stage, whatever the canvas.
  const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family=)" +
                           inQuotes(kDefaultFamily) + sizeAttributes(canvas.width, canvas.height) + "><g" +
                           transformAttribute(toPixels) + R"(><svg overflow="visible")" +
                           sizeAttributes(kStageWidth, kStageHeight) + ">" + markup + "</svg></g></svg>";
  GError* error = nullptr;
  Document document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  check(error);
  return document;
}

}  // namespace

Image renderSvg(const std::string& markup, const Matrix& toPixels, int width, int height) {
  Image image(width, height);
  const RsvgRectangle canvas{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  rsvg_handle_render_document(load(markup, toPixels, canvas).get(), image.pen().get(), &canvas, &error);
  check(error);
  // Cairo may hold drawing back, so it is flushed before anyone reads the pixels directly.
  cairo_surface_flush(image.surface());
  return image;
}

Rect inkOf(std::string markup) {
  // Overwriting one letter turns ` mask="` into ` _ask="`. The length stays the same, so the
  // search can go on from there. Only attributes in double quotes are found.
  for (const std::string_view effect : {" filter=\"", " mask=\"", " clip-path=\""}) {
    // A misspelt attribute is ignored.
    for (auto at = markup.find(effect); at != std::string::npos; at = markup.find(effect, at))
      markup[++at] = '_';
  }
  // Document and viewport are both 1 by 1 and the matrix is the identity, so the ink comes back in
  // the drawing's own units, even far outside the canvas.
  const RsvgRectangle canvas{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(load(markup, {}, canvas).get(), nullptr, &canvas, &ink, nullptr, &error);
  check(error);
  return {static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
          static_cast<float>(ink.height)};
}

}  // namespace brellik::pack
