/*
 * Checks the decoding of sounds by comparing samples. A voice is played through once for
 * reference, and a looping one must then give the same samples around the seam; damaged sounds
 * must come to an end.
 */
#include "platform/desktop/voice.h"

#include <gmock/gmock.h>

#include "platform/disk/folder_files.h"
#include "platform/package/package_file.h"

namespace brellik {
namespace {

Bytes soundOf(const char* name) {
  return decodePackage(readFile(BRELLIK_LEVELS_DIR "/Room-Brellik-10.pack").value_or(Bytes()))
      .sounds.at(name);
}

std::vector<float> listen(Voice& voice, int ms) {
  std::vector<float> samples(static_cast<std::size_t>(ms) * Voice::kSampleRate / 1000);
  // The samples start at zero because the voice adds to what is there.
  voice.addTo(samples);
  return samples;
}

auto soundsLike(const std::vector<float>& samples) {
  return testing::Pointwise(testing::FloatNear(1e-3F), samples);
}

TEST(Voice, MusicStartsAnywhereAndLoopsFromItsBeginningWithoutAGap) {
  const Bytes music = soundOf("bgSound");
  Voice once(music, {});
  // The 200 seconds must outlast the music, as the end is taken from the position where the voice
  // stopped.
  const std::vector<float> whole = listen(once, 200'000);
  ASSERT_TRUE(once.ended());
  const auto end = whole.begin() + std::lround(once.positionMs() * Voice::kSampleRate / 1000);
  constexpr int kTenth = Voice::kSampleRate / 10;

  // Starting 100 ms before the end puts the seam exactly between the two stretches compared below.
  Voice looping(music, {.startMs = once.positionMs() - 100, .loops = true});
  EXPECT_THAT(listen(looping, 100), soundsLike({end - kTenth, end}));
  EXPECT_THAT(listen(looping, 100), soundsLike({whole.begin(), whole.begin() + kTenth}));
  EXPECT_DOUBLE_EQ(looping.positionMs(), 100);
  // Without this, the comparisons would also pass on pure silence.
  EXPECT_THAT(whole, testing::Contains(testing::Gt(0.1F)));
}

TEST(Voice, ADamagedSoundEndsEvenIfItLoops) {
  Bytes cutShort = soundOf("cub");
  cutShort.resize(500);
  for (const Bytes& damaged : {Bytes(), Bytes(5000, 0xFF), cutShort}) {
    // Looping and a start far past the end must not make the voice search forever for samples that
    // never come.
    Voice voice(damaged, {.startMs = 1e12, .loops = true});
    listen(voice, 1000);
    EXPECT_TRUE(voice.ended());
  }
}

}  // namespace
}  // namespace brellik
