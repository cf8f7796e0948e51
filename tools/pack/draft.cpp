/*
 * Collects what is to be baked and gives each item an index that stays valid, as items are only
 * appended here. Equal items share one index: symbols and letterings are found by comparing,
 * drawings by their key.
 */
#include "tools/pack/draft.h"

#include <algorithm>

#include "tools/pack/files.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

template <typename Item>
int addOnce(std::vector<Item>& items, Item item) {
  // When nothing is found this equals the size, which is the index the new item gets.
  const auto index = std::find(items.begin(), items.end(), item) - items.begin();
  if (index == std::ssize(items)) items.push_back(std::move(item));
  return static_cast<int>(index);
}

}  // namespace

// Leaves out where the drawing stands, so the same picture in two places is baked once.
std::string Drawing::key() const {
  const Rect box = crop.value_or(Rect{});
  std::string text = digestOf(markup);
  for (const float value : {scale.x, scale.y, box.x, box.y, box.width, box.height})
    text.append(" ").append(formatted(value));
  return compression == Compression::Small ? text + " small" : text;
}

int Draft::add(Symbol symbol) { return addOnce(symbols, std::move(symbol)); }

int Draft::add(Lettering lettering) { return addOnce(letterings, std::move(lettering)); }

int Draft::add(Drawing drawing) {
  // emplace changes nothing if the key is there, so the first drawing and its place are kept.
  const auto [entry, isNew] = drawingIndex_.emplace(drawing.key(), static_cast<int>(drawings.size()));
  if (isNew) drawings.push_back(std::move(drawing));
  return entry->second;
}

}  // namespace brellik::pack
