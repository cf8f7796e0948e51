/*
 * Turns a tree of Nodes into timelines of layers and puts these and their drawings into the shared
 * draft. The entry points make a starting Place, and addTimeline fills one timeline through
 * addContents. There, runs of still neighbours go to addPicture, and other children to addNode,
 * which makes a text field, goes through a plain group on the same timeline, or has addClip open a
 * timeline of its own. Each step down works on its own copy of the Place, while the timeline is
 * passed by reference and collects the layers in document order.
 */
#include "tools/pack/timeline_builder.h"

#include <algorithm>

#include "tools/pack/text_field.h"
#include "tools/pack/transform.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

/// Whether the node can be part of a picture. At the top of one, it may say when it is there and that it is
/// inert; deeper down, only what makes no difference.
bool isStill(const Node& node, bool inertMatters, bool atTop = true) {
  const auto harmless = [&](const auto& entry) {
    // At the top, addContents reads "on" and "inert" for the whole run; further down they would
    // need a layer of their own.
    const std::string& key = entry.first;
    return key == "resolution" || key == "pivot" || (key == "on" && atTop) ||
           (key == "inert" && (atTop || !inertMatters));
  };
  // Below an inert node a further inert flag changes nothing, so it no longer keeps the tree from
  // being one picture.
  const bool mattersInside = inertMatters && !node.has("inert");
  return std::all_of(node.data.begin(), node.data.end(), harmless) &&
         std::all_of(node.children.begin(), node.children.end(),
                     [&](const Node& child) { return isStill(child, mattersInside, false); });
}

/// The highest resolution of the shapes in the node; 0 when it draws nothing.
float highestResolution(const Node& node, float inherited) {
  const float own = resolutionOf(node, inherited);
  // A group draws nothing itself; its own value only serves as what its children inherit.
  float highest = node.tag == "g" ? 0 : own;
  for (const Node& child : node.children) highest = std::max(highest, highestResolution(child, own));
  return highest;
}

/// The frames on which the child at `index` of the group is there.
FrameSet framesOf(const Node& group, std::size_t index, const Place& place, const Symbol& timeline) {
  const Node& child = group.children[index];
  return located(child.where, [&] {
    FrameSet frames = place.frames;
    // With data-steps the child at index 0 is there on frame 1 and the one at index 1 on frame 2,
    // within the frames of the group.
    if (group.has("steps")) frames = common(frames, parseFrames(std::to_string(index + 1), timeline));
    return child.has("on") ? common(frames, parseFrames(valueOf(child.data, "on"), timeline)) : frames;
  });
}

// Two clips may share a name as long as no frame has both, say one on frames 1 to 3 and one on 4
// to 6. The new layer must not be in the timeline yet, or it would clash with itself.
void checkName(const Layer& clip, const Symbol& timeline) {
  if (clip.name.empty() || clip.name.find_first_of(". ") != std::string::npos) {
    throw Mistake(inQuotes(clip.name) + " cannot be a clip's name");
  }
  for (const Layer& other : timeline.layers) {
    if (other.name != clip.name) continue;
    for (int frame = 1; frame <= timeline.frames; ++frame) {
      if (!clip.isOn(frame) || !other.isOn(frame)) continue;
      throw Mistake("the name " + inQuotes(clip.name) + " is on frame " + std::to_string(frame) +
                    " already, from " + other.source);
    }
  }
}

Symbol timelineOf(const Node& clip) {
  return located(clip.where, [&] { return emptyTimeline(clip); });
}

}  // namespace

const Node& exportedClip(const Node& node) {
  // A <use> may refer to another <use>, so this goes on down to the first node that joinUse has
  // not marked.
  return node.wrapsUsed ? exportedClip(node.children.front()) : node;
}

Place TimelineBuilder::outermost(const Node& node) const {
  Place place;
  place.inheritance.enter(node, resources_);
  place.resolution = resolutionOf(node, place.resolution);
  return place;
}

int TimelineBuilder::addRoot(const Node& root) {
  const Symbol timeline = timelineOf(root);
  Place place = outermost(root).onTimeline(root, timeline);
  // Lets addPicture crop to the stage whatever does not move.
  place.onPage = true;
  return addTimeline(root, timeline, place);
}

int TimelineBuilder::addExport(const Node& node) {
  // No layer will hold the clip, so its turn, size and opacity go to its contents.
  const Symbol single;
  Place place = Place().onTimeline(node, single);
  const Node& clip = exportedClip(node);
  // Enters each <use> from the outside in and the clip last, so that the transforms of the whole
  // chain add up. A node that is its own clip takes one pass.
  for (const Node* outer = &node;; outer = &outer->children.front()) {
    place = located(outer->where, [&] { return place.inside(*outer, single, resources_); });
    if (outer == &clip) break;
  }
  // Taken before the place is replaced below, while its first pose is still that of the whole
  // chain.
  const Pose pose{withoutShift(place.poses.front().matrix), place.poses.front().alpha};
  const Symbol timeline = timelineOf(clip);
  place = place.onTimeline(clip, timeline);
  // A clip of 12 frames gets 12 equal poses.
  place.poses.assign(timeline.frames, pose);
  place.moves = true;
  return addTimeline(clip, timeline, place);
}

