#pragma once

#include <filesystem>
#include <vector>

#include "platform/disk/folder_files.h"
#include "platform/headless/memory_storage.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_system.h"
#include "platform/platform.h"

namespace brellik {

/// What a run without a window finds round it.
struct Surroundings {
  std::filesystem::path levels = ".";  ///< The level folder.
  Storage* storage = nullptr;          ///< Null for an empty one of the run's own.
  int dayOfMonth = 1;
  std::uint32_t seed = 1;
};

/// A platform with no window and no sound, on a clock that moves only when it is told to.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(const Surroundings& surroundings = {}, Settings settings = Settings("{}"));

  /// Presses, moves, the back key and the life cycle go straight to this.
  Platform& platform() { return platform_; }
  RecordingAudio& audio() { return audio_; }
  RecordingSystem& system() { return system_; }

  /// One of the taps so far, and how many ticks had passed before it.
  struct Tap {
    std::int64_t tick;
    Point position;
  };

  /// A press and a release, with no time in between.
  void tap(Point position);
  /// What a browser must do to play the same game.
  const std::vector<Tap>& taps() const { return taps_; }
  std::int64_t ticks() const { return ticks_; }
  /// Lets time pass tick by tick, until the game quits. What is short of a tick counts towards the next.
  void wait(int ms);
  void tick();

 private:
  MemoryStorage ownStorage_;
  RecordingAudio audio_;
  FolderFiles files_;
  RecordingSystem system_;
  Platform platform_;
  std::int64_t owedMilliticks_ = 0;
  std::int64_t ticks_ = 0;
  std::vector<Tap> taps_;
};

}  // namespace brellik
