/*
 * Carries out what the game asks of the desktop through SDL and the standard library. Sharing
 * means copying the text to the clipboard, and a failure there or in opening an address becomes a
 * line on stderr, not an exception.
 */
#include "platform/desktop/desktop_system.h"

#include <iostream>
#include <random>

#include "platform/desktop/sdl.h"
#include "platform/disk/folder_files.h"
#include "platform/services/calendar.h"

namespace brellik {

// SDL starts the browser directly, with the address as one argument: no shell ever sees it.
void DesktopSystem::openWebAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) report("cannot open " + address + ": " + SDL_GetError());
}

void DesktopSystem::openOwnPage(const std::string& name) { openWebAddress(fileUrl(levels_ / name)); }

void DesktopSystem::share(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    report(std::string("cannot copy to the clipboard: ") + SDL_GetError());
}

void DesktopSystem::report(const std::string& problem) { std::cerr << "brellik: " << problem << '\n'; }

// Only queues the event; the game keeps running until the event loop reads it.
void DesktopSystem::quit() {
  SDL_Event event{.type = SDL_QUIT};
  SDL_PushEvent(&event);
}

int DesktopSystem::dayOfMonth() { return localDayOfMonth(); }

std::uint32_t DesktopSystem::randomSeed() { return std::random_device()(); }

}  // namespace brellik
