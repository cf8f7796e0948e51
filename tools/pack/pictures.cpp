/*
 * Finds how far the ink of each drawing reaches, then renders the drawings to rasters, with both
 * results kept in the cache. bakePictures runs onceEach twice: first by markup for the ink, then
 * by the drawing's key for the raster. Between the two it widens each reach and drops idle crops,
 * so that more drawings can fall into one kind in the second pass.
 */
#include "tools/pack/pictures.h"

#include <algorithm>
#include <cstring>

#include "tools/pack/parallel.h"
#include "tools/pack/svg_renderer.h"

namespace brellik::pack {
namespace {

void push(Bytes& bytes, const Rect& box) {
  bytes.resize(bytes.size() + sizeof box);
  std::memcpy(&bytes[bytes.size() - sizeof box], &box, sizeof box);
}

// Takes off what push put on last, so boxes come back in reverse order. An entry shorter than a
// box makes the offset wrap round to a huge number, and at() throws.
Rect pop(Bytes& bytes) {
  Rect box;
  std::memcpy(&box, &bytes.at(bytes.size() - sizeof box), sizeof box);
  bytes.resize(bytes.size() - sizeof box);
  return box;
}

Rect cachedInk(const std::string& markup, Cache& cache) {
  Bytes entry = cache.fetch("ink " + markup, [&] {
    Bytes bytes;
    push(bytes, inkOf(markup));
    return bytes;
  });
  return pop(entry);
}

Raster cachedRaster(const Drawing& drawing, const Rect& reach, Cache& cache) {
  Bytes entry = cache.fetch("picture " + drawing.key(), [&] {
    Raster raster = rasterise(drawing, reach);
    push(raster.webp, raster.solid);
    push(raster.webp, raster.box);
    return raster.webp;
  });
  // Braces evaluate from left to right: the box, pushed last, comes off first, then the solid box,
  // and what remains is the image.
  return {pop(entry), pop(entry), entry};
}

bool holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

/// Runs `work` on the first of each kind of drawing, the longest first so that no core is left waiting for
/// one at the end, and gives the result to all of the kind.
template <typename Result, typename KindOf, typename Work>
std::vector<Result> onceEach(const std::vector<Drawing>& drawings, const KindOf& kindOf, const Work& work) {
  std::map<std::string, std::size_t> firstOfKind;
  std::vector<std::size_t> originals;
  std::vector<std::size_t> due;
  for (const Drawing& drawing : drawings) {
    // originals.size() is the index of this drawing. Kinds A, B, A give originals 0, 1, 0 and due
    // 0, 1.
    const auto [entry, isNew] = firstOfKind.emplace(kindOf(drawing), originals.size());
    originals.push_back(entry->second);
    if (isNew) due.push_back(entry->second);
  }
  std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    return drawings[a].markup.size() > drawings[b].markup.size();
  });

  std::vector<Result> results(drawings.size());
  std::vector<Task> tasks;
  tasks.reserve(due.size());
  for (const std::size_t index : due) {
    // Each task writes to a slot of its own in a vector that already has its full size, so no lock
    // is needed.
    tasks.emplace_back(
        [&, index] { results[index] = located(drawings[index].where, [&] { return work(index); }); });
  }
  runAll(tasks);
  for (std::size_t index = 0; index < results.size(); ++index) results[index] = results[originals[index]];
  return results;
}

}  // namespace

std::vector<Raster> bakePictures(std::vector<Drawing> drawings, Cache& cache) {
  std::vector<Rect> reaches = onceEach<Rect>(
      drawings, [](const Drawing& drawing) { return digestOf(drawing.markup); },
      [&](std::size_t index) { return cachedInk(drawings[index].markup, cache); });
  for (std::size_t index = 0; index < drawings.size(); ++index) {
    Drawing& drawing = drawings[index];
    reaches[index] = likelyReach(drawing, reaches[index]);
    // A crop that cuts nothing would only tell apart the copies of a thing that stands in many places.
    if (drawing.crop && holds(*drawing.crop, reaches[index])) drawing.crop.reset();
  }
  return onceEach<Raster>(
      drawings, [](const Drawing& drawing) { return drawing.key(); },
      [&](std::size_t index) { return cachedRaster(drawings[index], reaches[index], cache); });
}

}  // namespace brellik::pack
