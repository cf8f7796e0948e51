/*
 * Plays effects at a fixed volume and keeps one looping music channel, which stops and restarts
 * from its last position as mute and pause change.
 */
#include "room_engine/room_sound.h"

namespace brellik {
namespace {

constexpr float kEffectVolume = 0.4F;

}  // namespace

void RoomSound::playsound(std::string_view id) { audio_.play(package_, id, {.volume = kEffectVolume}); }

void RoomSound::startMusic(float volume) {
  musicVolume_ = volume;
  playMusic();
}

void RoomSound::toggleMute() {
  pausesound_ = !pausesound_;
  playMusic();
}

void RoomSound::pause() {
  paused_ = true;
  stopMusic();
  audio_.stopAll();
}

void RoomSound::resume() {
  paused_ = false;
  playMusic();
}

void RoomSound::stopMusic() {
  lastPosition_ = audio_.positionMs(bgchannel_).value_or(lastPosition_);
  audio_.stop(bgchannel_);
}

void RoomSound::playMusic() {
  // Stopping first prevents a second copy and saves the position: music stopped at 12000 ms starts
  // again there. Mute and pause are separate flags, so resuming a muted room stays silent.
  stopMusic();
  if (silenced()) return;
  bgchannel_ =
      audio_.play(package_, "bgSound", {.volume = musicVolume_, .startMs = lastPosition_, .loops = true});
}

}  // namespace brellik
