/*
 * Bakes the pictures and fonts of the given scenes once, then measures, paints and outlines scenes
 * from them with cairo. The lookups use `at`, which throws for a drawing or lettering that the
 * constructor did not meet. Poses and windows are in stage units, so the caller's transform on the
 * pen sets the final size.
 */
#include "tools/pack/scene_painter.h"

#include "platform/display/text_layout.h"
#include "tools/pack/pictures.h"

namespace brellik::pack {
namespace {

void addBox(cairo_t* pen, const Rect& box) { cairo_rectangle(pen, box.x, box.y, box.width, box.height); }

/// Draws the `source` pixels of the image into `box` of the layer.
void paintPart(cairo_t* pen, const Shown& shown, const Image& image, const Rect& source, const Rect& box) {
  // Read from the right: the source's corner goes to the origin, is scaled to the box, moved to
  // it, then posed. With a source 200 wide at x 100 and a box 50 wide at x 10, pixel 300 becomes
  // 200, 50 and then 60.
  const Matrix m = shown.pose.matrix * Matrix::translation(box.x, box.y) *
                   Matrix::scaling(box.width / source.width, box.height / source.height) *
                   Matrix::translation(-source.x, -source.y);
  // A pose squashed flat shows nothing, and cairo would put the pen into a lasting error state
  // over such a matrix.
  if (!m.inverse()) return;
  cairo_save(pen);
  // The window is in stage units, so it must clip before the layer's matrix is applied.
  if (shown.window) {
    addBox(pen, *shown.window);
    cairo_clip(pen);
  }
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_transform(pen, &matrix);
  // This clip keeps an atlas's other glyphs out and bounds the paint, which CAIRO_EXTEND_PAD would
  // spread without end. The padding itself keeps the image's edges from fading into clear pixels.
  addBox(pen, source);
  cairo_clip(pen);
  cairo_set_source_surface(pen, image.surface(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(pen, shown.pose.alpha);
  cairo_restore(pen);
}

}  // namespace

ScenePainter::ScenePainter(const Draft& draft, const std::vector<Scene>& scenes, Cache& cache) {
  for (const Scene& scene : scenes) {
    for (const Shown& shown : scene) {
      const int content = shown.layer.content;
      // Naming the key makes an empty entry, so a drawing shown many times is baked once.
      if (shown.layer.kind == Layer::Kind::Picture) rasters_[content];
      if (shown.layer.kind == Layer::Kind::Text && !fonts_.contains(content)) {
        fonts_[content] = bakeFont(draft.letterings[content]);
      }
    }
  }
  std::vector<Drawing> drawings;
  for (const auto& entry : rasters_) drawings.push_back(draft.drawings[entry.first]);
  auto entry = rasters_.begin();
  // Results are matched to drawings by position alone, so both loops must follow the map's order.
  for (Raster& raster : bakePictures(std::move(drawings), cache)) (entry++)->second = std::move(raster);
}

Rect ScenePainter::boundsOf(const Scene& scene) const {
  Rect bounds;
  for (const Shown& shown : scene) {
    const Layer& layer = shown.layer;
    const Rect box = shown.pose.matrix.apply(
        layer.kind == Layer::Kind::Picture ? rasters_.at(layer.content).box : layer.box);
    bounds = bounds.united(box.intersection(shown.window.value_or(box)));
  }
  return bounds;
}

void ScenePainter::paint(cairo_t* pen, const Scene& scene) const {
  for (const Shown& shown : scene) {
    const Layer& layer = shown.layer;
    if (layer.kind == Layer::Kind::Picture) {
      const Raster& raster = rasters_.at(layer.content);
      if (raster.webp.empty()) continue;
      const Image image = Image::fromWebp(raster.webp);
      paintPart(pen, shown, image, image.bounds(), raster.box);
    } else if (layer.kind == Layer::Kind::Text) {
      const BakedFont& baked = fonts_.at(layer.content);
      const Image atlas = Image::fromWebp(baked.atlas.webp);
      for (const Glyph& glyph : layOutText(layer.text, baked.font, layer)) {
        // A glyph without pixels, such as a space, would make the scale divide by nothing.
        if (!glyph.source.empty()) paintPart(pen, shown, atlas, glyph.source, glyph.box);
      }
    }
  }
}

void ScenePainter::outline(cairo_t* pen, const Scene& scene) const {
  std::set<std::string> named;
  for (const Shown& shown : scene) {
    if (!shown.touchable || shown.owner.empty()) continue;
    const bool isArea = shown.layer.kind == Layer::Kind::Area;
    // A picture is outlined by its `solid` box, which may be smaller than the `box` it is painted
    // into.
    Rect box = shown.pose.matrix.apply(isArea ? shown.layer.box : rasters_.at(shown.layer.content).solid);
    box = box.intersection(shown.window.value_or(box));
    if (box.empty()) continue;
    // Cyan marks an area and yellow a picture.
    cairo_set_source_rgb(pen, isArea ? 0 : 1, 1, isArea ? 1 : 0);
    cairo_set_line_width(pen, 1);
    addBox(pen, box);
    cairo_stroke(pen);
    // An owner may have several boxes, but only the first that is drawn gets the caption:
    // ".menu.button" is labelled "button".
    if (named.insert(shown.owner).second) {
      paintCaption(pen, shown.owner.substr(shown.owner.rfind('.') + 1), {box.x, box.y}, 9);
    }
  }
}

void paintCaption(cairo_t* pen, const std::string& text, Point corner, float size) {
  cairo_select_font_face(pen, std::string(kDefaultFamily).c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(pen, size);
  cairo_text_extents_t extents;
  cairo_text_extents(pen, text.c_str(), &extents);
  cairo_set_source_rgba(pen, 0, 0, 0, 0.65);
  // At size 10 the slip is 13 high with the baseline 10 down, which leaves 3 for descenders. The 4
  // added to the width is a margin of 2 on either side.
  cairo_rectangle(pen, corner.x, corner.y, extents.x_advance + 4, size * 1.3);
  cairo_fill(pen);
  cairo_set_source_rgb(pen, 1, 1, 1);
  cairo_move_to(pen, corner.x + 2, corner.y + size);
  cairo_show_text(pen, text.c_str());
  // Showing text leaves a current point behind, which must not leak into the caller's next path.
  cairo_new_path(pen);
}

}  // namespace brellik::pack
