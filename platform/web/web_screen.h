#pragma once

#include <emscripten/val.h>

#include <utility>

#include "platform/display/sprite.h"

namespace brellik {

/// Hands draw lists to the canvas of site/screen.js.
class WebScreen {
 public:
  explicit WebScreen(emscripten::val screen) : screen_(std::move(screen)) {}

  /// Does nothing when the list is on show already, or while an earlier one waits for its pictures.
  void show(DrawList list);

 private:
  emscripten::val screen_;
  DrawList shown_;
};

}  // namespace brellik
