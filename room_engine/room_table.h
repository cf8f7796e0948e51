#pragma once

#include <map>
#include <string>
#include <vector>

#include "room_engine/clip_rules.h"

namespace brellik {

struct Item {
  std::string name;      ///< Its tooltip.
  std::string taken;     ///< The flag set when it lands in the strip.
  std::string window;    ///< The inner window that selecting it opens, if it is a container.
  std::string spent;     ///< The flag after which that container leaves the strip.
  bool counted = false;  ///< Its slot shows its count even when that is 1.
};

/// Which of a room's locks of one kind ask the shell for coins.
enum class CoinPolicy { None, ClueGatedOnly, UngatedOnly, Both };

/// The title page's buttons.
struct TitleButtons {
  std::string play = "btnPlay";
  std::string resume = "btnContinue";
  std::string more = "mcMoreGames";
  bool onTap = false;  ///< They answer a whole tap, not the press.
  std::string sound;   ///< Played on a tap of any of them.
};

/// A HUD button that opens a page in the browser.
struct LinkButton {
  std::string clip;
  std::string setting;  ///< The one that holds the page's address.
  Pointer acts = Pointer::Press;
  std::string sound;  ///< Played as the page opens.
};

/// The shared HUD's links, which a room has unless it names links of its own.
std::vector<LinkButton> sharedHudLinks();

/// Where rooms differ in how the engine behaves.
struct RoomSettings {
  std::string store;
  TitleButtons title;
  std::string pickUpSound;      ///< Played as an item is taken.
  bool entryMarksSaved = true;  ///< Entering a view makes the game one to continue; else only a pick-up does.
  CoinPolicy dialCoins = CoinPolicy::ClueGatedOnly;
  CoinPolicy sequenceCoins = CoinPolicy::Both;
  int lockOpenDelayMs = 300;
  bool musicAtStart = false;
  bool playButtonRests = false;     ///< Play's animation runs once instead of looping.
  bool walkthroughByShell = false;  ///< The walkthrough button goes to the shell's panel, not to the page.
  /// The HUD's links. Those of the shared HUD that a room leaves out are put away.
  std::vector<LinkButton> links = sharedHudLinks();
  /// A clip that each view plays from frame 2 as it is entered, to rest on its last frame, in place of the
  /// fade that moving between views plays.
  std::string viewEffect;
  bool handOnBackAndClose = true;  ///< The back and close buttons show the hand cursor.
  bool endUnlocksInput = true;     ///< Off: the end page leaves the input lock as the way out left it.
  /// Closing a window removes every spent container, not only those that open that window.
  bool spentAsGroup = false;
  /// Where the back button of a close-up whose view names none leads, by the close-up's number: each entry
  /// holds from its number up to the next entry's.
  std::map<int, std::string> backs;
};

/// The engine's later form, on which the last rooms run: music from the start, coins for every lock, and
/// fixed back targets.
RoomSettings laterForm(std::string store);

/// What a view's handler wires.
struct View {
  std::string back;                       ///< Where a close-up's back button leads.
  std::vector<std::string> clips;         ///< Rows of the table, in the order in which they are armed.
  std::map<std::string, ObjectId> loose;  ///< Pick-ups that lie in the view itself.
  /// Loose pick-ups of an item that lies in several places, each with the flag of its own place.
  std::map<std::string, std::string> takenAs;
  std::string sets;  ///< A clue flag that entering sets.
  /// Two-frame clips without rules of their own, which show frame 2 once their flag is set.
  std::map<std::string, std::string> mirrors;
};

/// All that makes one room. It is built anew for each load of the level, so a row may hold unsaved progress.
struct RoomTable {
  RoomSettings settings;
  std::map<ObjectId, Item> items;
  std::map<std::string, View> views;
  std::map<std::string, ClipRules> clips;

  ClipRules& clip(const std::string& name) { return clips[name]; }
  /// Where the back button of a view leads; empty if nowhere.
  std::string backOf(const std::string& label) const;
};

inline bool isInnerWindow(std::string_view label) { return label.starts_with("iner"); }

}  // namespace brellik
