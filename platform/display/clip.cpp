/*
 * Builds and runs a tree of timelines. Ticks and go-to calls both lead to enterFrame, which
 * rebuilds the list of what is on show and then runs the frame's script. Clips whose layer stays
 * on are carried over, new ones are created, and the others are marked removed together with all
 * they hold. A removed clip is handed to the stage to keep until the step ends, so that code still
 * running on it can finish.
 */
#include "platform/display/clip.h"

#include <algorithm>
#include <utility>

#include "platform/display/stage.h"

namespace brellik {

Clip::Clip(Stage& stage, Clip* parent, std::shared_ptr<const Package> package, int symbol, const Layer* layer)
    : stage_(stage),
      parent_(parent),
      package_(std::move(package)),
      symbol_(package_->symbols[symbol]),
      layer_(layer),
      playing_(symbol_.plays) {
  // Builds the clips of frame 1, which build theirs in turn, so the whole subtree exists when the
  // constructor returns.
  showLayers();
}

const std::string& Clip::name() const {
  static const std::string none;
  return layer_ != nullptr ? layer_->name : none;
}

Clip* Clip::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  for (const Entry& entry : entries_) {
    // Clips added by code have no layer, hence no name, and are not found.
    if (!entry.clip || entry.layer == nullptr) continue;
    if (entry.layer->name.empty()) {
      if (Clip* found = entry.clip->find(path)) return found;
    } else if (entry.layer->name == path.substr(0, dot)) {
      // For "door.knob", the first clip named "door" is searched for "knob". Its answer is final,
      // even null, whereas a fruitless search through an unnamed clip goes on to the next entry.
      return dot == std::string_view::npos ? entry.clip.get() : entry.clip->find(path.substr(dot + 1));
    }
  }
  return nullptr;
}

Clip& Clip::at(std::string_view path) const {
  Clip* found = find(path);
  if (found == nullptr) {
    const std::string labelled = label().empty() ? "" : " (" + std::string(label()) + ")";
    fail("child \"" + std::string(path) + "\" on frame " + std::to_string(frame_) + labelled);
  }
  return *found;
}

Clip& Clip::addChild(std::shared_ptr<const Package> package, std::string_view libraryName) {
  // Without a library name, the package's last symbol serves as its root.
  int symbol = static_cast<int>(package->symbols.size()) - 1;
  if (!libraryName.empty()) {
    const auto found = package->exports.find(libraryName);
    if (found == package->exports.end()) {
      throw ArtworkError(package->name + " has no library clip \"" + std::string(libraryName) + "\"");
    }
    symbol = found->second;
  }
  entries_.push_back({nullptr, std::make_shared<Clip>(stage_, this, std::move(package), symbol, nullptr)});
  Clip& child = *entries_.back().clip;
  // A clip added to a removed parent starts out removed, so it runs no handlers or frames outside
  // the tree.
  if (removed_) child.markRemoved();
  return child;
}

void Clip::remove() {
  if (removed_ || parent_ == nullptr) return;
  // Marking comes first because it hands a shared pointer to the stage; erasing the parent's entry
  // first could destroy this clip in the middle of its own method.
  markRemoved();
  std::erase_if(parent_->entries_, [this](const Entry& entry) { return entry.clip.get() == this; });
}

void Clip::markRemoved() {
  removed_ = true;
  stage_.keepUntilStepEnds(shared_from_this());
  for (const Entry& entry : entries_) {
    if (entry.clip) entry.clip->markRemoved();
  }
}

void Clip::raise() {
  if (parent_ == nullptr) return;
  // Later entries lie on top. The partition is stable, so the siblings keep their order.
  std::stable_partition(parent_->entries_.begin(), parent_->entries_.end(),
                        [this](const Entry& entry) { return entry.clip.get() != this; });
}

std::string_view Clip::label() const {
  std::string_view nearest;
  for (const Label& candidate : symbol_.labels) {
    // The last match wins, which is the nearest label as long as they are listed in frame order:
    // with labels at 1 and 10, frame 12 gets the second.
    if (candidate.frame <= frame_) nearest = candidate.name;
  }
  return nearest;
}

int Clip::frameOf(std::string_view label) const {
  const std::optional<int> found = symbol_.frameOf(label);
  if (!found) fail("label \"" + std::string(label) + "\"");
  return *found;
}

void Clip::play() {
  playing_ = true;
  // Gives the frame on show its full time again.
  phase_ = 0;
}

void Clip::gotoAndStop(int frame) {
  stop();
  enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
  // Set before the frame is entered, so that a stop() in the frame's script has the last word.
  play();
  enterFrame(frame);
}

void Clip::setFrameScript(int frame, Script script) {
  requireFrame(frame);
  scripts_[frame] = script;
  if (frame != frame_) return;
  // A later script for this frame counts as a visit too, so that only the last one runs.
  stage_.scripts().afterRunningScript([this, visit = ++visit_, run = std::move(script)] {
    if (!removed_ && visit == visit_) run();
  });
}

