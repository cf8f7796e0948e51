#pragma once

// What the nursery does in its own way: its wheels stop at their ends, its drawers open and shut, its button
// boxes open afresh at every visit, its doll takes four shapes, and its clips lock input on frames of their
// own.

#include <string>
#include <vector>

#include "room_engine/room_table.h"

namespace brellik::nursery {

/// A pick-up is named "object" and a number: the number names its flag, and the item too, but for the
/// Buttons, which three pick-ups give.
struct PickUp {
  std::string child;
  ObjectId item;
  std::string flag;
};
PickUp object(int number);

/// Offers the pick-up on the clip's last frame.
ClipRules& offers(ClipRules& rules, int number);

/// Input is locked from frame `from` and free again at frame `to` of the clip's animation.
ClipRules& locksInput(ClipRules& rules, int from, int to);

/// Four wheels, `N1` to `N4`, each tap turning one a frame on until it stops on its last. They spring back
/// to frame 1 whenever the view is entered, so a wheel turned too far waits for the next visit.
struct Wheels {
  int frame = 1;
  std::vector<int> answer;
  std::string clue;  ///< Without it the right setting does nothing.
  std::string flag;
  int opensFrom = 2;
  bool paysCoins = false;
  ObjectId removes = 0;  ///< An item that leaves the strip once they are set.
};
ClipStage wheels(const Wheels& lock);

/// A drawer whose handle `mc` opens and shuts it, and which stays as it was left. Shut on frame 1, open on
/// its last, it locks input from frame 2 to `opened`.
ClipRules& toggleDrawer(ClipRules& rules, const std::string& flag, int opened, int pickUp);

/// A box whose lid `mc` opens (frames 2 to 10) and shuts (11 to 20), shut again at every visit. It keeps no
/// flag; only its pick-up does.
ClipRules& buttonBox(ClipRules& rules, int pickUp);

/// The doll's front takes the four shapes, in any order, each into the hollow `s<item>` of its own outline;
/// 300 ms after the fourth the doll moves on to frame 2.
ClipStage shapeSorter(const std::string& view, const std::vector<ObjectId>& shapes);

}  // namespace brellik::nursery
