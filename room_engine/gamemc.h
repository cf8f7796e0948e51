#pragma once

#include <memory>
#include <string>

#include "level_contract/level.h"
#include "room_engine/inventory.h"
#include "room_engine/navigation.h"
#include "room_engine/pick_ups.h"
#include "room_engine/room_sound.h"
#include "room_engine/room_state.h"
#include "room_engine/strip.h"

namespace brellik {

/// The room object: runs one room's table on its package, and is where the engine's parts find each other.
class Gamemc final : public Level {
 public:
  /// What a view can have only one of; each arming replaces the last.
  struct Armed {
    ClipRef lock;       ///< The active lock: only its parts count.
    ClipRef clickOnce;  ///< The clip that a tap on any click-once clip opens.
    ClickOnce clickOnceRules;
  };

  /// Shows the title page in `container`.
  Gamemc(Platform& platform, int number, RoomTable table, const std::shared_ptr<const Package>& package,
         Clip& container, LevelHost* theParent);

  Clip& gameMc() override { return clip_; }
  void removel() override;

  Platform& platform() const { return platform_; }
  int number() const { return number_; }
  const RoomTable& table() const { return table_; }
  /// The shell, or null when the level runs by itself.
  LevelHost* theParent() const { return theParent_; }
  Clip& clip() const { return clip_; }
  std::string label() const { return std::string(clip_.label()); }

  RoomState& state() { return state_; }
  Inventory& inventory() { return inventory_; }
  Strip& strip() { return strip_; }
  PickUps& pickUps() { return pickUps_; }
  Navigation& navigation() { return navigation_; }
  RoomSound& sound() { return sound_; }
  Armed& armed() { return armed_; }

  /// The input lock, on and off. It is one switch: calls do not nest.
  void enablefalse() { clip_.pointer.enabled = false; }
  void enabletrue() { clip_.pointer.enabled = true; }
  void askForCoins() const;

 private:
  /// Keeps the package's root on the display, also only for as long as a constructor that throws.
  struct Root {
    explicit Root(Clip& added) : clip(added.shared_from_this()) {}
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;
    ~Root() { clip->remove(); }

    std::shared_ptr<Clip> clip;
  };

  void attachScriptsToLabels();

  Platform& platform_;
  int number_;
  RoomTable table_;
  LevelHost* theParent_;
  Root root_;
  Clip& clip_;
  RoomState state_;
  Inventory inventory_{table_, state_};
  Strip strip_{*this};
  PickUps pickUps_{*this};
  Navigation navigation_{*this};
  RoomSound sound_;
  Armed armed_;
};

}  // namespace brellik
