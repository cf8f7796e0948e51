#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/desktop/voice.h"

namespace brellik {

/// Mixes the game's sounds into the default audio device. With no device, every sound is silent.
class SdlAudio final : public Audio {
 public:
  SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  void prepare(const std::shared_ptr<const Package>& package) override { prepared_[package.get()] = package; }
  void release(const Package& package) override;
  Channel play(const Package& package, std::string_view sound, Playback playback) override;
  std::optional<double> positionMs(Channel channel) override;
  void stop(Channel channel) override;
  void stopAll() override;

 private:
  struct Playing {
    Channel channel;
    const Package* package;
    std::unique_ptr<Voice> voice;
  };

  /// Runs on the device's thread.
  void mix(std::span<float> samples);

  std::map<const Package*, std::shared_ptr<const Package>> prepared_;  ///< Keeps the voices' bytes alive.
  std::mutex mutex_;                                                   ///< Guards `playing_`.
  std::vector<Playing> playing_;
  Channel lastChannel_ = 0;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace brellik
