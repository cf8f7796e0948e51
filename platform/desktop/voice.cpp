/*
 * Decodes an MP3 in memory on demand with mpg123. The decoder pulls its input through two reader
 * callbacks, while addTo pulls samples out of it, scales them by the volume and adds them to the
 * caller's buffer. The end of the sound, a failed seek or a decoding error sets a flag that stops
 * further reading, but a looping sound seeks back to its start instead.
 */
#include "platform/desktop/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace brellik {
namespace {

/// A frame borrows bits from those before it, at a low bit rate from many; without them it is silent.
constexpr long kLeadInFrames = 16;

}  // namespace

mpg123_ssize_t Voice::Reader::read(void* self, void* target, std::size_t count) {
  Reader& reader = *static_cast<Reader*>(self);
  const auto rest = std::span(reader.bytes).subspan(reader.offset);
  const auto taken = static_cast<mpg123_ssize_t>(std::min(count, rest.size()));
  std::copy_n(rest.begin(), taken, static_cast<std::uint8_t*>(target));
  reader.offset += taken;
  // Once the bytes are used up this is 0, which mpg123 takes for the end of the file.
  return taken;
}

off_t Voice::Reader::seek(void* self, off_t offset, int whence) {
  Reader& reader = *static_cast<Reader*>(self);
  if (whence == SEEK_CUR) offset += reader.offset;
  if (whence == SEEK_END) offset += std::ssize(reader.bytes);
  // The very end is a valid place to seek to; beyond it the offset stays as it was.
  if (offset < 0 || offset > std::ssize(reader.bytes)) return -1;
  return reader.offset = offset;
}

Voice::Voice(const Bytes& mp3, Audio::Playback playback)
    : reader_{mp3}, decoder_(mpg123_new(nullptr, nullptr), mpg123_delete), playback_(playback) {
  mpg123_handle* const decoder = decoder_.get();
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
  mpg123_param(decoder, MPG123_PREFRAMES, kLeadInFrames, 0);
  // Clearing the accepted formats leaves the one below as the sole choice, so the output can be
  // added to the mix unconverted.
  mpg123_format_none(decoder);
  mpg123_format(decoder, kSampleRate, MPG123_MONO, MPG123_ENC_FLOAT_32);
  mpg123_replace_reader_handle(decoder, Reader::read, Reader::seek, nullptr);
  const off_t length = mpg123_open_handle(decoder, &reader_) == MPG123_OK ? mpg123_length(decoder) : 0;

  // 1500 ms is sample 66150. In a looping sound of 44100 samples that wraps to 22050; without
  // looping the voice has ended before it begins, as it has when opening failed and the length is
  // 0.
  off_t start = std::llround(std::fmax(0, playback.startMs) * kSampleRate / 1000);
  if (playback.loops && length > 0) start %= length;
  ended_ = start >= length;
  if (!ended_ && start > 0) seek(start);
}

void Voice::seek(off_t sample) {
  position_ = sample;
  ended_ = mpg123_seek(decoder_.get(), sample, SEEK_SET) < 0;
}

void Voice::addTo(std::span<float> mix) {
  std::array<float, 1024> samples{};
  while (!mix.empty() && !ended_) {
    std::size_t bytes = 0;
    const int status = mpg123_read(decoder_.get(), samples.data(),
                                   std::min(mix.size(), samples.size()) * sizeof(float), &bytes);
    const std::size_t count = bytes / sizeof(float);
    for (std::size_t i = 0; i < count; ++i) mix[i] += samples[i] * playback_.volume;
    mix = mix.subspan(count);
    position_ += static_cast<off_t>(count);

    // A round without a single sample ends the voice, since seeking back would then go on forever.
    // A new-format status is no error: the loop just reads again.
    if (status == MPG123_DONE && playback_.loops && position_ > 0) {
      seek(0);
    } else if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
      ended_ = true;
    }
  }
}

}  // namespace brellik
