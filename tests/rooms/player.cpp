/*
 * Drives a level by pressing clips on show and waiting for what the presses start, so that a room
 * can be played through from its route file. A touch taps, settles the stage and then measures the
 * targets now in view; walking between views, choosing items and playing route steps are all built
 * on it. A step goes to its view, acts on its clip and must leave its flag set, and a failure is
 * thrown with the route line that caused it. Apart from play, the artwork is walked view by view
 * and compared with the room's table.
 */
#include "tests/rooms/player.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/display/hit_test.h"

namespace brellik {
namespace {

// Slightly under 44, so that rounding in float coordinates does not report a target of exactly 44.
constexpr float kSmallestTarget = 43.9F;
/// Targets are probed at this spacing, and those that look small again pixel by pixel.
constexpr float kCoarseProbe = 4;
constexpr int kLongestAnimation = 20 * kTicksPerSecond;
constexpr int kLongestWalk = 20;

void require(bool condition, const std::string& problem) {
  if (!condition) throw std::runtime_error(problem);
}

// A playing clip without a name does not count, so a nameless looping decoration cannot keep
// settle waiting; its children are still searched, and a named one playing inside it does count.
bool moves(const Clip& clip) {
  return (clip.playing() && !clip.name().empty()) ||
         std::any_of(clip.entries().begin(), clip.entries().end(),
                     [](const Clip::Entry& entry) { return entry.clip && moves(*entry.clip); });
}

/// The box round the points of the stage at which a press reaches the clip or something in it.
Rect reachedBox(const TouchMap& map, const Clip& clip, const Rect& box, float step) {
  Rect reached;
  // Probes the middle of each step-sized square and adds the whole square on a hit. At step 4 a
  // box 44 wide is probed at 2, 6 and so on to 42, and comes out 44 wide if the outer probes hit.
  // Gaps between hits do not make the result smaller.
  for (float y = box.y + step / 2; y < box.bottom(); y += step) {
    for (float x = box.x + step / 2; x < box.right(); x += step) {
      if (isInside(hitTest(map, {x, y}), clip))
        reached = reached.united({x - step / 2, y - step / 2, step, step});
    }
  }
  return reached;
}

/// Every clip on show that a press or tap does something to, by its path: its own handler, or its name
/// being a view that the room's navigation leads to.
void collectPressable(Clip& parent, const std::string& prefix, const RoomTable& table,
                      std::vector<std::pair<std::string, Clip*>>& found) {
  for (const Clip::Entry& entry : parent.entries()) {
    Clip* clip = entry.clip.get();
    if (clip == nullptr || !clip->visible() || !clip->pointer.enabled) continue;
    // A nameless clip adds nothing to the path, so its children keep the prefix as it was: under
    // "a." a nameless clip holding "b" gives "a.b". A hidden or disabled clip was skipped above
    // with all it holds.
    const std::string path = clip->name().empty() ? prefix : prefix + clip->name();
    if (!clip->name().empty() && (clip->takesPresses() || table.views.contains(clip->name()))) {
      found.emplace_back(path, clip);
    }
    collectPressable(*clip, path.empty() || clip->name().empty() ? path : path + ".", table, found);
  }
}

int mainNumber(const std::string& label) { return std::stoi(label.substr(4)); }

/// How long a part, played from frame 2 as a press plays it, looks other than at rest: until a frame shows
/// all that frame 1 shows, where it shows it, or until it is back on frame 1.
double pressSeconds(const Clip& part) {
  const Symbol& symbol = part.symbol();
  const auto atRest = [&symbol](int frame) {
    return std::all_of(symbol.layers.begin(), symbol.layers.end(), [frame](const Layer& layer) {
      return layer.kind == Layer::Kind::Area || (layer.isOn(frame) == layer.isOn(1) &&
                                                 (!layer.isOn(1) || layer.poseAt(frame) == layer.poseAt(1)));
    });
  };
  // If frame 5 is the first to look at rest again, frames 2 to 4 count, which at 30 a second is
  // 0.1 seconds. When no frame does, the loop ends one past the last, and all frames from 2 on
  // count.
  int frame = 2;
  while (frame <= symbol.frames && !atRest(frame)) ++frame;
  return static_cast<double>(frame - 2) / symbol.rate;
}

void checkClip(Clip& clip, const ClipRules& rules) {
  for (const ClipStage& stage : rules.stages()) {
    // The stage's frame has to be on show before its children are looked up, since at throws for a
    // child that is absent.
    clip.gotoAndStop(stage.frame);
    EXPECT_LT(stage.frame, clip.lastFrame()) << clip.name();
    EXPECT_TRUE(stage.label.empty() || clip.frameOf(stage.label) > stage.frame) << clip.name();
    for (const ClipStage::Child& child : stage.children) {
      const Clip& part = clip.at(child.name);
      EXPECT_GE(part.lastFrame(), child.frames) << clip.name() << "." << child.name;
      if (child.showsPress) {
        EXPECT_GE(pressSeconds(part), kLeastPressSeconds)
            << clip.name() << "." << child.name << " (" << part.lastFrame() << " frames at "
            << part.symbol().rate << " a second) shows a press too short to be seen";
      }
    }
  }
  // Pick-ups must be there on the last frame; the lookup is made just for its throw.
  clip.gotoAndStop(clip.lastFrame());
  for (const std::string& pickUp : rules.pickUps()) clip.at(pickUp);
}

}  // namespace

void expectArtworkFits(Player& player) {
  const RoomTable& table = player.room().table();
  const auto package = player.room().clip().package();
  // A second copy of the artwork is added to the stage, so stepping through its frames leaves the
  // room's own clip as it was.
  Clip& artwork = player.platform().stage().root().addChild(package).at("gameMc");

  for (const auto& [label, view] : table.views) {
    SCOPED_TRACE(label);
    artwork.gotoAndStop(label);
    for (const std::string& name : view.clips) checkClip(artwork.at(name), table.clips.at(name));
    for (const auto& loose : view.loose) artwork.at(loose.first);
    for (const auto& mirror : view.mirrors) artwork.at(mirror.first).gotoAndStop(2);

    // A close button or a view to go back to is enough anywhere. A main view may also count a clip
    // leading to another view, while such a clip in a close-up is not taken as its way out.
    bool wayOut = artwork.find("closeBtn") != nullptr || table.views.contains(table.backOf(label));
    for (const ClipOnShow& clip : clipsOnShow(artwork)) {
      const std::string name = clip.path.substr(clip.path.rfind('.') + 1);
      if (!name.starts_with("main") && !name.starts_with("zoom")) continue;
      EXPECT_TRUE(table.views.contains(name)) << clip.path << " leads nowhere";
      wayOut = wayOut || label.starts_with("main");
    }
    EXPECT_TRUE(wayOut);
  }

  Clip& icon = artwork.addChild(package, "tweenMc");
  for (const auto& [id, item] : table.items) {
    icon.gotoAndStop(id);
    EXPECT_FALSE(icon.entries().empty()) << "no picture of item " << id << ", " << item.name;
  }
}

std::vector<RouteStep> routeOf(int level) {
  std::ifstream file(std::string(BRELLIK_ROOMS_DIR) + (level < 10 ? "/room_0" : "/room_") +
                     std::to_string(level) + "/route.txt");
  std::vector<RouteStep> route;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    // A line such as "zoom7 dial box 5 4: done" gives the view zoom7, the action dial, the clip
    // box, the numbers 5 and 4 and the flag done. With no colon the whole line is read as words
    // and the flag stays empty.
    RouteStep& step = route.emplace_back(RouteStep{.line = line});
    const std::size_t colon = line.find(':');
    std::istringstream words(line.substr(0, colon));
    words >> step.view >> step.action >> step.clip;
    for (int number = 0; words >> number;) step.numbers.push_back(number);
    if (colon != std::string::npos) std::istringstream(line.substr(colon + 1)) >> step.flag;
  }
  require(!route.empty(), "level " + std::to_string(level) + " has no route");
  return route;
}

