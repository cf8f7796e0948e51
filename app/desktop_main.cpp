#include "app/command_line.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/window.h"
#include "platform/disk/file_storage.h"
#include "platform/disk/folder_files.h"

namespace brellik {
namespace {

constexpr std::string_view kAbout =
    "Room Brellik: find the way out of each locked room. Play with the mouse or a finger;\n"
    "Escape is the back key.";

void play(const Options& options) {
  const Sdl sdl;
  FileStorage storage(options.data);
  SdlAudio audio;
  FolderFiles files(options.levels);
  DesktopSystem system(options.levels);
  Platform platform({storage, audio, files, system}, options.settings);

  // The first package comes before the window, so that a game that cannot start never flashes one.
  const std::unique_ptr<Game> game = startGame(platform, options.level);
  while (!game->started()) platform.tick();
  game->throwIfFailed();

  Window window(platform, options.levels / "icon.png");
  while (window.turn()) game->throwIfFailed();
}

}  // namespace
}  // namespace brellik

int main(int argc, char** argv) {
  return brellik::runProgram({"brellik", brellik::kAbout, {}, brellik::play}, {argv, argv + argc});
}
