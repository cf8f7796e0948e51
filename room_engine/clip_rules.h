#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/clip.h"

namespace brellik {

class Gamemc;

/// An item's number in its room, and the frame of its picture in a slot.
using ObjectId = int;

/// Something that happens to a clip on show.
using Effect = std::function<void(Gamemc&, Clip&)>;

/// A frame on which a clip stops and waits for the player. Every mechanism is a way of filling this in.
struct ClipStage {
  int frame = 1;
  std::vector<std::string> flags;  ///< The stage has been passed once all of these are set.
  Effect arm;                      ///< Runs on arrival, unless the stage has been passed.
  bool rests = false;  ///< Never passed: the clip waits here at every arrival, whatever the flags.
  /// Offers the selected item to the stage; true when it fits.
  std::function<bool(Gamemc&, Clip& clip, const Clip& pressed, ObjectId)> use;
  /// Runs on arrival at every later stage and at the end: what this stage leaves on show, for an entry that
  /// skips straight past it.
  Effect keep;

  /// What the mechanism needs of the artwork, so that a test can check it.
  struct Child {
    std::string name;
    int frames = 1;           ///< At least.
    bool showsPress = false;  ///< Pressed in a sequence, it plays its press (showPress), which must be seen.
  };
  std::vector<Child> children;
  std::string label;
};

/// Takes an item and plays on.
struct Socket {
  int frame = 1;
  std::string view;  ///< The one view in which the item fits.
  ObjectId item = 0;
  std::string flag;
  std::string needs;         ///< A flag without which nothing fits.
  int count = 0;             ///< Takes the whole stack, and only one of this size.
  bool wholeStack = false;   ///< Takes the whole stack, whatever its size.
  bool pressedOnly = false;  ///< Otherwise a press on any socket of the view will do.
  /// Listens on this child alone, so that a press elsewhere on the clip offers nothing.
  std::string child;
  bool paysCoins = false;   ///< Asks the shell for coins as the item goes in.
  bool locksInput = false;  ///< Input waits for the clip's next stage or its end.
};

/// Opens on one tap, on the clip or on its `child`, without an item.
struct Hotspot {
  int frame = 1;
  std::string child;
  std::string flag;
  bool locksInput = false;  ///< Input waits for the clip's next stage or its end.
};

/// Opens on one tap with input locked. Of several in a view, a tap on any opens the one armed last.
struct ClickOnce {
  int frame = 1;
  std::string flag;
  std::string label = "p1";
  std::string sound;
};

/// A dial lock or a sequence lock, whose parts are the children a1, a2, ...
struct Lock {
  int frame = 1;
  int parts = 0;            ///< A dial lock has as many as its answer.
  std::vector<int> answer;  ///< The frame of each dial, or the parts in the order of their taps.
  std::string flag;
  std::string clue;  ///< A flag without which the right answer does nothing.
  std::string label = "p1";
  std::string sound = "cub";
  std::string button;  ///< A child on whose tap the answer is checked, instead of after every part's.
};

/// Takes one item in each of the sub-clips c1, c2, ..., in any order, and plays on when all are in.
struct SlotPanel {
  struct Slot {
    ObjectId item = 0;
    std::string flag;
  };

  int frame = 1;
  std::string view;
  std::vector<Slot> slots;
};

/// Takes the items of its sub-clips c1, c2, ... in a fixed order, handing them back until the order is
/// complete. Then they leave: as the last sub-clip ends, or at the next view the player enters before that.
struct ReusableSocket {
  int frame = 1;
  std::string view;
  std::vector<SlotPanel::Slot> slots;
  std::vector<ObjectId> order;
  std::string flag;
  std::string restartsIn;  ///< The view on entering which the order starts again.
};

/// Takes one item again and again, each use playing the next of its sub-clips c1, c2, ..., which then stay
/// played. The item comes back, deselected, as each sub-clip ends; once the last use is in, the item leaves
/// and the end of the last sub-clip moves the clip on.
struct RepeatedUse {
  int frame = 1;
  std::string view;
  ObjectId item = 0;
  std::vector<std::string> flags;  ///< One for each use, in order.
  bool lastUseTakesIt = false;     ///< Otherwise it leaves as the first sub-clip to end after the last use.
  bool paysCoins = false;          ///< Asks the shell for coins as the last sub-clip ends.
};

/// Plays on by itself once a flag has been set elsewhere.
struct SelfOpening {
  int frame = 1;
  std::string trigger;
  std::string flag;
  std::string hides;  ///< A clip of the view that is gone from then on.
  bool paysCoins = false;
};

/// Buttons q1, q2, ... that each turn their own dial a1, a2, ... one frame on, on a press. It plays no sound,
/// locks no input and asks for no coins; the dials' places are not saved.
struct Clock {
  int frame = 1;
  std::vector<int> answer;  ///< The frame of each dial.
  /// Instead, the buttons in the order of their presses. A wrong press starts it again, and is not its first.
  std::vector<int> order;
  std::string flag;
  std::string needs;  ///< A flag without which the right dials do nothing.
  int opensAt = 0;    ///< The frame from which it plays on once solved; by default the one after `frame`.
};

/// Tiles i1, i2, ... whose pictures (frames) two taps exchange. Every entry deals the start pictures again.
struct TileSwap {
  std::vector<int> deal;  ///< Each tile's first picture.
  std::vector<int> goal;
  /// The tiles that each tile may exchange with; with none, any two may.
  std::vector<std::vector<int>> neighbours;
  std::string flag;
};

/// Tiles q1, q2, ... that glow when picked and glide past each other to exchange their pictures.
struct GlidingTiles {
  std::vector<int> deal;
  std::vector<int> goal;
  std::string flag;
  std::uint32_t glow = 0x33FFFF;
  std::string needs;          ///< A flag without which the goal does nothing.
  bool locksOnSolve = false;  ///< Input stays locked until the clip's last frame.
};

/// A clip that shows a clue as often as the player likes, and sets a flag once it has been read.
struct ClueReader {
  /// A tap on `child` (on the clip itself when empty) plays the clue from `from` with input locked, and at
  /// `until` (by default the last frame) the reader returns to frame 1.
  struct Reading {
    std::string child;
    int from = 2;
    std::string label;  ///< Plays from this label instead.
    int until = 0;
  };