Player::Player(int level, MemoryStorage& saves)
    : Session(level, {.levels = BRELLIK_LEVELS_DIR, .storage = &saves}), level_(level) {
  leaveTitlePage();
}

void Player::leaveTitlePage() {
  noteSmallTargets();
  const TitleButtons& title = room().table().settings.title;
  touch(reach(title.resume) ? title.resume : title.play);
}

Player::Player(int level, MemoryStorage& saves, const std::filesystem::path& levels,
               const LevelStarter& starter)
    : Session(level, {.levels = levels, .storage = &saves}, defaultSettings(), starter), level_(level) {
  leaveTitlePage();
}

Player::Player(int level, MemoryStorage& saves, Hosted tag) : Player(saves, tag) { enter(level); }

Player::Player(MemoryStorage& saves, Hosted /*tag*/)
    : Session(std::nullopt, {.levels = BRELLIK_LEVELS_DIR, .storage = &saves}) {
  wait(4000);
  for (const char* button : {"alertpanel.close_bt", "play_btnkk", "play_btnm"}) tap(button);
}

void Player::enter(int level) {
  // playRoute reads the route of this level, so it must be set before any route is played.
  level_ = level;
  tap("comm.commonlevel.S" + std::to_string(level));
  wait(100);
  leaveTitlePage();
}

