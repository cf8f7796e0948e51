#pragma once

#include <mpg123.h>

#include <memory>
#include <span>

#include "platform/device.h"

namespace brellik {

/// One playing of an MP3, decoded as it goes: it starts at once, from anywhere, and takes next to no memory.
class Voice {
 public:
  static constexpr int kSampleRate = 44100;

  /// The bytes must outlive the voice. A damaged sound ends where it can be read no further.
  Voice(const Bytes& mp3, Audio::Playback playback);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  /// Adds its next mono samples to `mix`.
  void addTo(std::span<float> mix);
  bool ended() const { return ended_; }
  double positionMs() const { return 1000.0 * static_cast<double>(position_) / kSampleRate; }

 private:
  /// What the decoder takes for a file.
  struct Reader {
    const Bytes& bytes;
    off_t offset = 0;

    static mpg123_ssize_t read(void* self, void* target, std::size_t count);
    static off_t seek(void* self, off_t offset, int whence);
  };

  void seek(off_t sample);

  Reader reader_;
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder_;
  Audio::Playback playback_;
  off_t position_ = 0;  ///< In samples.
  bool ended_ = false;
};

}  // namespace brellik
