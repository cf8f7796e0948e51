/*
 * Finds the named clips under a clip, and a point at which a press would reach each of them. The
 * walk goes down the clip tree and joins names into paths, while one touch map, taken from the
 * stage's root, serves every clip it meets. For each clip the search tries the middle of its touch
 * regions first, then grids over one region after another, and asks the hit test about each
 * candidate point.
 */
#include "platform/headless/inspect.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/display/hit_test.h"
#include "platform/display/stage.h"

namespace brellik {
namespace {

constexpr int kFinestGrid = 128;

Point whole(Point point) { return {std::floor(point.x), std::floor(point.y)}; }

/// Tries ever finer grids over `box`: a point of a coarse one lies well clear of edges.
template <typename Reaches>
std::optional<Point> searchGrids(const Rect& box, Reaches reaches) {
  const auto offCentre = [middle = box.centre()](Point p) {
    return std::hypot(p.x - middle.x, p.y - middle.y);
  };
  // The grid stops at about half a pixel, since points are rounded down to whole numbers. A box of
  // 10 by 4 gives 20, so 2, 4, 8 and 16 parts are tried.
  const float finest = std::min<float>(kFinestGrid, 2 * std::max(box.width, box.height));
  std::optional<Point> best;
  for (int parts = 2; !best && static_cast<float>(parts) <= finest; parts *= 2) {
    const float share = 1 / static_cast<float>(parts);
    for (int row = 1; row < parts; ++row) {
      for (int column = 1; column < parts; ++column) {
        const Point point = whole({box.x + box.width * share * static_cast<float>(column),
                                   box.y + box.height * share * static_cast<float>(row)});
        // The rounded point itself is tested, so the point returned is one that passed. Within one
        // grid the hit nearest the middle wins, and a tie keeps the earlier one.
        if (reaches(point) && (!best || offCentre(point) < offCentre(*best))) best = point;
      }
    }
  }
  return best;
}

/// A point where a press goes to a clip that is `wanted`.
template <typename Wanted>
std::optional<Point> search(const TouchMap& map, Wanted wanted) {
  TouchMap own;
  std::copy_if(map.begin(), map.end(), std::back_inserter(own),
               [&](const TouchRegion& region) { return wanted(region.target); });
  Rect all;
  for (const TouchRegion& region : own) all = all.united(region.bounds);
  TouchMap near;
  // Regions of other clips must stay in, in their old order, because they can take the press
  // instead. Those clear of the wanted area are dropped to shorten each hit test.
  std::copy_if(map.begin(), map.end(), std::back_inserter(near),
               [&](const TouchRegion& region) { return region.bounds.overlaps(all); });

  const auto reaches = [&](Point point) { return wanted(hitTest(near, point)); };
  if (reaches(whole(all.centre()))) return whole(all.centre());
  for (const TouchRegion& region : own) {
    if (const std::optional<Point> found = searchGrids(region.bounds, reaches)) return found;
  }
  return std::nullopt;
}

std::optional<Point> pressPoint(const TouchMap& map, const Clip& clip) {
  const std::optional<Point> onItself = search(map, [&](const Clip* target) { return target == &clip; });
  return onItself ? onItself : search(map, [&](const Clip* target) { return isInside(target, clip); });
}

void list(const Clip& parent, const std::string& prefix, const Clip* except, const TouchMap& map,
          std::vector<ClipOnShow>& found) {
  if (!parent.visible()) return;
  for (const Clip::Entry& entry : parent.entries()) {
    const Clip* clip = entry.clip.get();
    if (clip == nullptr || clip == except || !clip->visible()) continue;
    const std::string path = prefix + clip->name();
    if (!clip->name().empty()) {
      found.push_back(
          {path, clip->frame(), clip->lastFrame(), touchBox(*clip), pressPoint(map, *clip), clip->text()});
    }
    // An unnamed clip hands on the prefix it was given: "a", then an unnamed clip, then "b" gives
    // "a.b".
    list(*clip, clip->name().empty() ? prefix : path + ".", except, map, found);
  }
}

}  // namespace

std::vector<ClipOnShow> clipsOnShow(const Clip& top, const Clip* except) {
  std::vector<ClipOnShow> found;
  // The walk below looks at the visibility of `top` and of what is in it, so a hidden ancestor has
  // to be caught here.
  for (const Clip* above = top.parent(); above != nullptr; above = above->parent()) {
    if (!above->visible()) return found;
  }
  list(top, "", except, touchMapOf(top.stage().root()), found);
  return found;
}

std::optional<Point> pressPoint(const Clip& clip) {
  return pressPoint(touchMapOf(clip.stage().root()), clip);
}

}  // namespace brellik
