#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <utility>

#include "platform/headless/headless_platform.h"

namespace brellik {

/// Builds a small package by hand, innermost clips first.
struct Sketch {
  Package package{.name = "sketch"};

  static Layer area(Rect box) {
    return {.kind = Layer::Kind::Area, .frames = {{1, 99}}, .poses = {{}}, .box = box};
  }

  /// A clip that runs at one frame a tick.
  Layer clip(std::string name, std::vector<Layer> layers = {}, int frames = 1, FrameRange on = {1, 99}) {
    package.symbols.push_back({.frames = frames, .rate = kTicksPerSecond, .layers = std::move(layers)});
    return {.kind = Layer::Kind::Clip,
            .content = static_cast<int>(package.symbols.size()) - 1,
            .frames = {on},
            .poses = {{}},
            .name = std::move(name)};
  }
};

/// A stage to put a sketch on, and a log of what happened there.
class OnStage : public testing::Test, public Sketch, public HeadlessPlatform {
 protected:
  Clip& show(std::vector<Layer> layers, int frames = 1) {
    clip("", std::move(layers), frames);
    return platform().stage().root().addChild(std::make_shared<const Package>(package));
  }

  Script note(const std::string& word) {
    return [this, word] { log += (log.empty() ? "" : " ") + word; };
  }

  PointerHandler noteEvent(const std::string& word) {
    return [this, word](const PointerEvent& event) { note(word + ":" + event.target.name())(); };
  }

  /// What was noted since the last call.
  std::string noted() { return std::exchange(log, {}); }

  std::string log;
};

}  // namespace brellik
