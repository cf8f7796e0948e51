// Dial locks and sequence locks. A view may arm several, but only the one armed last is active: the parts of
// the others still move and sound, and count for nothing.

#include <memory>

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

constexpr const char* kHandler = "lock";

/// One arming of one lock. The handlers on its parts own it, so it goes with its view.
class ArmedLock {
 public:
  ArmedLock(Gamemc& room, Clip& clip, const Lock& lock, bool dials)
      : room_(room), clip_(clip), lock_(lock), dials_(dials) {}

  static void arm(const std::shared_ptr<ArmedLock>& self) {
    self->room_.armed().lock = ClipRef(self->clip_);
    for (int n = 1; n <= self->lock_.parts; ++n) {
      self->part(n).arm(Pointer::Tap, kHandler, [self, n](const PointerEvent&) { self->tapPart(n); });
    }
    if (self->lock_.button.empty()) return;
    self->clip_.at(self->lock_.button).arm(Pointer::Tap, kHandler, [self](const PointerEvent&) {
      self->check();
    });
  }

 private:
  Clip& part(int n) const { return clip_.at("a" + std::to_string(n)); }
  bool active() const { return room_.armed().lock.get() == &clip_; }

  void tapPart(int n) {
    room_.sound().playsound("but2");
    if (dials_) {
      part(n).stepRound();
    } else {
      showPress(part(n));
      // A wrong tap is not a new first tap, even when it is the answer's first.
      const bool next = Checkcount_ < lock_.answer.size() && lock_.answer[Checkcount_] == n;
      Checkcount_ = next ? Checkcount_ + 1 : 0;
    }
    if (lock_.button.empty()) check();
  }

  bool answered() const {
    if (!dials_) return Checkcount_ == lock_.answer.size();
    for (int n = 1; n <= lock_.parts; ++n) {
      if (part(n).frame() != lock_.answer[n - 1]) return false;
    }
    return true;
  }

  bool paysCoins() const {
    const RoomSettings& settings = room_.table().settings;
    const CoinPolicy policy = dials_ ? settings.dialCoins : settings.sequenceCoins;
    return policy == CoinPolicy::Both ||
           policy == (lock_.clue.empty() ? CoinPolicy::UngatedOnly : CoinPolicy::ClueGatedOnly);
  }

  void check() {
    if (active() && answered() && (lock_.clue.empty() || room_.state().isSet(lock_.clue))) solve();
  }

  static void disarm(Clip& button) {
    button.pointer.buttonMode = false;
    button.off(Pointer::Tap, kHandler);
  }

  void solve() {
    room_.armed().lock = {};
    for (int n = 1; n <= lock_.parts; ++n) disarm(part(n));
    if (!lock_.button.empty()) {
      disarm(clip_.at(lock_.button));
      if (dials_) clip_.at(lock_.button).gotoAndStop(2);
    }
    if (!lock_.sound.empty()) room_.sound().playsound(lock_.sound);
    room_.enablefalse();
    room_.state().set(lock_.flag);
    if (paysCoins()) room_.askForCoins();

    const Script open = [&clip = clip_, label = lock_.label] { clip.gotoAndPlay(label); };
    if (const int delay = room_.table().settings.lockOpenDelayMs; delay > 0) {
      room_.platform().scheduler().after(clip_, delay, open);
    } else {
      open();
    }
  }

  Gamemc& room_;
  Clip& clip_;
  const Lock& lock_;
  bool dials_;
  std::size_t Checkcount_ = 0;  ///< Entries of a sequence's answer matched so far.
};

ClipStage lockStage(const Lock& lock, bool dials) {
  const auto arm = [lock, dials](Gamemc& room, Clip& clip) {
    ArmedLock::arm(std::make_shared<ArmedLock>(room, clip, lock, dials));
  };
  ClipStage stage{.frame = lock.frame,
                  .flags = {lock.flag},
                  .arm = arm,
                  .children = numberedChildren('a', lock.parts),
                  .label = lock.label};
  // A dial shows a tap by its next symbol; a sequence part has only its press to show it was counted.
  for (ClipStage::Child& part : stage.children) part.showsPress = !dials;
  return stage;
}

}  // namespace

ClipRules& ClipRules::dialLock(Lock lock) {
  lock.parts = static_cast<int>(lock.answer.size());
  ClipStage dials = lockStage(lock, true);
  for (std::size_t n = 0; n < lock.answer.size(); ++n) dials.children[n].frames = lock.answer[n];
  return stage(dials);
}

ClipRules& ClipRules::sequenceLock(const Lock& lock) { return stage(lockStage(lock, false)); }

}  // namespace brellik
