#pragma once

#include <string_view>

#include "platform/device.h"

namespace brellik {

/// A room's effects and its music, of which at most one copy plays.
class RoomSound {
 public:
  RoomSound(Audio& audio, const Package& package) : audio_(audio), package_(package) {}

  /// Effects overlap freely and ignore mute.
  void playsound(std::string_view id);

  void startMusic(float volume);
  void toggleMute();
  /// Stops every sound of the application, the shell's too.
  void pause();
  void resume();
  /// Whether the mute button shows the music as off.
  bool silenced() const { return pausesound_ || paused_; }

 private:
  void stopMusic();
  void playMusic();

  Audio& audio_;
  const Package& package_;
  Audio::Channel bgchannel_ = 0;
  float musicVolume_ = 1;
  double lastPosition_ = 0;
  bool pausesound_ = false;  ///< Muted.
  bool paused_ = false;
};

}  // namespace brellik
