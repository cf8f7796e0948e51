#include "room_engine/pick_ups.h"

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

constexpr int kFlightMs = 500;

}  // namespace

void PickUps::offer(Clip& clip, ObjectId id, const std::string& flag) {
  const std::string& taken = flag.empty() ? room_.table().items.at(id).taken : flag;
  if (room_.state().isSet(taken) || flying_.contains(taken)) {
    clip.setVisible(false);
    return;
  }
  clip.arm(Pointer::Tap, "object_takenfunc", [this, id, taken](const PointerEvent& event) {
    object_takenfunc(event.currentTarget, id, taken, event.position);
  });
}

void PickUps::object_takenfunc(Clip& clip, ObjectId id, const std::string& flag, Point from) {
  // Taken once already, and shown again by a clip that has not yet hidden it.
  if (room_.state().isSet(flag) || flying_.contains(flag)) return;
  const Inventory& inventory = room_.inventory();
  const int stack = inventory.getspace(id);
  // With no slot left for it, the item stays where it lies.
  if (stack == 0 && inventory.emptySlots() <= std::ssize(flying_)) return;

  if (const std::string& sound = room_.table().settings.pickUpSound; !sound.empty()) {
    room_.sound().playsound(sound);
  }
  clip.setVisible(false);
  room_.enablefalse();
  Clip& icon = room_.clip().addChild(room_.clip().package(), "tweenMc");
  icon.pointer.enabled = false;
  icon.gotoAndStop(id);
  icon.setPosition(from);
  flying_[flag] = ClipRef(icon);
  // This is only where it flies. The slot is chosen on landing, as the strip may have changed by then.
  const Point to = room_.strip().placeOf(stack != 0 ? stack : inventory.getfreespace());
  room_.platform().scheduler().moveTo(icon, to, kFlightMs,
                                      [this, id, flag, &icon] { subtakeinv(id, flag, icon); });
}

void PickUps::subtakeinv(ObjectId id, const std::string& flag, Clip& icon) {
  room_.enabletrue();
  room_.state().set(flag);
  icon.remove();
  flying_.erase(flag);
  room_.inventory().add(id);
  room_.state().markSaved();
}

void PickUps::cancel() {
  for (const auto& flight : flying_) {
    if (Clip* icon = flight.second.get()) icon->remove();
  }
  flying_.clear();
}

}  // namespace brellik
