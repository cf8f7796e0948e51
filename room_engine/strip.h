#pragma once

#include <vector>

#include "room_engine/room_table.h"

namespace brellik {

/// The inventory on the screen: its slots, their scrolling, the tooltip, and selecting an item.
class Strip {
 public:
  explicit Strip(Gamemc& room) : room_(room) {}

  void arm();
  /// Makes the slots show the inventory.
  void refresh();
  /// Where slot k stands on the stage now.
  Point placeOf(int k) const;

 private:
  Clip& slotClip(int k) const;
  /// A press on slot k.
  void downFun(int k);
  /// Shows the tooltip.
  void zoomin(const Clip& slot, Point pointer);
  /// Scroll forward and back.
  void down_Fun();
  void up_Fun();
  void showPage(int page);

  Gamemc& room_;
  std::vector<Point> homes_;
  int invcnt_ = 0;  ///< Pages scrolled forward.
};

}  // namespace brellik
