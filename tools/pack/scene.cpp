/*
 * Flattens nested timelines into one list of what shows, with a single fixed frame for each clip.
 * `addClip` walks the layers from back to front, carries pose, window and path inwards, and asks
 * `frameOf` where a nested clip stands before entering it. `page_` steers that choice, so it is
 * set before the walk begins. `usedNames_` grows over all calls, so `unusedNames` means most after
 * the last scene is made.
 */
#include "tools/pack/scene.h"

#include <algorithm>
#include <limits>

#include "tools/pack/frames.h"

namespace brellik::pack {
namespace {

/// Every name in a path follows a dot.
bool means(const std::string& name, const std::string& path) { return path.ends_with("." + name); }

}  // namespace

Scene SceneMaker::page(int root, const std::string& name) {
  page_ = name;
  const std::optional<int> frame = frameWithPage(root);
  if (!frame) throw Mistake("there is no page " + inQuotes(name));
  Scene scene;
  addClip(root, *frame, {}, scene);
  return scene;
}

Scene SceneMaker::whole(int symbol) {
  // A page name left from an earlier call would otherwise go on choosing frames.
  page_.clear();
  Scene scene;
  addClip(symbol, 1, {.inPage = true}, scene);
  return scene;
}

std::vector<std::string> SceneMaker::unusedNames() const {
  std::vector<std::string> names;
  for (const auto& entry : staging_.frames) {
    if (!usedNames_.contains(entry.first)) names.push_back(entry.first);
  }
  return names;
}

std::optional<int> SceneMaker::frameWithPage(int symbol) const {
  if (const auto pages = draft_.pageLists.find(symbol); pages != draft_.pageLists.end()) {
    int frame = 0;
    for (const std::string& word : pages->second.words) {
      // Frames count from 1: with the words "home _shop", the page "shop" is on frame 2.
      ++frame;
      if (word == page_ || word == "_" + page_) return frame;
    }
  }
  for (const Layer& layer : draft_.symbols[symbol].layers) {
    // When the page lies deeper, this symbol has to stand where the clip that holds it first
    // appears.
    if (layer.kind == Layer::Kind::Clip && frameWithPage(layer.content)) return layer.frames.front().first;
  }
  return std::nullopt;
}

int SceneMaker::frameOf(const Layer& clip, const Context& context) {
  const Symbol& symbol = draft_.symbols[clip.content];
  const std::pair<const std::string, std::string>* best = nullptr;
  for (const auto& entry : staging_.frames) {
    // A nameless clip has its parent's path, so without this test it would take the frame meant
    // for the parent.
    if (clip.name.empty() || !means(entry.first, context.path)) continue;
    usedNames_.insert(entry.first);
    // The longest name is the most exact: for ".menu.button", "menu.button" beats "button". Both
    // count as used.
    if (best == nullptr || entry.first.size() > best->first.size()) best = &entry;
  }
  try {
    if (best != nullptr) return parseFrame(best->second, symbol);
  } catch (const Mistake& mistake) {
    throw ArtError(clip.source + ": " + clip.name + ": " + mistake.what());
  }
  if (const std::optional<int> frame = frameWithPage(clip.content)) return *frame;
  const auto all = staging_.frames.find("all");
  if (all == staging_.frames.end() || clip.name.empty() || !context.inPage) return 1;
  // A clip that is too short for "all" goes as far as it can.
  return std::min(parseFrame(all->second, {.frames = std::numeric_limits<int>::max()}), symbol.frames);
}

void SceneMaker::addClip(int symbol, int frame, const Context& outer, Scene& scene) {
  const std::vector<Layer>& layers = draft_.symbols[symbol].layers;
  const auto pages = draft_.pageLists.find(symbol);
  // One live touch area on this frame makes the areas alone touchable; without any, the pictures
  // are.
  const bool hasArea = std::any_of(layers.begin(), layers.end(), [&](const Layer& layer) {
    return layer.kind == Layer::Kind::Area && !layer.inert && layer.isOn(frame);
  });
  for (std::size_t index = 0; index < layers.size(); ++index) {
    const Layer& layer = layers[index];
    if (!layer.isOn(frame)) continue;
    Context context = outer;
    context.pose = {outer.pose.matrix * layer.poseAt(frame).matrix,
                    outer.pose.alpha * layer.poseAt(frame).alpha};
    context.inert = outer.inert || layer.inert;
    // A page list decides afresh for its own symbol, by the layer's index; other symbols keep what
    // they were handed.
    if (pages != draft_.pageLists.end()) context.inPage = index < pages->second.layers;
    if (layer.window) {
      // The window takes the outer pose and not the layer's, so it stays put while the layer moves
      // behind it.
      const Rect window = outer.pose.matrix.apply(*layer.window);
      context.window = window.intersection(outer.window.value_or(window));
    }
    if (layer.kind != Layer::Kind::Clip) {
      const bool counts = layer.kind == (hasArea ? Layer::Kind::Area : Layer::Kind::Picture);
      scene.push_back({layer, context.pose, context.window, outer.path, counts && !context.inert});
      continue;
    }
    if (!layer.name.empty()) context.path += "." + layer.name;
    const auto hides = [&](const std::string& name) { return means(name, context.path); };
    // A hidden clip is left out with all it holds, and names that could only mean clips inside it
    // stay unused.
    if (std::none_of(staging_.hidden.begin(), staging_.hidden.end(), hides)) {
      addClip(layer.content, frameOf(layer, context), context, scene);
    }
  }
}

}  // namespace brellik::pack
