/*
 * Sends a draw list to JavaScript sprite by sprite and then presents it, unless it is unchanged or
 * the screen is busy. The registrations tell embind how to convert the parts of a sprite:
 * rectangles and matrices become arrays, a glow an object with named fields.
 */
#include "platform/web/web_screen.h"

#include <emscripten/bind.h>

#include "platform/web/web_device.h"

namespace brellik {
namespace {

using emscripten::val;

template <typename Value>
val orNull(const std::optional<Value>& value) {
  return value ? val(*value) : val::null();
}

EMSCRIPTEN_BINDINGS(screen) {
  // JavaScript sees these by position, so the order of the elements is part of the agreement with
  // it.
  emscripten::value_array<Rect>("Rect")
      .element(&Rect::x)
      .element(&Rect::y)
      .element(&Rect::width)
      .element(&Rect::height);
  emscripten::value_array<Matrix>("Matrix")
      .element(&Matrix::a)
      .element(&Matrix::b)
      .element(&Matrix::c)
      .element(&Matrix::d)
      .element(&Matrix::tx)
      .element(&Matrix::ty);
  emscripten::value_object<Glow>("Glow")
      .field("colour", &Glow::colour)
      .field("blur", &Glow::blur)
      .field("strength", &Glow::strength);
}

}  // namespace

void WebScreen::show(DrawList list) {
  if (list == shown_ || screen_["busy"].as<bool>()) return;
  for (const Sprite& sprite : list) {
    // JavaScript's numbers are too short for the id.
    screen_.call<void>("add", std::to_string(sprite.pictureId), viewOf(sprite.picture->webp), sprite.source,
                       sprite.matrix, sprite.alpha, orNull(sprite.window), orNull(sprite.glow));
  }
  screen_.call<void>("present");
  // Set only after sending, so a list turned away by a busy screen still counts as new when it is
  // passed again.
  shown_ = std::move(list);
}

}  // namespace brellik
