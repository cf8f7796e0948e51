/*
 * Flattens the display tree into sprites, from back to front. A depth-first walk passes the
 * inherited matrix, opacity and window down by value, so that siblings don't affect each other,
 * and turns pictures and glyphs into sprites. Glows come last for each clip, since they are made
 * from its finished sprites.
 */
#include "platform/display/draw_list.h"

#include "platform/display/text_layout.h"

namespace brellik {
namespace {

/// What a layer inherits from the clips above it.
struct Context {
  Matrix matrix;
  float alpha = 1;
  std::optional<Rect> window;
};

void addSprite(DrawList& list, const Context& context, const Picture& picture, Rect source, Rect box) {
  if (!context.matrix.apply(box).overlaps(context.window.value_or(kStageRect))) return;
  // Read from right to left. With a source of 50 by 40 at (10, 20) and a box of 100 by 80 at (100,
  // 100), pixel (35, 40) goes to (25, 20), then (50, 40), then (150, 140), the box's centre.
  const Matrix fit = Matrix::translation(box.x, box.y) *
                     Matrix::scaling(box.width / source.width, box.height / source.height) *
                     Matrix::translation(-source.x, -source.y);
  list.push_back({&picture, picture.id, source, context.matrix * fit, context.alpha, context.window});
}

void addLeaf(DrawList& list, const Context& context, const Clip& clip, const Layer& layer) {
  const Package& package = *clip.package();
  if (layer.kind == Layer::Kind::Picture) {
    const Picture& picture = package.pictures[layer.content];
    const Rect whole{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    addSprite(list, context, picture, whole, layer.box);
  } else if (layer.kind == Layer::Kind::Text) {
    const Font& font = package.fonts[layer.content];
    for (const Glyph& glyph : layOutText(clip.text().value_or(""), font, layer)) {
      addSprite(list, context, package.pictures[font.picture], glyph.source, glyph.box);
    }
  }
}

/// Puts a glow behind all the sprites from `first` on.
void addGlow(DrawList& list, std::ptrdiff_t first, const Glow& glow) {
  // A copy, because a vector can't insert a range of its own elements.
  DrawList glows(list.begin() + first, list.end());
  for (Sprite& sprite : glows) sprite.glow = glow;
  list.insert(list.begin() + first, glows.begin(), glows.end());
}

void addClip(DrawList& list, Context outer, const Clip& clip) {
  if (!clip.visible()) return;
  outer.matrix = outer.matrix * clip.matrix();
  outer.alpha *= clip.alpha();
  // An index, since an iterator would not survive the list's growth.
  const std::ptrdiff_t first = std::ssize(list);
  for (const Clip::Entry& entry : clip.entries()) {
    Context context = outer;
    if (entry.layer != nullptr) {
      const Pose& pose = entry.layer->poseAt(clip.frame());
      context.alpha *= pose.alpha;
      // A child clip brings its own matrix, so the pose gives it opacity alone.
      if (!entry.clip) context.matrix = outer.matrix * pose.matrix;
      if (entry.layer->window) {
        // The window lies in the clip's coordinates, so the pose doesn't move it. If nothing is
        // left of it, it is empty rather than absent, and addSprite drops all that is under it.
        context.window =
            outer.matrix.apply(*entry.layer->window).intersection(outer.window.value_or(kStageRect));
      }
    }
    if (context.alpha <= 0) continue;
    if (entry.clip) {
      addClip(list, context, *entry.clip);
    } else if (entry.layer != nullptr) {
      addLeaf(list, context, clip, *entry.layer);
    }
  }
  if (const std::optional<Glow>& glow = clip.glow()) addGlow(list, first, *glow);
}

}  // namespace

DrawList drawListOf(const Clip& root) {
  DrawList list;
  addClip(list, {}, root);
  return list;
}

}  // namespace brellik
