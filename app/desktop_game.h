#pragma once

#include "app/command_line.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/window.h"
#include "platform/disk/file_storage.h"
#include "platform/disk/folder_files.h"

namespace brellik {

/// The game in its window.
class DesktopGame {
 public:
  /// Throws std::runtime_error with one line when there is no display or the game cannot start.
  explicit DesktopGame(const Options& options);

  Platform& platform() { return platform_; }
  Game& game() { return *game_; }
  /// As Window::turn.
  bool turn();

 private:
  Sdl sdl_;
  FileStorage storage_;
  SdlAudio audio_;
  FolderFiles files_;
  DesktopSystem system_;
  Platform platform_;
  std::unique_ptr<Game> game_;  ///< Before the window, so that a game that cannot start never flashes one.
  Window window_;
};

}  // namespace brellik
