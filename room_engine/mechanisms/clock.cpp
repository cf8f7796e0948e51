// The clock: buttons that turn dials. It is solved either by where the dials stand or by the order of the
// presses, which the dials then only show.

#include <algorithm>
#include <memory>

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

constexpr const char* kHandler = "clock";

Clip& dial(const Clip& clip, std::size_t n) { return clip.at("a" + std::to_string(n)); }
Clip& button(const Clip& clip, std::size_t n) { return clip.at("q" + std::to_string(n)); }

/// The order names every button at least once.
std::size_t dialsOf(const Clock& clock) {
  if (clock.order.empty()) return clock.answer.size();
  return static_cast<std::size_t>(*std::max_element(clock.order.begin(), clock.order.end()));
}

bool dialsRight(const Clip& clip, const std::vector<int>& answer) {
  for (std::size_t n = 1; n <= answer.size(); ++n) {
    if (dial(clip, n).frame() != answer[n - 1]) return false;
  }
  return true;
}

void solve(Gamemc& room, Clip& clip, const Clock& clock) {
  room.state().set(clock.flag);
  // A press during the opening would stop it where it stands.
  for (std::size_t n = 1; n <= dialsOf(clock); ++n) {
    Clip& pressed = button(clip, n);
    pressed.pointer.buttonMode = false;
    pressed.off(Pointer::Press, kHandler);
  }
  clip.gotoAndPlay(clock.opensAt != 0 ? clock.opensAt : clock.frame + 1);
}

}  // namespace

ClipRules& ClipRules::clock(const Clock& clock) {
  // The progress through the order outlives the view, as a player expects of something half done, but is
  // never saved.
  const auto coutt = std::make_shared<std::size_t>(0);
  const auto arm = [clock, coutt](Gamemc& room, Clip& clip) {
    for (std::size_t n = 1; n <= dialsOf(clock); ++n) {
      dial(clip, n).stop();
      button(clip, n).arm(Pointer::Press, kHandler, [&room, &clip, clock, coutt, n](const PointerEvent&) {
        clip.stop();
        showPress(button(clip, n));
        dial(clip, n).stepRound();
        if (!clock.order.empty()) {
          const bool next = *coutt < clock.order.size() && clock.order[*coutt] == static_cast<int>(n);
          *coutt = next ? *coutt + 1 : 0;
          if (*coutt == clock.order.size()) solve(room, clip, clock);
        } else if (dialsRight(clip, clock.answer) &&
                   (clock.needs.empty() || room.state().isSet(clock.needs))) {
          solve(room, clip, clock);
        }
      });
    }
  };
  ClipStage stage{.frame = clock.frame, .flags = {clock.flag}, .arm = arm};
  stage.children = numberedChildren('q', dialsOf(clock));
  // Played in an order, the dials say nothing of the presses, so each press must show on its button.
  for (ClipStage::Child& pressed : stage.children) pressed.showsPress = !clock.order.empty();
  for (std::size_t n = 1; n <= dialsOf(clock); ++n) {
    stage.children.push_back({"a" + std::to_string(n), clock.order.empty() ? clock.answer[n - 1] : 1});
  }
  return this->stage(stage);
}

}  // namespace brellik
