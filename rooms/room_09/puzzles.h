#pragma once

#include <string>
#include <vector>

#include "room_engine/clip_rules.h"

namespace brellik {

/// Shows what still lies in a clip (its `child`, or the clip itself), without letting it be taken from there.
Effect hidesTaken(std::string child, std::string flag);

/// A stage of the engine's socket or self-opening kind, to be given more to do.
ClipStage socketStage(const Socket& socket);
ClipStage selfOpeningStage(const SelfOpening& opening);
/// The stage also takes an item out of the strip whenever the clip arrives at it unpassed.
ClipStage alsoRemoving(ClipStage stage, ObjectId item);
/// Input stays locked while the stage's opening plays.
ClipStage lockingInput(ClipStage stage);

/// The broken disc on frame 1: shows the pieces c1, c2, ... found so far, and moves on once all are taken.
ClipStage brokenDisc(const std::vector<std::string>& taken);

/// Switches c1 to c4 on `frame`: a tap turns one on for good, and with all of them on the flag is set and the
/// clip goes to its last frame. They are not saved.
ClipStage switches(int frame, std::string flag);

/// A stand of slots c1, c2, ... into which any pencil may be put, as often as the player likes: pencils are
/// never used up. Once the clue is read, the right pencils in the right slots solve it.
struct PencilStand {
  struct Pencil {
    ObjectId item = 0;
    int frame = 0;  ///< How a slot shows it.
  };

  std::vector<Pencil> pencils;
  std::vector<int> answer;  ///< The frame of each slot.
  std::string clue;
  std::string flag;
  std::vector<ObjectId> removes;  ///< What leaves the strip once it is solved.
};
ClipStage pencilStand(const PencilStand& stand);

}  // namespace brellik
