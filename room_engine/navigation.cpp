/*
 * Turns taps and container openings into moves of the room clip, and wires the view that a move
 * reaches. zoomfun maps the tapped clip's name to a label, moveTo sends the room there, and
 * viewHandler does the wiring on arrival. Entering an inner window leaves the resume view as it
 * was, which is how closeWindow finds its way back. The strip reads lastobj_ to blank a
 * container's slot while its window is open.
 */
#include "room_engine/navigation.h"

#include <utility>

#include "room_engine/gamemc.h"

namespace brellik {

void Navigation::viewHandler(const std::string& label) {
  const View& view = room_.table().views.at(label);
  Clip& scene = room_.clip();
  if (!isInnerWindow(label)) room_.state().enter(label);
  // Set before the clips are wired, so a mirror of this same flag already shows frame 2 on the
  // first visit.
  if (!view.sets.empty()) room_.state().set(view.sets);
  if (room_.table().settings.handOnBackAndClose) {
    for (const char* button : {"backbtn", "closeBtn"}) {
      if (Clip* found = scene.find(button)) found->pointer.buttonMode = true;
    }
  }
  for (const auto& [name, rules] : room_.table().clips) rules.viewEntered(room_, label);
  for (const auto& [name, item] : view.loose) {
    // A clip without a flag for its own place is offered with an empty one, and PickUps then falls
    // back to the item's taken flag.
    const auto own = view.takenAs.find(name);
    room_.pickUps().offer(scene.at(name), item, own != view.takenAs.end() ? own->second : std::string());
  }
  for (const auto& [name, flag] : view.mirrors) scene.at(name).gotoAndStop(room_.state().isSet(flag) ? 2 : 1);
  for (const std::string& name : view.clips) room_.table().clips.at(name).wire(room_, scene.at(name));
  playViewEffect(label);
}

void Navigation::playViewEffect(const std::string& label) {
  const std::string& name = room_.table().settings.viewEffect;
  // The view's clips may have sent the room on, and the view it went to plays its own.
  if (name.empty() || room_.label() != label) return;
  Clip& effect = room_.clip().at(name);
  effect.setFrameScript(effect.lastFrame(), [&effect] { effect.stop(); });
  effect.gotoAndPlay(2);
}

void Navigation::zoomfun(const std::string& name) {
  if (name == "backbtn") {
    if (const std::string back = room_.table().backOf(room_.label()); !back.empty()) moveTo(back, "but");
  } else if (name == "closeBtn") {
    closeWindow();
  } else if (room_.table().views.contains(name)) {
    // Other tapped names are dropped. A view named zoom3 is reached with the sound "short", one
    // named main2 with "but".
    moveTo(name, name.starts_with("zoom") ? "short" : "but");
  }
}

void Navigation::moveTo(const std::string& label, std::string_view sound) {
  if (!sound.empty()) room_.sound().playsound(sound);
  room_.clip().gotoAndStop(label);
  if (!room_.table().settings.viewEffect.empty()) return;
  // Arriving may have ended the level.
  if (Clip* fade = room_.clip().find("fade")) fade->gotoAndPlay(2);
}

void Navigation::openWindowOf(ObjectId id) {
  const std::string& window = room_.table().items.at(id).window;
  if (window.empty() || isInnerWindow(room_.label())) return;
  // Set before the refresh, which compares the slots with it.
  lastobj_ = id;
  room_.strip().refresh();
  moveTo(window, {});
}

void Navigation::closeWindow() {
  lastobj_ = 0;
  room_.inventory().select(0);
  // Must precede the move: the room's label is still the window's here, and it picks which
  // containers are tested.
  inerwindowfun(room_.table().settings.spentAsGroup ? "" : room_.label());
  // A window never becomes the resume view, so that is still the one it was opened from.
  moveTo(std::string(room_.state().currentlabel()), "close");
}

void Navigation::inerwindowfun(const std::string& window) {
  for (const auto& [id, item] : room_.table().items) {
    const bool tested = !item.spent.empty() && (window.empty() || item.window == window);
    if (tested && room_.state().isSet(item.spent)) room_.inventory().visiblefalse(id);
  }
}

}  // namespace brellik
