#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/pointer_event.h"
#include "platform/display/script_runner.h"
#include "platform/display/sprite.h"
#include "platform/package/package.h"

namespace brellik {

class Stage;

/// The code asked for a child, label or frame that the artwork does not have.
struct ArtworkError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A node of the display tree: an instance of a timeline.
///
/// A clip that leaves the tree is *removed* for good: it runs no more scripts, handlers, timers or tweens,
/// but its memory lasts until the input event or tick is over. So a plain reference is safe within one of
/// those, and in anything that the clip or one of its descendants owns. To keep any other, use a ClipRef.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  /// Something on show: a layer of the timeline (with its clip, if it is one), or a clip added by code.
  struct Entry {
    const Layer* layer = nullptr;
    std::shared_ptr<Clip> clip;
  };

  /// Use addChild; this is public for make_shared.
  Clip(Stage& stage, Clip* parent, std::shared_ptr<const Package> package, int symbol, const Layer* layer);

  // The tree.
  Stage& stage() const { return stage_; }
  const std::shared_ptr<const Package>& package() const { return package_; }
  const Symbol& symbol() const { return symbol_; }
  const std::string& name() const;
  Clip* parent() const { return parent_; }
  const std::vector<Entry>& entries() const { return entries_; }
  /// The descendant on show at a dotted path of names, or null. Unnamed clips in between are looked through.
  Clip* find(std::string_view path) const;
  /// As find, but throws ArtworkError.
  Clip& at(std::string_view path) const;
  /// Puts a package's root, or the clip that it exports under `libraryName`, on top of the children.
  Clip& addChild(std::shared_ptr<const Package> package, std::string_view libraryName = {});
  void remove();
  bool removed() const { return removed_; }
  /// Moves it above its siblings, until its parent changes frame.
  void raise();

  // The timeline. A go-to runs the script of the frame it lands on at once, unless that frame is on show.
  int frame() const { return frame_; }
  int lastFrame() const { return symbol_.frames; }
  /// The label of this frame or of the nearest before it; empty if there is none.
  std::string_view label() const;
  /// Throws ArtworkError when there is no such label.
  int frameOf(std::string_view label) const;
  bool playing() const { return playing_; }
  void play();
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
  void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
  /// Stops on the next frame, or on the first after the last.
  void stepRound() { gotoAndStop(frame_ % lastFrame() + 1); }
  /// Replaces the frame's script. Set on the frame on show, it runs once the running script has ended.
  void setFrameScript(int frame, Script script);
  /// Lets one tick pass for this timeline alone.
  void advance();

  // Place and looks.
  /// From its own coordinates to its parent's.
  Matrix matrix() const;
  /// From its own coordinates to the stage's.
  Matrix stageMatrix() const;
  Point position() const;
  /// From now on the parent's timeline no longer moves it.
  void setPosition(Point position) { position_ = position; }
  float rotation() const { return rotation_; }
  /// Degrees clockwise about its origin, on top of what the artwork gives it.
  void setRotation(float degrees) { rotation_ = degrees; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  float alpha() const { return alpha_; }
  /// Fades it and all it holds, on top of what the artwork gives it: 1 is as drawn.
  void setAlpha(float alpha) { alpha_ = alpha; }
  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> glow) { glow_ = glow; }
  /// What its text field shows; none when it has no field.
  std::optional<std::string> text() const;
  void setText(std::string text) { text_ = std::move(text); }

  // Input.
  struct Sensitivity {
    bool enabled = true;      ///< Off: it and all its children ignore the pointer.
    bool children = true;     ///< Off: it reacts as one piece.
    bool pictures = true;     ///< Off: its own pictures are a backdrop that takes no presses.
    bool buttonMode = false;  ///< It and its children show the hand cursor.
  };
  Sensitivity pointer;

  /// Adds a handler, unless one of the same `key` listens for this kind of event already.
  void on(Pointer kind, std::string_view key, PointerHandler handler);
  void off(Pointer kind, std::string_view key);
  /// Whether a handler of its own waits for presses or taps.
  bool takesPresses() const;
  /// Button mode and a handler.
  void arm(Pointer kind, std::string_view key, PointerHandler handler);
  /// Runs this clip's own handlers; the stage does the bubbling.
  void handle(Pointer kind, Clip& target, Point position);

 private:
  struct Listener {
    Pointer kind;
    std::string key;
    PointerHandler handler;
  };

  void enterFrame(int frame);
  void showLayers();
  void markRemoved();
  void requireFrame(int frame) const;
  std::vector<Listener>::iterator findListener(Pointer kind, std::string_view key);
  [[noreturn]] void fail(const std::string& lack) const;

  Stage& stage_;
  Clip* parent_;
  std::shared_ptr<const Package> package_;
  const Symbol& symbol_;
  const Layer* layer_;  ///< Its place on the parent's timeline; null when code added it.
  std::vector<Entry> entries_;
  bool removed_ = false;

  int frame_ = 1;
  bool playing_;
  int phase_ = 0;       ///< How far the frame has run, in sixtieths.
  unsigned visit_ = 0;  ///< Counts changes of frame, so that a script put off can tell it is too late.
  std::map<int, Script> scripts_;

  std::optional<Point> position_;
  float rotation_ = 0;
  bool visible_ = true;
  float alpha_ = 1;
  std::optional<Glow> glow_;
  std::optional<std::string> text_;
  std::vector<Listener> listeners_;
};

/// A reference to a clip that turns null when the clip is removed.
class ClipRef {
 public:
  ClipRef() = default;
  explicit ClipRef(Clip& clip) : clip_(clip.weak_from_this()) {}

  Clip* get() const {
    const std::shared_ptr<Clip> clip = clip_.lock();
    return clip && !clip->removed() ? clip.get() : nullptr;
  }

 private:
  std::weak_ptr<Clip> clip_;
};

}  // namespace brellik
