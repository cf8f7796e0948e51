#pragma once

#include <algorithm>
#include <list>
#include <utility>

#include "platform/painter/stamp.h"

namespace brellik {

/// The bitmaps of the last frame and, within a budget, those used most recently before it. `Image` is the
/// form in which a screen keeps them.
template <typename Image>
class StampCache {
 public:
  /// Calls `draw(stamp, image, alpha)` for each sprite in turn. `convert` turns a new Bitmap into an Image.
  template <typename Convert, typename Draw>
  void drawFrame(const DrawList& list, const Matrix& view, Convert convert, Draw draw) {
    std::vector<Stamp> stamps;
    stamps.reserve(list.size());
    std::vector<Order> orders;
    for (const Sprite& sprite : list) {
      const Recipe& recipe = stamps.emplace_back(sprite, view).recipe;
      if (use(recipe) != nullptr) continue;
      entries_.push_front({recipe, frame_});
      orders.push_back({recipe, sprite.picture});
    }
    evict();

    std::vector<Bitmap> made = makeAll(orders);
    for (std::size_t i = 0; i < made.size(); ++i) {
      Entry& entry = *use(orders[i].recipe);
      entry.bytes = made[i].bytes();
      entry.image = convert(std::move(made[i]));
    }
    for (std::size_t i = 0; i < list.size(); ++i)
      draw(stamps[i], use(stamps[i].recipe)->image, list[i].alpha);
    ++frame_;
  }

 private:
  static constexpr std::size_t kBudget = std::size_t{12} << 20;
  static constexpr std::size_t kLeastCharge = std::size_t{16} << 10;  ///< Keeps the list short.

  struct Entry {
    Recipe recipe;
    std::uint64_t frame;  ///< When it was last used.
    std::size_t bytes = 0;
    Image image{};
  };

  Entry* use(const Recipe& recipe) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.recipe == recipe; });
    if (found == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found);
    found->frame = frame_;
    return &*found;
  }

  void evict() {
    std::size_t total = 0;
    entries_.remove_if([&](const Entry& entry) {
      total += std::max(entry.bytes, kLeastCharge);
      return total > kBudget && entry.frame != frame_;
    });
  }

  std::list<Entry> entries_;  ///< The most recently used first.
  std::uint64_t frame_ = 0;
};

}  // namespace brellik
