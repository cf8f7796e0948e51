/*
 * Turns the text of data-keys into one pose for each frame of a timeline. Keys are read in order,
 * each starting from the values of the one before, so a key names only what changes. For each
 * frame the two keys round it are blended, and the result becomes a matrix about the pivot. The
 * blending relies on the keys being in rising order of frames, which the parsing enforces.
 */
#include "tools/pack/keys.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/pack/frames.h"
#include "tools/pack/transform.h"
#include "tools/pack/words.h"

namespace brellik::pack {
namespace {

// The order must match kNames and kAtRest, which are indexed by it; the last entry is the count.
enum Channel { X, Y, Rotate, Scale, ScaleX, ScaleY, SkewX, SkewY, Opacity, Channels };
constexpr std::array<std::string_view, Channels> kNames{"x",  "y",     "rotate", "scale",  "sx",
                                                        "sy", "skewx", "skewy",  "opacity"};
using Values = std::array<float, Channels>;
constexpr Values kAtRest{0, 0, 0, 1, 1, 1, 0, 0, 1};

using Ease = float (*)(float);

// Each ease takes 0 to 0 and 1 to 1. `back` overshoots on the way, to about 1.06 at 0.75, and
// `step` stays at 0 until the next key is reached.
Ease easeNamed(std::string_view name) {
  if (name == "smooth") return [](float t) { return t * t * (3 - 2 * t); };
  if (name == "linear") return [](float t) { return t; };
  if (name == "in") return [](float t) { return t * t; };
  if (name == "out") return [](float t) { return t * (2 - t); };
  if (name == "back") return [](float t) { return 1 + (t - 1) * (t - 1) * (2.7F * (t - 1) + 1.7F); };
  if (name == "step") return [](float t) { return std::floor(t); };
  throw Mistake("unknown ease " + inQuotes(name));
}

struct Key {
  // Zero lies before every frame, so the default key can stand before the first one and still let
  // it be at frame 1.
  int frame = 0;
  Values values = kAtRest;
  Ease ease = nullptr;  ///< Of the motion towards this key.
};

Key parseKey(std::string_view text, const Key& before, const Symbol& timeline) {
  const auto [frame, settings] = cut(text, ':');
  // With `1:x=10;5:y=20`, x is still 10 at frame 5. The ease is not carried over: it is `smooth`
  // unless the key names another.
  Key key{parseFrame(frame, timeline), before.values, easeNamed("smooth")};
  if (key.frame <= before.frame) throw Mistake("the key " + inQuotes(text) + " is not after the one before");
  for (const std::string& setting : split(settings, kBlanksAndCommas)) {
    const auto [name, value] = cut(setting, '=');
    const auto* channel = std::find(kNames.begin(), kNames.end(), name);
    if (name == "ease") {
      key.ease = easeNamed(value);
    } else if (channel != kNames.end()) {
      key.values[channel - kNames.begin()] = number(value);
    } else {
      throw Mistake("unknown key value " + inQuotes(name));
    }
  }
  return key;
}

// `keys` must not be empty. Frames before the first key take its values, and frames after the last
// key keep those of the last.
Values valuesAt(int frame, const std::vector<Key>& keys) {
  const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.frame > frame; });
  if (next == keys.begin()) return next->values;
  const Key& before = *std::prev(next);
  if (next == keys.end() || before.frame == frame) return before.values;
  // Between keys at frames 1 and 5, frame 2 is a quarter of the way, which `smooth` turns into
  // about 0.156. An x going from 0 to 100 is then at 15.6.
  const float share =
      next->ease(static_cast<float>(frame - before.frame) / static_cast<float>(next->frame - before.frame));
  Values values{};
  for (int channel = 0; channel < Channels; ++channel) {
    values[channel] = std::lerp(before.values[channel], next->values[channel], share);
  }
  return values;
}

}  // namespace

Motion parseKeys(std::string_view text, Point pivot, const Symbol& timeline) {
  std::vector<Key> keys;
  for (const std::string& part : split(text, ";")) {
    keys.push_back(parseKey(part, keys.empty() ? Key{} : keys.back(), timeline));
  }
  if (keys.empty()) throw Mistake("data-keys holds no key");

  Motion motion;
  for (int frame = 1; frame <= timeline.frames; ++frame) {
    const Values v = valuesAt(frame, keys);
    const Point scale{v[Scale] * v[ScaleX], v[Scale] * v[ScaleY]};
    // Works from right to left: the pivot goes to the origin, then come scale, skew and rotation,
    // and last the way back together with x and y. In another order the element would turn or grow
    // about some other point.
    const Matrix matrix = Matrix::translation(v[X] + pivot.x, v[Y] + pivot.y) * Matrix::rotation(v[Rotate]) *
                          skewing(v[SkewX], v[SkewY]) * Matrix::scaling(scale.x, scale.y) *
                          Matrix::translation(-pivot.x, -pivot.y);
    // An ease that overshoots can carry the opacity outside 0 to 1.
    motion.poses.push_back({matrix, std::clamp(v[Opacity], 0.0F, 1.0F)});
    // Absolute, so that a mirrored scale of -2 counts as 2.
    motion.largestScale = {std::max(motion.largestScale.x, std::abs(scale.x)),
                           std::max(motion.largestScale.y, std::abs(scale.y))};
  }
  return motion;
}

}  // namespace brellik::pack