void Clip::advance() {
  if (!playing_) return;
  // At 12 frames and 60 ticks a second the phase grows by 12 a tick, and every fifth tick changes
  // the frame.
  phase_ += symbol_.rate;
  // A rate above the tick rate enters several frames in one tick. Each may run a script that stops
  // or removes the clip, so both are checked again every round.
  while (playing_ && !removed_ && phase_ >= kTicksPerSecond) {
    phase_ -= kTicksPerSecond;
    // Wraps round: on frame 20 of 20, 20 % 20 + 1 is 1. A timeline of one frame lands on itself,
    // which enterFrame ignores.
    enterFrame(frame_ % lastFrame() + 1);
  }
}

void Clip::enterFrame(int frame) {
  requireFrame(frame);
  if (frame == frame_ || removed_) return;
  frame_ = frame;
  ++visit_;
  // Comes before the script, which can thus look up the children of the new frame or change the
  // frame itself.
  showLayers();
  if (const auto script = scripts_.find(frame); script != scripts_.end())
    stage_.scripts().run(script->second);
}

void Clip::showLayers() {
  // Sets the old entries aside so that the new list can be built in layer order, which also undoes
  // any raise among the timeline's clips.
  std::vector<Entry> before = std::exchange(entries_, {});
  for (const Layer& layer : symbol_.layers) {
    if (!layer.isOn(frame_)) continue;
    Entry& entry = entries_.emplace_back(Entry{&layer, nullptr});
    if (layer.kind != Layer::Kind::Clip) continue;
    // A clip is recognised by its layer, not its name or symbol. If that layer is on in both
    // frames, the clip keeps its own frame, handlers and children.
    const auto kept =
        std::find_if(before.begin(), before.end(), [&](const Entry& old) { return old.layer == &layer; });
    entry.clip = kept != before.end() ? std::move(kept->clip)
                                      : std::make_shared<Clip>(stage_, this, package_, layer.content, &layer);
  }
  // Clips carried over have left a null pointer here, so only those whose layer went off are
  // marked. Clips added by code survive the change and go back on top, in their old order.
  for (Entry& old : before) {
    if (old.layer == nullptr) {
      entries_.push_back(std::move(old));
    } else if (old.clip) {
      old.clip->markRemoved();
    }
  }
}

void Clip::requireFrame(int frame) const {
  if (frame < 1 || frame > lastFrame()) fail("frame " + std::to_string(frame));
}

// For a missing frame 7 of a layer named "door" the message ends in `"door" has no frame 7`. A
// clip without a layer is named by its package.
void Clip::fail(const std::string& lack) const {
  const std::string who = layer_ != nullptr ? layer_->source + ": \"" + layer_->name + "\"" : package_->name;
  throw ArtworkError(who + " has no " + lack);
}

Matrix Clip::matrix() const {
  Matrix placed = layer_ != nullptr ? layer_->poseAt(parent_->frame_).matrix : Matrix{};
  // Replaces only the translation, so scale and skew still follow the artwork from frame to frame.
  if (position_) {
    placed.tx = position_->x;
    placed.ty = position_->y;
  }
  // On the right, the rotation applies before the placement and so turns the clip about its own
  // origin.
  return rotation_ == 0 ? placed : placed * Matrix::rotation(rotation_);
}

Matrix Clip::stageMatrix() const { return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix(); }

Point Clip::position() const { return matrix().apply(Point{}); }

std::optional<std::string> Clip::text() const {
  for (const Entry& entry : entries_) {
    if (entry.layer != nullptr && entry.layer->kind == Layer::Kind::Text) {
      // A text set by code outlasts changes of frame, but counts only while a text layer is on
      // show.
      return text_.value_or(entry.layer->text);
    }
  }
  return std::nullopt;
}

std::vector<Clip::Listener>::iterator Clip::findListener(Pointer kind, std::string_view key) {
  return std::find_if(listeners_.begin(), listeners_.end(),
                      [&](const Listener& listener) { return listener.kind == kind && listener.key == key; });
}

void Clip::on(Pointer kind, std::string_view key, PointerHandler handler) {
  if (findListener(kind, key) == listeners_.end()) {
    listeners_.push_back({kind, std::string(key), std::move(handler)});
  }
}

void Clip::off(Pointer kind, std::string_view key) {
  if (const auto found = findListener(kind, key); found != listeners_.end()) listeners_.erase(found);
}

bool Clip::takesPresses() const {
  return std::any_of(listeners_.begin(), listeners_.end(), [](const Listener& listener) {
    return listener.kind == Pointer::Press || listener.kind == Pointer::Tap;
  });
}

void Clip::arm(Pointer kind, std::string_view key, PointerHandler handler) {
  pointer.buttonMode = true;
  on(kind, key, std::move(handler));
}

void Clip::handle(Pointer kind, Clip& target, Point position) {
  // A copy, since handlers add and remove handlers.
  for (const Listener& listener : std::vector<Listener>(listeners_)) {
    // Checked anew before each handler, since an earlier one may have removed this clip or taken a
    // later handler off, which is still in the copy. A handler added meanwhile waits for the next
    // event.
    if (listener.kind != kind || removed_ || findListener(kind, listener.key) == listeners_.end()) continue;
    stage_.scripts().run([&] { listener.handler({target, *this, position}); });
  }
}

}  // namespace brellik
