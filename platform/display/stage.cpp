/*
 * Turns pointer input into events that climb from the clip that was hit to the root, and drives
 * timelines and tasks tick by tick. Hover and press are kept as ClipRefs between calls, while bare
 * pointers serve only within one call.
 */
#include "platform/display/stage.h"

#include <utility>

#include "platform/display/hit_test.h"

namespace brellik {
namespace {

std::shared_ptr<const Package> emptyPackage() {
  auto package = std::make_shared<Package>();
  package->name = "the stage";
  package->symbols.emplace_back();
  return package;
}

void bubble(Pointer kind, Clip* target, Point position) {
  // A null target makes this do nothing, so callers needn't check for it.
  for (Clip* clip = target; clip != nullptr; clip = clip->parent()) clip->handle(kind, *target, position);
}

void collectPlaying(Clip& clip, std::vector<Clip*>& playing) {
  // A timeline of one frame that plays stays where it is, so it keeps no tick busy.
  if (clip.playing() && clip.lastFrame() > 1) playing.push_back(&clip);
  for (const Clip::Entry& entry : clip.entries()) {
    if (entry.clip) collectPlaying(*entry.clip, playing);
  }
}

}  // namespace

Stage::Stage() : root_(std::make_shared<Clip>(*this, nullptr, emptyPackage(), 0, nullptr)) {}

void Stage::pointerMove(Point position) {
  pointer_ = position;
  Clip* const now = kStageRect.contains(position) ? hitTest(*root_, position) : nullptr;
  Clip* const before = hovered_.get();
  if (now == before) return;
  // Stored before the handlers run, so that they find the new state if they send pointer input
  // themselves.
  hovered_ = now != nullptr ? ClipRef(*now) : ClipRef();
  bubble(Pointer::Out, before, position);
  bubble(Pointer::Over, now, position);
}

void Stage::pointerDown(Point position) {
  pointerMove(position);
  // The move above has just brought hovered_ up to date, so even a touch without earlier movement
  // finds its clip.
  pressed_ = hovered_;
  bubble(Pointer::Press, pressed_.get(), position);
}

void Stage::pointerUp(Point position) {
  pointerMove(position);
  Clip* const pressed = std::exchange(pressed_, {}).get();
  // Press on one clip and lift on another, and the move sends Out and Over but no Tap follows.
  if (pressed == hovered_.get()) bubble(Pointer::Tap, pressed, position);
}

bool Stage::showsHandCursor() const {
  // Tests afresh instead of using hovered_, since the tree may have changed under a resting
  // pointer.
  for (const Clip* clip = hitTest(*root_, pointer_); clip != nullptr; clip = clip->parent()) {
    if (clip->pointer.buttonMode) return true;
  }
  return false;
}

bool Stage::tick() {
  // Listed first, since the scripts of one clip may add and remove others.
  std::vector<Clip*> playing;
  collectPlaying(*root_, playing);
  for (Clip* clip : playing) clip->advance();
  // The scheduler must stand first: after a true left side, || would skip it, and timers would
  // stop while a timeline plays.
  return scheduler_.tick() || !playing.empty();
}

}  // namespace brellik
