/*
 * Hands runProgram a function that builds the desktop game and takes turns until one returns
 * false; no options are added.
 */
#include "app/desktop_game.h"

int main(int argc, char** argv) {
  constexpr std::string_view kAbout =
      "Room Brellik: find the way out of each locked room. Play with the mouse or a finger;\n"
      "Escape is the back key.";
  const auto play = [](const brellik::Options& options) {
    brellik::DesktopGame game(options);
    while (game.turn()) {
    }
  };
  return brellik::runProgram({"brellik", kAbout, {}, play}, {argv, argv + argc});
}
