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
  /// `convert` turns a new Bitmap into an Image.
  template <typename Convert>
  const Image& get(const Recipe& recipe, const Picture& picture, Convert convert) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.recipe == recipe; });
    if (found != entries_.end()) {
      entries_.splice(entries_.begin(), entries_, found);
    } else {
      Bitmap bitmap = recipe.make(picture);
      const std::size_t bytes = bitmap.bytes();
      entries_.push_front({recipe, bytes, convert(std::move(bitmap))});
    }
    entries_.front().frame = frame_;
    return entries_.front().image;
  }

  void endFrame() {
    std::size_t total = 0;
    entries_.remove_if([&](const Entry& entry) {
      total += std::max(entry.bytes, kLeastCharge);
      return total > kBudget && entry.frame != frame_;
    });
    ++frame_;
  }

 private:
  static constexpr std::size_t kBudget = std::size_t{16} << 20;
  static constexpr std::size_t kLeastCharge = std::size_t{16} << 10;  ///< Keeps the list short.

  struct Entry {
    Recipe recipe;
    std::size_t bytes;
    Image image;
    std::uint64_t frame = 0;
  };

  std::list<Entry> entries_;  ///< The most recently used first.
  std::uint64_t frame_ = 0;
};

}  // namespace brellik
