/*
 * Runs the desktop window in turns: draw what changed, sleep until an event or the next tick, pass
 * on the queued events, then run the ticks that are due. Mouse events reach the platform in stage
 * coordinates, whatever the window's size. Flags link one turn to the next: events mark lost
 * pixels or a moved pointer, and the following draw repaints or chooses the cursor. The GPU screen
 * is tried first, with the software one as fallback.
 */
#include "platform/desktop/window.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/painter/png.h"

namespace brellik {
namespace {

constexpr std::chrono::nanoseconds kTick =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / kTicksPerSecond;
/// After a longer stall, such as the machine's sleep, the game goes on from where it was.
constexpr std::chrono::milliseconds kLongestCatchUp{250};

void setIcon(SDL_Window& window, Bitmap icon) {
  if (icon.pixels.empty()) return;
  // The surface borrows the bitmap's pixels, so `icon` has to outlive it.
  const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.row(0), icon.width, icon.height, 32, icon.stride(), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace

Window::Window(Platform& platform, const std::filesystem::path& icon)
    : platform_(platform),
      window_(SDL_CreateWindow("Room Brellik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(kStageWidth), static_cast<int>(kStageHeight),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  setIcon(*window_, readPng(icon));
  openScreen();
  // Created hidden, the window appears only once it has its icon and a screen.
  SDL_ShowWindow(window_.get());
  nextTick_ = Clock::now() + kTick;
}

void Window::openScreen() {
  // The old screen lets go of the window before another is opened on it.
  screen_.reset();
  screen_ = openGpuScreen(*window_);
  if (!screen_) screen_ = openSoftwareScreen(*window_);
  damaged_ = true;
}

bool Window::turn() {
  draw();
  waitForEventOrTick();
  for (SDL_Event event; open_ && SDL_PollEvent(&event) != 0;) handle(event);

  const Clock::time_point now = Clock::now();
  // After a stall of 10 seconds the next tick is moved to 250 ms ago; at 60 ticks a second 16
  // ticks then run instead of about 600.
  nextTick_ = std::max(nextTick_, now - kLongestCatchUp);
  // Steps by a fixed amount rather than from `now`, so that late wake-ups do not slow the game
  // down.
  for (; open_ && nextTick_ <= now; nextTick_ += kTick) platform_.tick();
  return open_;
}

void Window::draw() {
  // Leaves before any flag is cleared, so whatever changes while minimized is still drawn later.
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
  bool changed = false;
  // takeChange stands first so that it is called even when the window is damaged; the short
  // circuit would otherwise skip it.
  if (platform_.takeChange() || damaged_) {
    DrawList list = platform_.drawList();
    changed = damaged_ || list != shown_;
    if (changed) {
      shown_ = std::move(list);
      screen_->show(shown_, std::exchange(damaged_, false));
    }
  }
  // A changed picture counts too, since it can bring another clip under a pointer at rest.
  if (std::exchange(pointerMoved_, false) || changed) {
    SDL_Cursor* const cursor = platform_.stage().showsHandCursor() ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
  }
}

void Window::waitForEventOrTick() const {
  // With no real display SDL would poll a thousand times a second for events that never come.
  if (!Sdl::hasRealDisplay()) {
    std::this_thread::sleep_until(nextTick_);
    return;
  }
  // Rounded up, for 0.4 ms cut down to 0 would make the turns spin without sleeping until the
  // tick.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextTick_ - Clock::now());
  // Given a null event, SDL leaves the one it found in the queue, where turn polls it.
  if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      platform_.pointerMove(onStage(event.motion.x, event.motion.y));
      pointerMoved_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        platform_.pointerDown(onStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        platform_.pointerUp(onStage(event.button.x, event.button.y));
      break;
    case SDL_KEYDOWN:
      // A key held down sends repeats; only its first press counts.
      if (event.key.repeat == 0 &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        platform_.backKey();
      }
      break;
    case SDL_WINDOWEVENT:
      handle(event.window);
      break;
    // The renderer's textures are lost with the device, so the screen is built anew.
    case SDL_RENDER_DEVICE_RESET:
      openScreen();
      break;
    case SDL_QUIT:
      open_ = false;
      break;
    default:
      break;
  }
}

void Window::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      damaged_ = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      platform_.pointerMove({-1, -1});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // `active_` starts out true, so the first focus calls nothing, and repeated focus events
      // never activate or deactivate twice in a row.
      if (!std::exchange(active_, true)) platform_.activate();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      platform_.pointerCancel();
      if (std::exchange(active_, false)) platform_.deactivate();
      break;
    default:
      break;
  }
}

// Divides by the window's size, not the surface's, since SDL gives the mouse position in window
// units even at high DPI. In a window twice as wide as the stage, x = 200 becomes 100.
Point Window::onStage(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<float>(x) * kStageWidth / static_cast<float>(width),
          static_cast<float>(y) * kStageHeight / static_cast<float>(height)};
}

}  // namespace brellik
