/*
 * Bakes the characters from Font::kFirst to Font::kLast into one picture, with a table that says
 * where each one lies and how far it moves the pen. All are measured at the baked pixel size, then
 * arranged in rows, then drawn in the same order through the same layout. Boxes and advances are
 * scaled back to the lettering's own size at the end, while the places in the atlas stay in
 * pixels.
 */
#include "tools/pack/fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "tools/pack/image.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

constexpr float kLineSpacing = 1.25F;
constexpr float kLargestPixelSize = 300;  ///< Keeps the atlas within what any device can hold.
constexpr int kMargin = 2;                ///< Clear pixels round a glyph, against bleeding.

using Layout = Owned<PangoLayout, g_object_unref>;

/// Unhinted, since the glyphs are drawn at any scale.
Layout layoutFor(const Lettering& lettering, float pixelSize) {
  const Owned<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options.get());
  // Advances rounded to whole pixels would carry their error along when they are scaled back.
  pango_context_set_round_glyph_positions(context.get(), FALSE);

  const Owned<PangoFontDescription, pango_font_description_free> face(pango_font_description_new());
  pango_font_description_set_family(face.get(), lettering.family.c_str());
  pango_font_description_set_weight(face.get(), static_cast<PangoWeight>(lettering.weight));
  // Pango counts in fractions of a pixel, PANGO_SCALE to each, and an absolute size leaves the
  // screen's resolution out of it.
  pango_font_description_set_absolute_size(face.get(), pixelSize * PANGO_SCALE);
  Layout layout(pango_layout_new(context.get()));
  pango_layout_set_font_description(layout.get(), face.get());
  return layout;
}

// The line belongs to the layout and holds only until the text changes, so callers use it up
// before they ask for the next one.
PangoLayoutLine* lineOf(const Layout& layout, char character) {
  pango_layout_set_text(layout.get(), &character, 1);
  return pango_layout_get_line_readonly(layout.get(), 0);
}

/// A glyph's box and advance, in pixels.
Glyph measure(PangoLayoutLine* line) {
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_line_get_extents(line, &ink, &logical);
  // Rounds the ink box outwards, so that no edge of the glyph is cut off. The logical box is left
  // alone, as the advance needs its fraction.
  pango_extents_to_pixels(&ink, nullptr);
  Glyph glyph{.advance = static_cast<float>(logical.width) / PANGO_SCALE};
  // A blank such as the space has no ink: its box stays empty and it takes no room in the atlas,
  // but it keeps its advance.
  if (ink.width > 0 && ink.height > 0) {
    glyph.box = {static_cast<float>(ink.x - kMargin), static_cast<float>(ink.y - kMargin),
                 static_cast<float>(ink.width + 2 * kMargin), static_cast<float>(ink.height + 2 * kMargin)};
  }
  return glyph;
}

/// Gives each glyph its place in the atlas, in rows, and returns the box round them all.
Rect arrange(std::vector<Glyph>& glyphs, float rowWidth) {
  // One pixel to begin with, so the atlas has a size even if no glyph has ink.
  Rect atlas{0, 0, 1, 1};
  Point corner;
  for (Glyph& glyph : glyphs) {
    if (glyph.box.empty()) continue;
    // With rows of 300, a glyph of 20 at corner 290 would end at 310, so it starts a new row below
    // the lowest glyph so far.
    if (corner.x + glyph.box.width > rowWidth) corner = {0, atlas.bottom()};
    glyph.source = {corner.x, corner.y, glyph.box.width, glyph.box.height};
    corner.x = glyph.source.right();
    atlas = atlas.united(glyph.source);
  }
  return atlas;
}

}  // namespace

void requireFamily(const std::string& family) {
  if (!isOneOf(family, {kDefaultFamily, "Dancing Script", "Comic Neue"})) {
    throw Mistake("the font " + inQuotes(family) + " is not Comfortaa, Dancing Script or Comic Neue");
  }
  if (pango_font_map_get_family(pango_cairo_font_map_get_default(), family.c_str()) == nullptr) {
    throw Mistake("the font " + inQuotes(family) + " is not installed");
  }
}

BakedFont bakeFont(const Lettering& lettering) {
  // Size 40 at scale 2 is baked at 80 pixels with a unit of 0.5. Size 200 at scale 2 is held to
  // 300 pixels, and the unit of 2/3 makes up for it.
  const float pixelSize = std::clamp(lettering.size * lettering.scale, 1.0F, kLargestPixelSize);
  const float unit = lettering.size / pixelSize;
  const Layout layout = layoutFor(lettering, pixelSize);
  Font font{.lineHeight = lettering.size * kLineSpacing};
  for (char character = Font::kFirst; character <= Font::kLast; ++character) {
    font.glyphs.push_back(measure(lineOf(layout, character)));
  }

  const Rect bounds = arrange(font.glyphs, 10 * (pixelSize + kMargin));
  const Image atlas(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
  const Pen pen = atlas.pen();
  cairo_set_source_rgb(pen.get(), lettering.fill[0] / 255, lettering.fill[1] / 255, lettering.fill[2] / 255);
  char character = Font::kFirst;
  for (Glyph& glyph : font.glyphs) {
    // The pen stands at the glyph's origin, not at its corner. A box that starts at -1 and has its
    // place at 100 puts the origin at 101, so the box lands on 100.
    cairo_move_to(pen.get(), glyph.source.x - glyph.box.x, glyph.source.y - glyph.box.y);
    pango_cairo_show_layout_line(pen.get(), lineOf(layout, character++));
    // Only now, since the line that places the pen needs the box in pixels.
    glyph.box = Matrix::scaling(unit, unit).apply(glyph.box);
    glyph.advance *= unit;
  }
  return {std::move(font), pictureOf(atlas.toWebp(lettering.compression))};
}

}  // namespace brellik::pack