void Player::settle() {
  const auto busy = [this] {
    return locked() || moves(room().clip()) || platform().scheduler().pending(room().clip());
  };
  // view() is tested first, because the room is gone once no view is left and busy would then have
  // nothing to ask. Scheduled work counts as busy even while nothing moves.
  for (int ticks = 0; view() && busy(); ++ticks) {
    require(ticks < kLongestAnimation, locked() ? "input is left locked" : "a clip never comes to rest");
    tick();
    if (afterEachMoment) afterEachMoment();
  }
}

void Player::touch(const std::string& path) {
  tap(path);
  if (afterEachMoment) afterEachMoment();
  settle();
  // Measured after settling, so that targets are not caught halfway through an animation.
  noteSmallTargets();
}

void Player::noteSmallTargets() {
  if (ended()) return;
  std::vector<std::pair<std::string, Clip*>> pressable;
  collectPressable(room().clip(), "", room().table(), pressable);
  std::string shown = room().label();
  for (const auto& [path, clip] : pressable) {
    const Rect box = touchBox(*clip);
    shown += ' ' + path + '@' + std::to_string(box.x) + ',' + std::to_string(box.y);
  }
  // The key holds the view with the path and position of each pressable clip; a scene seen before
  // is not probed again, which keeps repeated touches cheap.
  if (!checkedScenes_.insert(shown).second) return;

  const TouchMap map = touchMapOf(platform().stage().root());
  for (const auto& [path, clip] : pressable) {
    const Rect box = touchBox(*clip).intersection(kStageRect);
    Rect reached = reachedBox(map, *clip, box, kCoarseProbe);
    // Covered wholly, it is not on show; the route finds out if it was needed.
    if (reached.empty()) continue;
    // The coarse result can be off by about a step, so whatever is under 47.9 is measured again at
    // step 1, over the area found plus 4 on each side but within the clip's box.
    if (std::min(reached.width, reached.height) < kSmallestTarget + kCoarseProbe) {
      const Rect around{reached.x - kCoarseProbe, reached.y - kCoarseProbe, reached.width + 2 * kCoarseProbe,
                        reached.height + 2 * kCoarseProbe};
      reached = reachedBox(map, *clip, around.intersection(box), 1);
    }
    if (std::min(reached.width, reached.height) < kSmallestTarget) {
      smallTargets.insert(room().label() + ": " + path + " " + std::to_string(std::lround(reached.width)) +
                          " x " + std::to_string(std::lround(reached.height)));
    }
  }
}

void Player::select(ObjectId item) {
  const int slot = room().inventory().getspace(item);
  require(slot != 0, "item " + std::to_string(item) + " is not in the strip");
  const std::string path = "inv_mc.pos" + std::to_string(slot);
  for (int turns = 0; !reach(path); ++turns) {
    require(turns < kLongestWalk, "the strip does not scroll to " + path);
    touch(find(path)->position().y < 0 ? "upbtn" : "downbtn");
  }
  // A single tap would let go of an item already selected, so it gets an extra one first.
  if (room().inventory().selected() == item) touch(path);
  touch(path);
}

