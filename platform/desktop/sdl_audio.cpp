/*
 * Sums the playing voices into one mono float stream, which SDL pulls from its own thread. Game
 * calls add, look up or drop voices under a mutex that the mixing callback takes too, so no voice
 * is freed while it is being mixed. The callback also drops voices that have ended, which is how a
 * finished channel comes to have no position.
 */
#include "platform/desktop/sdl_audio.h"

#include <algorithm>
#include <utility>

namespace brellik {

SdlAudio::SdlAudio() {
  SDL_AudioSpec format{};
  format.freq = Voice::kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = 1;
  format.samples = 1024;
  format.userdata = this;
  // SDL counts in bytes: 1024 mono samples arrive as 4096 bytes and become a span of 1024 floats.
  format.callback = [](void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
  };
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  // SDL opens a device paused; the callback runs only from here on.
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  // Ends the callbacks before the mutex and the voices they use are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::mix(std::span<float> samples) {
  std::fill(samples.begin(), samples.end(), 0.F);
  const std::lock_guard lock(mutex_);
  for (const Playing& playing : playing_) playing.voice->addTo(samples);
  std::erase_if(playing_, [](const Playing& playing) { return playing.voice->ended(); });
  // Voices can add up past full scale: 0.8 + 0.7 = 1.5 is cut to 1.
  for (float& sample : samples) sample = std::clamp(sample, -1.F, 1.F);
}

void SdlAudio::release(const Package& package) {
  const std::lock_guard lock(mutex_);
  // The voices go first, since they read the package's bytes in place.
  std::erase_if(playing_, [&](const Playing& playing) { return playing.package == &package; });
  prepared_.erase(&package);
}

Audio::Channel SdlAudio::play(const Package& package, std::string_view sound, Playback playback) {
  const auto found = package.sounds.find(sound);
  if (device_ == 0 || !prepared_.contains(&package) || found == package.sounds.end()) return 0;
  auto voice = std::make_unique<Voice>(found->second, playback);
  const std::lock_guard lock(mutex_);
  // Incremented before use, so the first channel is 1 and 0 stays free for silence.
  playing_.push_back({++lastChannel_, &package, std::move(voice)});
  return lastChannel_;
}

std::optional<double> SdlAudio::positionMs(Channel channel) {
  if (channel == 0) return 0;
  const std::lock_guard lock(mutex_);
  for (const Playing& playing : playing_) {
    if (playing.channel == channel) return playing.voice->positionMs();
  }
  return std::nullopt;
}

void SdlAudio::stop(Channel channel) {
  const std::lock_guard lock(mutex_);
  std::erase_if(playing_, [&](const Playing& playing) { return playing.channel == channel; });
}

void SdlAudio::stopAll() {
  const std::lock_guard lock(mutex_);
  playing_.clear();
}

}  // namespace brellik