int TimelineBuilder::addHolder(std::vector<Node> nodes) {
  const Node holder{.tag = "g", .children = std::move(nodes)};
  const Symbol timeline = timelineOf(holder);
  return addTimeline(holder, timeline, Place().onTimeline(holder, timeline));
}

int TimelineBuilder::addTimeline(const Node& clip, Symbol timeline, const Place& place) {
  // The first children are the pages, one for each entry of clip.pages. Going through addNode
  // singly, they are never joined into one picture.
  for (std::size_t page = 0; page < clip.pages.size(); ++page) addNode(clip.children[page], place, timeline);
  // The layer count has to be read here, after the pages and before the other contents, as it
  // marks where the layers of the pages end.
  const PageList pages{clip.pages, timeline.layers.size()};
  located(clip.where, [&] { addContents(clip, place, timeline, clip.pages.size()); });
  const int index = draft_.add(std::move(timeline));
  if (!clip.pages.empty()) draft_.pageLists[index] = pages;
  return index;
}

void TimelineBuilder::addNode(const Node& node, const Place& outer, Symbol& timeline) {
  located(node.where, [&] {
    const Place place = outer.inside(node, timeline, resources_);
    // A node that is on no frame is dropped with all it holds, so mistakes further down are not
    // reported from here.
    if (isEmpty(place.frames)) return;
    if (node.has("field")) {
      if (place.shows()) timeline.layers.push_back(textField(node, place, draft_));
    } else if (node.tag != "g") {
      // Only a group can be taken apart into layers; a shape has to be still and become part of a
      // picture.
      throw Mistake("what lies inside a <" + node.tag + "> cannot have a life of its own");
    } else if (node.isClip()) {
      addClip(node, place, timeline);
    } else {
      // The children of a plain group land on the timeline round it, so there is none of its own
      // for these to act on.
      for (const std::string key : {"rate", "labels", "plays"}) {
        if (node.has(key)) throw Mistake("data-" + key + " needs data-name or data-frames");
      }
      addContents(node, place, timeline);
    }
  });
}

void TimelineBuilder::addClip(const Node& clip, const Place& place, Symbol& timeline) {
  Layer layer = place.layer(Layer::Kind::Clip);
  layer.name = valueOf(clip.data, "name");
  layer.source = clip.where.text();
  if (clip.has("name")) checkName(layer, timeline);
  const Symbol own = emptyTimeline(clip);
  layer.content = addTimeline(clip, own, place.onTimeline(clip, own));
  timeline.layers.push_back(std::move(layer));
}

void TimelineBuilder::addContents(const Node& group, const Place& place, Symbol& timeline,
                                  std::size_t skipped) {
  const std::span<const Node> children = group.children;
  // Where touch plays no part, or the group is inert already, a child's inert flag must not split
  // a run.
  const bool inertMatters = place.touchable && !place.inert;
  for (std::size_t first = skipped, end = 0; first < children.size(); first = end) {
    end = first + 1;
    Place here = place;
    here.frames = framesOf(group, first, place, timeline);
    if (!isStill(children[first], inertMatters)) {
      addNode(children[first], here, timeline);
      continue;
    }
    const auto isInert = [&](std::size_t index) { return !inertMatters || children[index].has("inert"); };
    // Only direct neighbours join, which keeps the drawing order. If A, B and C are still but C is
    // on other frames, A and B become one picture and C another.
    while (end < children.size() && isStill(children[end], inertMatters) && isInert(end) == isInert(first) &&
           framesOf(group, end, place, timeline) == here.frames) {
      ++end;
    }
    here.inert = isInert(first);
    addPicture(children.subspan(first, end - first), here, timeline);
  }
  // Comes after the children, so the area is the last of the group's layers.
  if (group.has("hit")) {
    Layer area = place.layer(Layer::Kind::Area, group.hitSpace);
    area.box = parseBox(valueOf(group.data, "hit"));
    timeline.layers.push_back(std::move(area));
  }
}

void TimelineBuilder::addPicture(std::span<const Node> run, const Place& place, Symbol& timeline) {
  float resolution = 0;
  for (const Node& node : run) resolution = std::max(resolution, highestResolution(node, place.resolution));
  // A matrix without an inverse flattens the picture to a line or a point, which leaves nothing to
  // draw.
  const std::optional<Matrix> fromStage = place.toStage.inverse();
  if (resolution == 0 || !fromStage || !place.shows()) return;

  std::string markup;
  for (const Node& node : run) markup += markupOf(node);
  markup = place.inheritance.wrap(std::move(markup));
  // The defs are looked up for the wrapped markup, so that references in inherited attributes
  // count too.
  Drawing drawing{resources_.defsFor(markup) + markup, place.scaleFor(resolution), {}, run.front().where};
  // The stage is taken back into the drawing's own coordinates: at a scale of 2, a width of 800
  // becomes 400. A moving picture stays whole, as its hidden parts may come into view.
  if (place.onPage && !place.moves) drawing.crop = fromStage->apply(kStageRect);

  Layer layer = place.layer(Layer::Kind::Picture);
  layer.content = draft_.add(std::move(drawing));
  timeline.layers.push_back(std::move(layer));
}

}  // namespace brellik::pack
