/*
 * Keeps the carried items in numbered slots and mirrors them to the store, one record per slot.
 * Methods that change the slots end in restore(), which writes the records first and then calls
 * onChange, so a listener sees slots and store agree. Removing, using up or handing back an item
 * also deselects and closes gaps.
 */
#include "room_engine/inventory.h"

#include <algorithm>

namespace brellik {
namespace {

constexpr int kLargestStack = 99;

std::string recordKey(int k) { return "inv" + std::to_string(k); }

}  // namespace

int Inventory::getspace(ObjectId id) const {
  for (int k = 1; k <= itemcount; ++k) {
    if (slot(k).objectId == id) return k;
  }
  return 0;
}

int Inventory::emptySlots() const {
  return static_cast<int>(
      std::count_if(slots_.begin(), slots_.end(), [](Slot s) { return s.objectId == 0; }));
}

int Inventory::count(ObjectId id) const {
  const int k = getspace(id);
  return k != 0 ? slot(k).count : 0;
}

void Inventory::select(ObjectId id) {
  selected_ = id;
  if (onChange) onChange();
}

Inventory::Slot Inventory::readRecord(int k) const {
  const Store::List record = state_.store().list(recordKey(k)).value_or(Store::List{});
  // A record is {true, slot, item, units}: {true, 3, 7, 2} gives two units of item 7. A short
  // record, an unknown item or one already in a slot reads as empty; units outside 1 to 99 become
  // 1.
  if (record.size() < 4) return {};
  const int* id = std::get_if<int>(&record[2]);
  const int* units = std::get_if<int>(&record[3]);
  if (id == nullptr || !table_.items.contains(*id) || getspace(*id) != 0) return {};
  return {*id, units != nullptr && *units >= 1 && *units <= kLargestStack ? *units : 1};
}

void Inventory::arrangeinventary() {
  if (state_.saved()) {
    for (int k = 1; k <= itemcount; ++k) slots_.at(k - 1) = readRecord(k);
  }
  // Runs without a saved game too, and clears records that readRecord() refused.
  restore();
}

void Inventory::add(ObjectId id) {
  const int k = getspace(id) != 0 ? getspace(id) : getfreespace();
  slots_.at(k - 1) = {id, slot(k).count + 1};
  restore();
}

void Inventory::rearrange1() {
  Slot& used = slots_.at(getspace(selected_) - 1);
  if (--used.count == 0) used = {};
  rearrange();
}

void Inventory::visiblefalse(ObjectId id) {
  const int k = getspace(id);
  if (k == 0) return;
  slots_.at(k - 1) = {};
  rearrange();
}

void Inventory::visibletrue(ObjectId id) {
  // The item never left its slot, so handing it back only deselects it.
  if (getspace(id) != 0) rearrange();
}

void Inventory::rearrange() {
  selected_ = 0;
  // Stable, so the items keep their order: 5, empty, 7 becomes 5, 7, empty.
  std::stable_partition(slots_.begin(), slots_.end(), [](Slot s) { return s.objectId != 0; });
  restore();
}

void Inventory::restore() {
  for (int k = 1; k <= itemcount; ++k) {
    const Slot& held = slot(k);
    state_.store().setList(
        recordKey(k), held.objectId != 0 ? Store::List{true, k, held.objectId, held.count} : Store::List{});
  }
  if (onChange) onChange();
}

}  // namespace brellik
