/*
 * Draws the inventory into the slot clips and turns presses on them into selections. arm records
 * where the slots stand and hooks refresh to the inventory's changes, so it has to run before any
 * scrolling. A press selects through the inventory and then lets Navigation open the item's
 * window, if it has one. Scrolling moves the slot clips themselves, so slot k shows the same
 * inventory slot on any page.
 */
#include "room_engine/strip.h"

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

constexpr int kSlotsOnPage = 4;
constexpr Point kParked{0, -220};
constexpr Point kTooltipOffset{-200, -50};

}  // namespace

Clip& Strip::slotClip(int k) const { return room_.clip().at("inv_mc.pos" + std::to_string(k)); }

// Maps the slot's origin to the stage, so the result follows scrolling; a slot scrolled off the
// front gives its parked position.
Point Strip::placeOf(int k) const { return slotClip(k).stageMatrix().apply(Point{}); }

void Strip::arm() {
  Clip& tooltip = room_.clip().at("name_txt");
  tooltip.setVisible(false);
  for (int k = 1; k <= Inventory::itemcount; ++k) {
    Clip& slot = slotClip(k);
    // Slot k's home goes to index k - 1, taken before showPage can move the slot.
    homes_.push_back(slot.position());
    slot.pointer.children = false;
    slot.arm(Pointer::Press, "downFun", [this, k](const PointerEvent&) { downFun(k); });
    slot.on(Pointer::Over, "zoomin", [this](const PointerEvent& e) { zoomin(e.currentTarget, e.position); });
    slot.on(Pointer::Out, "zoomout", [&tooltip](const PointerEvent&) { tooltip.setVisible(false); });
  }
  room_.clip().at("downbtn").arm(Pointer::Tap, "down_Fun", [this](const PointerEvent&) { down_Fun(); });
  room_.clip().at("upbtn").arm(Pointer::Tap, "up_Fun", [this](const PointerEvent&) { up_Fun(); });
  room_.inventory().onChange = [this] { refresh(); };
}

void Strip::refresh() {
  const Inventory& inventory = room_.inventory();
  for (int k = 1; k <= Inventory::itemcount; ++k) {
    const auto [id, count] = inventory.slot(k);
    // A container whose window is open is on show there, not here.
    const bool shown = id != 0 && id != room_.navigation().lastobj();
    Clip& slot = slotClip(k);
    // The frame number is the item's id, and zoomin looks the item up by it again. Frame 1 stands
    // for a blank slot, so no item may have id 1.
    slot.gotoAndStop(shown ? id : 1);
    slot.at("b").gotoAndStop(id != 0 && id == inventory.selected() ? 2 : 1);
    slot.at("txt").setText(shown && (count > 1 || room_.table().items.at(id).counted) ? std::to_string(count)
                                                                                      : "");
  }
}

void Strip::downFun(int k) {
  Inventory& inventory = room_.inventory();
  const ObjectId id = inventory.slot(k).objectId;
  // Pressing an empty slot clears the selection too, just as a second press on the selected item
  // does.
  if (id == 0 || id == inventory.selected()) {
    inventory.select(0);
    return;
  }
  slotClip(k).raise();
  inventory.select(id);
  room_.navigation().openWindowOf(id);
}

void Strip::zoomin(const Clip& slot, Point pointer) {
  const auto item = room_.table().items.find(slot.frame());
  const bool named = item != room_.table().items.end();
  Clip& tooltip = room_.clip().at("name_txt");
  tooltip.setText(named ? item->second.name : "");
  tooltip.setPosition({pointer.x + kTooltipOffset.x, pointer.y + kTooltipOffset.y});
  tooltip.setVisible(named);
}

void Strip::down_Fun() {
  room_.sound().playsound("but1");
  // The first slot of the next page: from page 0 this is 4 * 1 + 1 = 5. If that slot is empty or
  // does not exist, the strip stays where it is.
  const int next = kSlotsOnPage * (invcnt_ + 1) + 1;
  if (next <= Inventory::itemcount && room_.inventory().slot(next).objectId != 0) showPage(invcnt_ + 1);
}

void Strip::up_Fun() {
  room_.sound().playsound("but1");
  if (invcnt_ > 0) showPage(invcnt_ - 1);
}

void Strip::showPage(int page) {
  invcnt_ = page;
  for (int k = 1; k <= Inventory::itemcount; ++k) {
    // On page 1, slot 5 gets place 1 and moves to the first home, while slot 4 gets place 0 and is
    // parked. The place never exceeds k, so the index stays within the recorded homes.
    const int place = k - kSlotsOnPage * page;
    slotClip(k).setPosition(place >= 1 ? homes_[place - 1] : kParked);
  }
}

}  // namespace brellik
