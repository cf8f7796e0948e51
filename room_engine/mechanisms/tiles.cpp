// Picture puzzles whose tiles trade pictures two at a time. The tiles keep their places and show the pictures
// of the deal in some order; the arrangement and the pick are never saved, so every entry deals again.

#include <algorithm>
#include <memory>

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

constexpr const char* kHandler = "tile";
constexpr int kGlideMs = 500;

Clip& tile(const Clip& clip, char prefix, std::size_t n) { return clip.at(prefix + std::to_string(n)); }

bool onGoal(const Clip& clip, char prefix, const std::vector<int>& goal) {
  for (std::size_t n = 1; n <= goal.size(); ++n) {
    if (tile(clip, prefix, n).frame() != goal[n - 1]) return false;
  }
  return true;
}

/// Disarms the tiles, stores the flag and plays the clip on from frame 2.
void solve(Gamemc& room, Clip& clip, char prefix, std::size_t tiles, const std::string& flag) {
  for (std::size_t n = 1; n <= tiles; ++n) {
    Clip& done = tile(clip, prefix, n);
    done.pointer.buttonMode = false;
    done.off(Pointer::Tap, kHandler);
  }
  room.state().set(flag);
  clip.gotoAndPlay(2);
}

/// Puts each tile on its first picture, ready for `tap` with its number.
void deal(Clip& clip, char prefix, const std::vector<int>& pictures,
          const std::function<void(std::size_t)>& tap) {
  clip.stop();
  for (std::size_t n = 1; n <= pictures.size(); ++n) {
    Clip& dealt = tile(clip, prefix, n);
    dealt.gotoAndStop(pictures[n - 1]);
    dealt.arm(Pointer::Tap, kHandler, [tap, n](const PointerEvent&) { tap(n); });
  }
}

ClipStage tileStage(const std::string& flag, char prefix, const std::vector<int>& deal, Effect arm) {
  const int pictures = *std::max_element(deal.begin(), deal.end());
  return {.frame = 1,
          .flags = {flag},
          .arm = std::move(arm),
          .children = numberedChildren(prefix, deal.size(), pictures)};
}

/// What two taps of the plain puzzle have to remember.
struct Pick {
  std::size_t str1 = 0;  ///< The tile picked first, or 0.
  int st1 = 0;           ///< Its picture then.
};

/// The gliding puzzle's play. It belongs to the row, so that the copies of the clip in a main view and in its
/// close-up share it; its glides belong to the tiles, and die with their view.
struct Glides {
  std::size_t first = 0;  ///< The tile picked first, or 0.
  std::size_t second = 0;
  int frm1 = 0;  ///< The first's picture when the glides began.
  int frm2 = 0;
  int ended = 0;  ///< Glides of the swap in progress that have ended.
  std::vector<Point> homes;
  std::vector<Scheduler::TaskId> tasks;
  unsigned swaps = 0;  ///< Counts swaps and cancels, so that a landing can tell it is too late.

  bool gliding() const { return !tasks.empty(); }

  void endSwap() {
    first = second = 0;
    ended = 0;
    tasks.clear();
  }

  void cancel(Scheduler& scheduler) {
    for (const Scheduler::TaskId task : tasks) scheduler.cancel(task);
    ++swaps;
    endSwap();
    homes.clear();
  }
};

}  // namespace

ClipRules& ClipRules::tileSwap(const TileSwap& puzzle) {
  const auto pick = std::make_shared<Pick>();
  const auto partner = [puzzle, pick](std::size_t tapped) -> std::size_t {
    if (tapped == pick->str1) return 0;
    if (puzzle.neighbours.empty()) return pick->str1;
    const std::vector<int>& near = puzzle.neighbours.at(tapped - 1);
    return std::find(near.begin(), near.end(), pick->str1) != near.end() ? pick->str1 : 0;
  };
  const auto arm = [puzzle, pick, partner](Gamemc& room, Clip& clip) {
    *pick = {};
    deal(clip, 'i', puzzle.deal, [&room, &clip, puzzle, pick, partner](std::size_t t) {
      Clip& tapped = tile(clip, 'i', t);
      const int f = tapped.frame();
      if (pick->str1 == 0) {
        *pick = {t, f};
      } else {
        if (const std::size_t p = partner(t); p != 0) {
          tapped.gotoAndStop(pick->st1);
          tile(clip, 'i', p).gotoAndStop(f);
        }
        *pick = {};
      }
      if (onGoal(clip, 'i', puzzle.goal)) solve(room, clip, 'i', puzzle.deal.size(), puzzle.flag);
    });
  };
  return stage(tileStage(puzzle.flag, 'i', puzzle.deal, arm));
}

ClipRules& ClipRules::glidingTiles(const GlidingTiles& puzzle) {
  const auto play = std::make_shared<Glides>();
  // No glide outlives its view, nor a landing that would find the tiles of another.
  onViewEntered_.emplace_back(
      [play](Gamemc& room, const std::string&) { play->cancel(room.platform().scheduler()); });

  const auto arm = [puzzle, play](Gamemc& room, Clip& clip) {
    play->cancel(room.platform().scheduler());
    for (std::size_t n = 1; n <= puzzle.deal.size(); ++n)
      play->homes.push_back(tile(clip, 'q', n).position());
    const Glow glow{.colour = puzzle.glow};

    const auto land = [&room, &clip, puzzle, play] {
      if (++play->ended < 2) return;
      Clip& first = tile(clip, 'q', play->first);
      Clip& second = tile(clip, 'q', play->second);
      first.setPosition(play->homes[play->first - 1]);
      second.setPosition(play->homes[play->second - 1]);
      second.gotoAndStop(play->frm1);
      first.gotoAndStop(play->frm2);
      first.setGlow({});
      second.setGlow({});
      play->endSwap();
      room.enabletrue();
      if ((puzzle.needs.empty() || room.state().isSet(puzzle.needs)) && onGoal(clip, 'q', puzzle.goal)) {
        solve(room, clip, 'q', puzzle.deal.size(), puzzle.flag);
        if (puzzle.locksOnSolve) room.enablefalse();
      }
    };

    deal(clip, 'q', puzzle.deal, [&room, &clip, puzzle, play, glow, land](std::size_t t) {
      // Something else that comes to rest may give input back while the tiles glide.
      if (play->gliding()) return;
      Clip& tapped = tile(clip, 'q', t);
      if (play->first == 0) {
        play->first = t;
        tapped.setGlow(glow);
      } else if (play->first == t) {
        for (std::size_t n = 1; n <= puzzle.deal.size(); ++n) tile(clip, 'q', n).setGlow({});
        play->first = 0;
        room.enabletrue();
      } else {
        Clip& first = tile(clip, 'q', play->first);
        tapped.setGlow(glow);
        play->second = t;
        play->frm1 = first.frame();
        play->frm2 = tapped.frame();
        room.enablefalse();
        Scheduler& scheduler = room.platform().scheduler();
        const Point there = first.position();
        const Point here = tapped.position();
        const auto landed = [land, play, swap = ++play->swaps] {
          if (play->swaps == swap) land();
        };
        play->tasks = {scheduler.moveTo(tapped, there, kGlideMs, landed),
                       scheduler.moveTo(first, here, kGlideMs, landed)};
      }
    });
  };
  return stage(tileStage(puzzle.flag, 'q', puzzle.deal, arm));
}

}  // namespace brellik
