// Clue readers: clips that can be read again and again. Their flag is all that lasts; the page or frame is
// never saved, so the reader is on frame 1 at every entry.

#include <algorithm>

#include "room_engine/gamemc.h"

namespace brellik {
namespace {

constexpr const char* kHandler = "reader";

/// An inner window's close button stays in sight while a reading holds input, dimmed, so that the player
/// sees the window will close again and is not left looking for a way out.
void dimCloseButton(Gamemc& room, bool dimmed) {
  constexpr float kDimmed = 0.35F;
  if (Clip* close = room.clip().find("closeBtn")) close->setAlpha(dimmed ? kDimmed : 1.F);
}

/// A tap that plays one reading, with input locked until the reader is back on frame 1.
void armReading(Gamemc& room, Clip& clip, const std::string& flag, const ClueReader::Reading& reading) {
  Clip& target = reading.child.empty() ? clip : clip.at(reading.child);
  target.arm(Pointer::Tap, kHandler, [&room, &clip, &target, flag, reading](const PointerEvent&) {
    target.off(Pointer::Tap, kHandler);
    room.enablefalse();
    dimCloseButton(room, true);
    room.state().set(flag);
    if (reading.label.empty()) {
      clip.gotoAndPlay(reading.from);
    } else {
      clip.gotoAndPlay(reading.label);
    }
  });
}

void rewind(Gamemc& room, Clip& clip) {
  clip.gotoAndStop(1);
  dimCloseButton(room, false);
}

}  // namespace

ClipRules& ClipRules::clueReader(const ClueReader& reader) {
  if (reader.readings.empty()) {
    const auto arm = [](Gamemc&, Clip& clip) {
      clip.arm(Pointer::Tap, kHandler, [&clip](const PointerEvent&) { clip.stepRound(); });
    };
    stage({.frame = 1, .arm = arm, .rests = true});
    return sets(reader.flag);
  }

  std::vector<ClipStage::Child> children;
  for (const ClueReader::Reading& reading : reader.readings) {
    if (!reading.child.empty()) children.push_back({reading.child});
  }
  const auto arm = [reader](Gamemc& room, Clip& clip) {
    for (const ClueReader::Reading& reading : reader.readings) armReading(room, clip, reader.flag, reading);
  };
  // The artwork check looks for the label of the first reading that has one.
  std::string label;
  for (const ClueReader::Reading& reading : reader.readings) {
    if (label.empty()) label = reading.label;
  }
  stage({.frame = 1, .arm = arm, .rests = true, .children = children, .label = label});

  // Arriving at the end of a reading gives input back (as any stage does) and rewinds.
  std::vector<int> ends;
  bool endsLast = false;
  for (const ClueReader::Reading& reading : reader.readings) {
    if (reading.until == 0) {
      endsLast = true;
    } else {
      ends.push_back(reading.until);
    }
  }
  std::sort(ends.begin(), ends.end());
  for (const int end : ends) stage({.frame = end, .arm = rewind, .rests = true});
  return endsLast ? then(rewind) : *this;
}

}  // namespace brellik
