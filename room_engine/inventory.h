#pragma once

#include <array>
#include <functional>

#include "room_engine/room_state.h"

namespace brellik {

/// What the player carries and has selected. Every change is written to the store; the Strip shows it.
class Inventory {
 public:
  static constexpr int itemcount = 20;  ///< The number of slots.

  struct Slot {
    ObjectId objectId = 0;  ///< 0 when empty.
    int count = 0;
  };

  Inventory(const RoomTable& table, RoomState& state) : table_(table), state_(state) {}

  std::function<void()> onChange;

  /// Slots count from 1.
  const Slot& slot(int k) const { return slots_.at(k - 1); }
  /// The slot that holds the item, or 0.
  int getspace(ObjectId id) const;
  /// The first empty slot, or 0.
  int getfreespace() const { return getspace(0); }
  int emptySlots() const;
  int count(ObjectId id) const;

  /// 0 when nothing is selected.
  ObjectId selected() const { return selected_; }
  void select(ObjectId id);

  /// Fills the slots from the saved game, if there is one.
  void arrangeinventary();
  /// Adds one unit, to the item's stack or else to the first empty slot.
  void add(ObjectId id);
  /// Uses up one unit of the selected item.
  void rearrange1();
  /// Removes an item, however many units it has.
  void visiblefalse(ObjectId id);
  /// Hands a used item back, deselected.
  void visibletrue(ObjectId id);

 private:
  Slot readRecord(int k) const;
  /// Deselects and closes the gaps.
  void rearrange();
  /// Rewrites the records.
  void restore();

  const RoomTable& table_;
  RoomState& state_;
  std::array<Slot, itemcount> slots_{};
  ObjectId selected_ = 0;
};

}  // namespace brellik
