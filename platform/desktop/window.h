#pragma once

#include <chrono>
#include <filesystem>

#include "platform/desktop/screen.h"
#include "platform/platform.h"

namespace brellik {

/// The game's window: it feeds a platform with input and ticks, and shows its stage whenever that changes.
class Window {
 public:
  /// Throws std::runtime_error when no window can be opened. The icon is a PNG, and may be missing.
  Window(Platform& platform, const std::filesystem::path& icon);

  /// Shows the stage, waits for input or the next tick, and hands over what came. False once it is closed.
  bool turn();

 private:
  using Clock = std::chrono::steady_clock;

  void openScreen();
  void draw();
  void waitForEventOrTick() const;
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  Point onStage(int x, int y) const;

  Platform& platform_;
  SdlPointer<SDL_Window> window_;
  std::unique_ptr<Screen> screen_;
  SdlPointer<SDL_Cursor> hand_;
  DrawList shown_;
  bool damaged_ = true;  ///< The window no longer holds `shown_`.
  bool pointerMoved_ = false;
  bool active_ = true;
  bool open_ = true;
  Clock::time_point nextTick_;
};

}  // namespace brellik
