/*
 * Plays sounds on paper: each started sound is a channel with a position that moves when the clock
 * is advanced. A package must be prepared before its sounds can start, and releasing it ends its
 * channels. Channel numbers grow, so the map's order is also the order of starting.
 */
#include "platform/headless/recording_audio.h"

#include <array>
#include <cmath>

namespace brellik {
namespace {

/// Counts the frames of an MP3 as the packages hold them: layer 3 at 44100 Hz, with no ID3 tag in front.
double lengthMs(const Bytes& mp3) {
  constexpr std::array<int, 16> kKilobits{0,   32,  40,  48,  56,  64,  80,  96,
                                          112, 128, 160, 192, 224, 256, 320, 0};
  constexpr int kSampleRate = 44100;
  constexpr int kSamplesPerFrame = 1152;
  int frames = 0;
  for (std::size_t at = 0; at + 2 < mp3.size() && mp3[at] == 0xFF; ++frames) {
    // The upper four bits choose the bit rate. An entry of 0 gives no frame size to step by, so
    // counting ends there.
    const int bytesPerSecond = kKilobits[mp3[at + 2] >> 4] * 1000 / 8;
    if (bytesPerSecond == 0) break;
    const int padding = (mp3[at + 2] >> 1) & 1;
    // At 128 kilobits a frame takes 16000 * 1152 / 44100 = 417 bytes, or 418 with padding.
    at += bytesPerSecond * kSamplesPerFrame / kSampleRate + padding;
  }
  return 1000.0 * frames * kSamplesPerFrame / kSampleRate;
}

}  // namespace

std::vector<RecordingAudio::Playing> RecordingAudio::playing(std::string_view sound) const {
  std::vector<Playing> found;
  for (const auto& [id, channel] : channels_) {
    if (sound.empty() || channel.sound == sound) found.push_back(channel);
  }
  return found;
}

void RecordingAudio::advance(double ms) {
  for (auto& [id, channel] : channels_) {
    channel.positionMs += ms;
    if (channel.playback.loops && channel.lengthMs > 0) {
      // A loop of 1000 ms at 950 goes to 50 after another 100 ms. The check on the length keeps
      // fmod from dividing by zero.
      channel.positionMs = std::fmod(channel.positionMs, channel.lengthMs);
    }
  }
  std::erase_if(channels_, [](const auto& entry) {
    return !entry.second.playback.loops && entry.second.positionMs >= entry.second.lengthMs;
  });
}

void RecordingAudio::release(const Package& package) {
  prepared_.erase(&package);
  std::erase_if(channels_, [&](const auto& entry) { return entry.second.package == &package; });
}

Audio::Channel RecordingAudio::play(const Package& package, std::string_view sound, Playback playback) {
  const auto found = package.sounds.find(sound);
  if (!prepared_.contains(&package) || found == package.sounds.end()) return 0;
  started.push_back(found->first);
  // Counting up before use makes the first channel 1, which leaves 0 to mean that nothing was
  // started.
  channels_.emplace(++lastChannel_,
                    Playing{&package, found->first, playback, playback.startMs, lengthMs(found->second)});
  return lastChannel_;
}

std::optional<double> RecordingAudio::positionMs(Channel channel) {
  if (channel == 0) return 0;
  const auto found = channels_.find(channel);
  return found != channels_.end() ? std::optional(found->second.positionMs) : std::nullopt;
}

}  // namespace brellik
