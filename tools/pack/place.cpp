/*
 * Carries what a node inherits on the way down the tree, and turns it into layers. inside derives
 * the place for a node's content, composing poses, opacity, frames and window; onTimeline starts
 * the per-clip part afresh for a nested clip, while the part measured from the top of the tree
 * carries on. Poses and frames run in parallel, one entry for each frame of the enclosing clip,
 * and posesOnShow, layer and shows rely on that.
 */
#include "tools/pack/place.h"

#include <algorithm>
#include <cmath>

#include "tools/pack/keys.h"
#include "tools/pack/transform.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

void applyPose(Pose& pose, const Pose& inner) {
  // The inner matrix acts first, then the outer one, and opacities multiply: 0.5 within 0.5 gives
  // 0.25.
  pose = {pose.matrix * inner.matrix, pose.alpha * inner.alpha};
}

/// The poses on the frames that the place is on.
std::vector<Pose> posesOnShow(const Place& place) {
  std::vector<Pose> poses;
  for (std::size_t index = 0; index < place.poses.size(); ++index) {
    if (place.frames[index]) poses.push_back(place.poses[index]);
  }
  return poses;
}

void applyWindow(Place& place, const Rect& box) {
  const std::vector<Pose> poses = posesOnShow(place);
  if (poses.empty()) return;
  const Matrix& matrix = poses.front().matrix;
  if (std::any_of(poses.begin(), poses.end(), [&](const Pose& pose) { return pose.matrix != matrix; })) {
    throw Mistake("data-window cannot follow the keys of a group above it in the same clip");
  }
  const Rect window = matrix.apply(box);
  // With no window so far, the new one meets itself and stays as it is; later ones can only shrink
  // it.
  place.window = window.intersection(place.window.value_or(window));
}

void applyKeys(Place& place, const Node& node, const Symbol& timeline) {
  const std::vector<float> pivot = numbers(valueOf(node.data, "pivot", "0 0"), 2);
  const Motion motion = parseKeys(valueOf(node.data, "keys"), {pivot[0], pivot[1]}, timeline);
  for (int index = 0; index < timeline.frames; ++index) applyPose(place.poses[index], motion.poses[index]);
  // The largest scale counts, so that a bake has enough pixels for the moment when the content
  // appears biggest.
  place.toStage = place.toStage * Matrix::scaling(motion.largestScale.x, motion.largestScale.y);
  place.moves = true;
}

}  // namespace

Place Place::inside(const Node& node, const Symbol& timeline, const Resources& resources) const {
  Place place = *this;
  // The order matters from here on: frames narrow first, because applyWindow looks only at poses
  // on show, and the node's own keys come last, so that its window stays still while its content
  // moves.
  if (node.has("on")) place.frames = common(frames, parseFrames(valueOf(node.data, "on"), timeline));
  const float opacity = std::clamp(number(valueOf(node.attributes, "opacity", "1")), 0.0F, 1.0F);
  for (Pose& pose : place.poses) applyPose(pose, {node.transform, opacity});
  place.toStage = toStage * node.transform;
  if (node.has("window")) applyWindow(place, parseBox(valueOf(node.data, "window")));
  if (node.has("keys")) applyKeys(place, node, timeline);
  place.inert = inert || node.has("inert");
  place.resolution = resolutionOf(node, resolution);
  place.inheritance.enter(node, resources);
  return place;
}

Place Place::onTimeline(const Node& clip, const Symbol& timeline) const {
  Place place = *this;
  place.frames.assign(timeline.frames, true);
  place.poses.assign(timeline.frames, Pose{});
  place.window.reset();
  place.inert = false;
  place.onPage = clip.has("pages");
  // A clip with pages ends touchability for what is inside it; a named or exported clip further
  // down starts it again.
  place.touchable = !place.onPage && (touchable || clip.has("name") || clip.has("export"));
  return place;
}

Layer Place::layer(Layer::Kind kind, const Matrix& space) const {
  Layer made{.kind = kind, .frames = rangesOf(frames), .poses = poses, .window = window, .inert = inert};
  const std::vector<Pose> shown = posesOnShow(*this);
  // One pose stands for all when the visible ones agree: if only frames 1 and 2 are on show and
  // their poses are equal, that of frame 0 does not matter.
  if (!shown.empty() && std::count(shown.begin(), shown.end(), shown.front()) == std::ssize(shown)) {
    made.poses = {shown.front()};
  } else {
    // A pose that is never seen should take no room in the package.
    for (std::size_t index = 0; index < poses.size(); ++index) {
      if (!frames[index]) made.poses[index] = {};
    }
  }
  for (Pose& pose : made.poses) applyPose(pose, {space});
  return made;
}

bool Place::shows() const {
  const std::vector<Pose> shown = posesOnShow(*this);
  return std::any_of(shown.begin(), shown.end(), [](const Pose& pose) { return pose.alpha > 0; });
}

Point Place::scaleFor(float pixels) const {
  // Rounded, so that turned copies of one drawing are not told apart by the last digit.
  const auto rounded = [&](float stretch) {
    // At one pixel to a unit, a stretch of 1.23456 becomes 1.235, and one of zero becomes 0.001,
    // so the scale is never zero.
    return std::max(std::round(stretch * pixels * 1000), 1.0F) / 1000;
  };
  const Point stretch = stretchOf(toStage);
  return {rounded(stretch.x), rounded(stretch.y)};
}

Rect parseBox(std::string_view text) {
  const std::vector<float> values = numbers(text, 4);
  const Rect box{values[0], values[1], values[2], values[3]};
  if (box.empty()) throw Mistake("the box " + inQuotes(trimmed(text)) + " is empty");
  return box;
}

float resolutionOf(const Node& node, float inherited) {
  if (!node.has("resolution")) return inherited;
  const std::optional<double> resolution = asNumber(valueOf(node.data, "resolution"));
  if (!resolution || *resolution <= 0) throw ArtError(node.where, "data-resolution must be a number above 0");
  return static_cast<float>(*resolution);
}

}  // namespace brellik::pack
