#include "platform/display/hit_test.h"

#include <algorithm>

namespace brellik {
namespace {

bool isInert(const Clip::Entry& entry) { return entry.layer != nullptr && entry.layer->inert; }

bool isOwnArea(const Clip::Entry& entry) {
  return entry.layer != nullptr && entry.layer->kind == Layer::Kind::Area;
}

/// Calls `visit(entry, matrix, box)` for each of a clip's own touch boxes: its areas, or failing those its
/// pictures.
template <typename Visit>
void forEachOwnBox(const Clip& clip, bool picturesCount, Visit visit) {
  const bool hasArea = std::any_of(clip.entries().begin(), clip.entries().end(), isOwnArea);
  for (const Clip::Entry& entry : clip.entries()) {
    if (entry.clip || isInert(entry)) continue;
    const Matrix& matrix = entry.layer->poseAt(clip.frame()).matrix;
    if (isOwnArea(entry)) {
      visit(entry, matrix, entry.layer->box);
    } else if (!hasArea && picturesCount && entry.layer->kind == Layer::Kind::Picture) {
      visit(entry, matrix, entry.layer->solid);
    }
  }
}

/// What a clip inherits from those above it.
struct Context {
  Matrix matrix;
  Rect window = kStageRect;
  Clip* owner = nullptr;   ///< The nearest named clip, which answers for what has no name.
  Clip* target = nullptr;  ///< The owner, or the clip above it that reacts as one piece.
  bool onePiece = false;

  Rect windowOf(const Clip::Entry& entry) const {
    const bool windowed = entry.layer != nullptr && entry.layer->window;
    return windowed ? window.intersection(matrix.apply(*entry.layer->window)) : window;
  }
};

void addRegions(TouchMap& map, Clip& clip, Context context) {
  if (!clip.visible() || !clip.pointer.enabled) return;
  context.matrix = context.matrix * clip.matrix();
  if (!clip.name().empty()) context.owner = &clip;
  if (!context.onePiece) context.target = context.owner;
  context.onePiece |= !clip.pointer.children;

  // Children come before the clip's own pictures, so that a drawer's front never shields what lies in it.
  for (auto entry = clip.entries().rbegin(); entry != clip.entries().rend(); ++entry) {
    if (!entry->clip || isInert(*entry)) continue;
    Context inner = context;
    inner.window = context.windowOf(*entry);
    addRegions(map, *entry->clip, inner);
  }
  if (context.owner == nullptr || context.target == nullptr) return;

  const bool picturesCount = context.owner->pointer.pictures;
  forEachOwnBox(clip, picturesCount, [&](const Clip::Entry& entry, const Matrix& matrix, Rect box) {
    const Matrix toStage = context.matrix * matrix;
    const Rect bounds = toStage.apply(box).intersection(context.windowOf(entry));
    const std::optional<Matrix> back = toStage.inverse();
    if (back && !bounds.empty()) map.push_back({context.target, bounds, *back, box});
  });
}

}  // namespace

TouchMap touchMapOf(Clip& root) {
  TouchMap map;
  addRegions(map, root, {});
  return map;
}

Clip* hitTest(const TouchMap& map, Point point) {
  for (const TouchRegion& region : map) {
    if (region.bounds.contains(point) && region.box.contains(region.fromStage.apply(point)))
      return region.target;
  }
  return nullptr;
}

bool isInside(const Clip* clip, const Clip& ancestor) {
  while (clip != nullptr && clip != &ancestor) clip = clip->parent();
  return clip != nullptr;
}

Rect touchBox(const Clip& clip) {
  const Matrix toStage = clip.stageMatrix();
  Rect whole;
  const auto add = [&](const Clip::Entry& entry, const Rect& box) {
    const bool windowed = entry.layer != nullptr && entry.layer->window;
    whole = whole.united(windowed ? box.intersection(toStage.apply(*entry.layer->window)) : box);
  };
  forEachOwnBox(clip, clip.pointer.pictures, [&](const Clip::Entry& entry, const Matrix& matrix, Rect box) {
    add(entry, (toStage * matrix).apply(box));
  });
  for (const Clip::Entry& entry : clip.entries()) {
    if (entry.clip && entry.clip->visible() && !isInert(entry)) add(entry, touchBox(*entry.clip));
  }
  return whole;
}

}  // namespace brellik
