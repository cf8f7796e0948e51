#include "platform/display/hit_test.h"

#include <algorithm>

namespace brellik {
namespace {

bool isInert(const Clip::Entry& entry) { return entry.layer != nullptr && entry.layer->inert; }

bool isOwnArea(const Clip::Entry& entry) {
  return entry.layer != nullptr && entry.layer->kind == Layer::Kind::Area;
}

bool isInWindow(const Clip::Entry& entry, Point local) {
  return entry.layer == nullptr || !entry.layer->window || entry.layer->window->contains(local);
}

bool covers(const Matrix& matrix, const Rect& box, Point point) {
  const std::optional<Matrix> back = matrix.inverse();
  return back && box.contains(back->apply(point));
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

/// `owner` is the nearest named clip above, which answers for what has no name.
Clip* hit(Clip& clip, Clip* owner, Point inParent) {
  const std::optional<Matrix> back = clip.matrix().inverse();
  if (!clip.visible() || !clip.pointer.enabled || !back) return nullptr;
  const Point local = back->apply(inParent);
  if (!clip.name().empty()) owner = &clip;

  // Children come before the clip's own pictures, so that a drawer's front never shields what lies in it.
  for (auto entry = clip.entries().rbegin(); entry != clip.entries().rend(); ++entry) {
    if (!entry->clip || isInert(*entry) || !isInWindow(*entry, local)) continue;
    if (Clip* found = hit(*entry->clip, owner, local)) return clip.pointer.children ? found : owner;
  }
  if (owner == nullptr) return nullptr;

  bool touched = false;
  forEachOwnBox(clip, owner->pointer.pictures, [&](const Clip::Entry& entry, const Matrix& matrix, Rect box) {
    touched = touched || (isInWindow(entry, local) && covers(matrix, box, local));
  });
  return touched ? owner : nullptr;
}

}  // namespace

Clip* hitTest(Clip& root, Point point) { return hit(root, nullptr, point); }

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