bool Player::follow(const std::string& label) {
  const std::vector<ClipOnShow> clips = roomClips();
  const auto way = std::find_if(clips.begin(), clips.end(), [&](const ClipOnShow& clip) {
    // The leading dot makes the whole last name match: "main1" fits "door1.main1" but not
    // "door1.main12".
    return clip.at && (clip.path == label || clip.path.ends_with("." + label));
  });
  if (way != clips.end()) touch(way->path);
  return way != clips.end();
}

void Player::stepBack() {
  // The window goes first; the label is then read again, as the view beneath may itself be a
  // close-up.
  if (isInnerWindow(room().label())) touch("closeBtn");
  if (room().label().starts_with("zoom")) touch("backbtn");
}

void Player::goTo(const std::string& target) {
  const RoomTable& table = room().table();
  // A close-up may hold the way to another.
  if (room().label() != target && !follow(target)) stepBack();
  for (int moved = 0; room().label() != target && !ended(); ++moved) {
    const std::string here = room().label();
    require(moved < kLongestWalk, "there is no way to " + target);
    if (isInnerWindow(target)) {
      for (const auto& [id, item] : table.items) {
        if (item.window == target && room().inventory().count(id) > 0) return select(id);
      }
    } else if (!follow(target)) {
      // Heads for the main view behind the target, one number at a time: from main1 to a close-up
      // of main3 it goes by main2, and then follow finds the close-up itself.
      const int goal = mainNumber(target.starts_with("zoom") ? table.backOf(target) : target);
      if (goal != mainNumber(here))
        follow("main" + std::to_string(mainNumber(here) + (goal > mainNumber(here) ? 1 : -1)));
    }
  }
}

void Player::play(const RouteStep& step) {
  goTo(step.view);
  if (step.action == "tap") touch(step.clip);
  // A lock that opens the way out may do so before its last part is reached.
  for (std::size_t index = 0; index < step.numbers.size() && !ended(); ++index) {
    const int number = step.numbers[index];
    if (step.action == "use") {
      select(number);
      touch(step.clip);
    } else if (step.action == "keys") {
      touch(step.clip + ".a" + std::to_string(number));
    } else if (step.action == "buttons" || step.action == "glides") {
      touch(step.clip + ".q" + std::to_string(number));
    } else if (step.action == "tiles") {
      touch(step.clip + ".i" + std::to_string(number));
    } else if (step.action == "flip") {
      touch(step.clip + ".c" + std::to_string(number));
    } else if (step.action == "put") {
      select(number);
      // Here the position matters too: numbers 4 and 7 put item 4 on c1 and item 7 on c2.
      touch(step.clip + ".c" + std::to_string(index + 1));
    } else if (step.action == "dial") {
      const std::string part = step.clip + "." + dialPart(step.clip, index);
      // The flag is checked before the part is looked up, since a solved lock may have left the
      // stage. One full round of the part's frames without meeting the number is a failure.
      for (int turns = 0;
           !ended() && !room().state().isSet(step.flag) && room().clip().at(part).frame() != number;
           ++turns) {
        require(turns < find(part)->lastFrame(), part + " does not turn to its answer");
        touch(part);
      }
    }
  }
  require(ended() || step.flag.empty() || room().state().isSet(step.flag), "it had no effect");
}

std::string Player::dialPart(const std::string& clip, std::size_t index) {
  // The parts that the stage on show names, or else a1, a2, ... The lock may have gone with its view.
  const Clip* lock = room().clip().find(clip);
  for (const ClipStage& stage : room().table().clips.at(clip).stages()) {
    if (lock != nullptr && stage.frame == lock->frame() && stage.children.size() > index) {
      return stage.children[index].name;
    }
  }
  return "a" + std::to_string(index + 1);
}

void Player::playRoute(const std::string& stopBefore) {
  // What was begun in a close-up and is not saved starts afresh.
  stepBack();
  for (const RouteStep& step : routeOf(level_)) {
    if (ended() || (!stopBefore.empty() && step.flag == stopBefore)) return;
    // Steps whose flag is set are skipped, so a game can be taken up midway; steps without a flag
    // are played again.
    if (!step.flag.empty() && room().state().isSet(step.flag)) continue;
    try {
      play(step);
    } catch (const std::runtime_error& problem) {
      throw std::runtime_error("at \"" + step.line + "\": " + problem.what());
    }
  }
}

}  // namespace brellik
