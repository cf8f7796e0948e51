/*
 * Collects a clip's behaviour as data and attaches it as frame scripts. The chained methods append
 * stages, frame effects and rewards, wire combines them into one script for each frame concerned,
 * and arrive arms a stage or jumps past it. The scripts hold references to the rules, the room and
 * the clip, so these must outlive them, and nothing may be added to the rules after wiring.
 */
#include "room_engine/clip_rules.h"

#include <algorithm>
#include <map>
#include <utility>

#include "room_engine/gamemc.h"

namespace brellik {

// Counts from 1: prefix 'a' with a count of 3 gives a1, a2 and a3, and a count of 0 gives none.
std::vector<ClipStage::Child> numberedChildren(char prefix, std::size_t count, int frames) {
  std::vector<ClipStage::Child> children;
  for (std::size_t n = 1; n <= count; ++n) children.push_back({prefix + std::to_string(n), frames});
  return children;
}

void showPress(Clip& button) {
  if (button.lastFrame() == 1) return;
  button.gotoAndPlay(2);
  // Play comes round to frame 1 after the last frame, and without this stop the press would
  // repeat.
  button.setFrameScript(1, [&button] { button.stop(); });
}

ClipRules& ClipRules::stage(ClipStage stage) {
  stages_.push_back(std::move(stage));
  return *this;
}

ClipRules& ClipRules::then(Effect effect) {
  rewards_.push_back(std::move(effect));
  return *this;
}

ClipRules& ClipRules::onFrame(int frame, Effect effect) {
  frameEffects_.emplace_back(frame, std::move(effect));
  return *this;
}

ClipRules& ClipRules::offers(const std::string& child, ObjectId item, const std::string& flag) {
  pickUps_.push_back(child);
  return then(
      [child, item, flag](Gamemc& room, Clip& clip) { room.pickUps().offer(clip.at(child), item, flag); });
}

ClipRules& ClipRules::removes(ObjectId item) {
  return then([item](Gamemc& room, Clip&) { room.inventory().visiblefalse(item); });
}

ClipRules& ClipRules::sets(const std::string& flag) {
  return then([flag](Gamemc& room, Clip&) { room.state().set(flag); });
}

ClipRules& ClipRules::setsFrom(int frame, const std::string& flag) {
  onFrame(frame, [flag](Gamemc& room, Clip&) { room.state().set(flag); });
  return sets(flag);
}

ClipRules& ClipRules::starts(const std::string& clip) {
  return then([clip](Gamemc& room, Clip&) { room.table().clips.at(clip).start(room, room.clip().at(clip)); });
}

ClipRules& ClipRules::bouncesTo(const std::string& view) {
  return then([view](Gamemc& room, Clip&) { room.clip().gotoAndStop(view); });
}

ClipRules& ClipRules::exits() {
  return then([](Gamemc& room, Clip&) { room.removel(); });
}

void ClipRules::wire(Gamemc& room, Clip& clip) const {
  // Steps on the same frame run in the order they are added here: frame effects, what earlier
  // stages keep, the stage's own arrival, and on the last frame the ending.
  std::map<int, std::vector<Script>> scripts;
  for (const auto& [frame, effect] : frameEffects_) {
    scripts[frame].push_back([&room, &clip, &effect = effect] { effect(room, clip); });
  }
  for (std::size_t index = 0; index < stages_.size(); ++index) {
    for (std::size_t passed = 0; passed < index; ++passed) {
      if (const Effect& keep = stages_[passed].keep) {
        scripts[stages_[index].frame].push_back([&room, &clip, &keep] { keep(room, clip); });
      }
    }
    scripts[stages_[index].frame].push_back([this, &room, &clip, index] { arrive(room, clip, index); });
  }
  for (const ClipStage& passed : stages_) {
    if (passed.keep)
      scripts[clip.lastFrame()].push_back([&room, &clip, &keep = passed.keep] { keep(room, clip); });
  }
  scripts[clip.lastFrame()].push_back([this, &room, &clip] {
    clip.stop();
    room.enabletrue();
    for (const Effect& reward : rewards_) {
      // Asked before each reward, so once one has removed the clip the remaining ones are skipped.
      if (!clip.removed()) reward(room, clip);
    }
  });
  for (auto& [frame, steps] : scripts) {
    clip.setFrameScript(frame, [&clip, steps = std::move(steps), visit = frame] {
      for (const Script& step : steps) {
        // A step that moved the clip on has left this frame's other steps behind.
        if (clip.removed() || clip.frame() != visit) return;
        step();
      }
    });
  }
}

void ClipRules::arrive(Gamemc& room, Clip& clip, std::size_t index) const {
  const ClipStage& stage = stages_.at(index);
  clip.stop();
  // Releases input that the stage before may have locked; the first stage has none before it.
  if (index > 0) room.enabletrue();
  if (!stage.rests && room.state().allSet(stage.flags)) {
    // With stages on frames 1, 5 and 9 and a last frame of 12, a passed stage on 5 sends the clip
    // to 9, and a passed one on 9 sends it to 12. The script of the frame reached then decides how
    // to go on.
    clip.gotoAndStop(index + 1 < stages_.size() ? stages_[index + 1].frame : clip.lastFrame());
  } else {
    // Unlike `keep` and `use`, `arm` is called without a test, and an empty std::function would
    // throw, so a stage has to have one.
    stage.arm(room, clip);
  }
}

bool ClipRules::use(Gamemc& room, Clip& clip, const Clip& pressed, ObjectId item) const {
  // Stops at the first stage on the clip's current frame that accepts the item, so stages sharing
  // a frame cannot both take it.
  return std::any_of(stages_.begin(), stages_.end(), [&](const ClipStage& stage) {
    return stage.use && stage.frame == clip.frame() && stage.use(room, clip, pressed, item);
  });
}

void ClipRules::viewEntered(Gamemc& room, const std::string& label) const {
  for (const auto& hear : onViewEntered_) hear(room, label);
}

}  // namespace brellik