  std::string flag;
  /// With none, each tap turns one page (frame), the last page back to the first, and reaching the last sets
  /// the flag. With readings, a tap sets it.
  std::vector<Reading> readings;
};

/// One row of a room's table: a clip's stages in frame order, then what its last frame gives.
class ClipRules {
 public:
  // Stages.
  ClipRules& socket(const Socket& socket);
  ClipRules& hotspot(const Hotspot& hotspot);
  ClipRules& clickOnce(const ClickOnce& click);
  ClipRules& dialLock(Lock lock);
  ClipRules& sequenceLock(const Lock& lock);
  ClipRules& slotPanel(const SlotPanel& panel);
  ClipRules& reusableSocket(const ReusableSocket& socket);
  ClipRules& usedInTurn(const RepeatedUse& socket);
  ClipRules& opensByItself(const SelfOpening& opening);
  ClipRules& clock(const Clock& clock);
  /// On frame 1, which the solved puzzle plays on from.
  ClipRules& tileSwap(const TileSwap& puzzle);
  ClipRules& glidingTiles(const GlidingTiles& puzzle);
  /// On frame 1, to which it always returns.
  ClipRules& clueReader(const ClueReader& reader);
  /// For a puzzle that only one room has.
  ClipRules& stage(ClipStage stage);

  /// Runs whenever the clip enters that frame, before the frame's own stage or ending.
  ClipRules& onFrame(int frame, Effect effect);

  // The last frame. These run again whenever the view is entered with the clip finished.
  /// `flag`, for an item that lies in several places, is the flag of this place.
  ClipRules& offers(const std::string& child, ObjectId item, const std::string& flag = {});
  ClipRules& removes(ObjectId item);
  ClipRules& sets(const std::string& flag);
  /// As sets, and already on `frame` of the clip's own animation, where its clue can first be read: a player
  /// who leaves before the end has seen it.
  ClipRules& setsFrom(int frame, const std::string& flag);
  /// Has another clip of the view look at its flags again.
  ClipRules& starts(const std::string& clip);
  ClipRules& exits();
  /// Sends the room on to another view, with no sound or fade. So once the clip has finished, its view can no
  /// longer be seen: every entry forwards at once.
  ClipRules& bouncesTo(const std::string& view);
  ClipRules& then(Effect effect);

  /// Attaches the start, mid and stop callbacks to a clip that has just come on show.
  void wire(Gamemc& room, Clip& clip) const;
  /// The start callback: walks the clip on to the stage that the flags describe, and arms that.
  void start(Gamemc& room, Clip& clip) const { arrive(room, clip, 0); }
  bool use(Gamemc& room, Clip& clip, const Clip& pressed, ObjectId item) const;
  /// Tells the row that the player has entered a view, whether or not the clip is in it.
  void viewEntered(Gamemc& room, const std::string& label) const;

  const std::vector<ClipStage>& stages() const { return stages_; }
  const std::vector<std::string>& pickUps() const { return pickUps_; }

 private:
  void arrive(Gamemc& room, Clip& clip, std::size_t index) const;

  std::vector<ClipStage> stages_;
  std::vector<Effect> rewards_;
  std::vector<std::pair<int, Effect>> frameEffects_;
  std::vector<std::string> pickUps_;
  std::vector<std::function<void(Gamemc&, const std::string&)>> onViewEntered_;
};

/// Lets a press on the clip offer the selected item to the stages of the view's clips.
void armSocket(Gamemc& room, Clip& clip);

/// Plays a button's own frames once from frame 2, so that a press shows, and rests it on frame 1 again. A
/// button of one frame stays as it is.
void showPress(Clip& button);

/// How long, at the least, a press that showPress plays must last: a player looks a moment after the tap,
/// and must still see the part pushed in and lit.
constexpr double kLeastPressSeconds = 0.7;

/// The children named `prefix` + 1 to `prefix` + `count`.
std::vector<ClipStage::Child> numberedChildren(char prefix, std::size_t count, int frames = 1);

}  // namespace brellik
