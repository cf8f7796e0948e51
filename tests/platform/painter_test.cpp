/*
 * Paints draw lists into a canvas in memory and reads single pixels back. The pictures are plain
 * or striped squares encoded without loss, so expected colours can be worked out exactly. A
 * painter keeps its canvas between calls, and the last test compares such repainting with a
 * painter that starts afresh.
 */
#include "platform/painter/painter.h"

#include <gmock/gmock.h>
#include <webp/encode.h>

#include <random>

namespace brellik {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr int kSide = 40;

/// A square whose even columns have one colour and whose odd columns have another.
Picture stripes(std::uint32_t even, std::uint32_t odd) {
  std::vector<std::uint8_t> rgb;
  // The side is even, so the parity of the running index is also the parity of the column.
  for (int i = 0; i < kSide * kSide; ++i) {
    for (const int shift : {16, 8, 0}) rgb.push_back((i % 2 == 0 ? even : odd) >> shift);
  }
  std::uint8_t* webp = nullptr;
  const std::size_t size = WebPEncodeLosslessRGB(rgb.data(), kSide, kSide, kSide * 3, &webp);
  // The id is made of both colours, so pictures of different colours have different ids.
  Picture picture{std::uint64_t{even} << 32 | odd, kSide, kSide, Bytes(webp, webp + size)};
  // Bytes has copied the data by now; the encoder's buffer must be released with the library's own
  // function.
  WebPFree(webp);
  return picture;
}

// The sprite only points at the picture, which must live as long as the sprite is used.
Sprite spriteOf(const Picture& picture, const Matrix& matrix) {
  return {&picture, picture.id, {0, 0, kSide, kSide}, matrix};
}

class Painting : public testing::Test {
 protected:
  // Drops the top byte, so that colours compare as plain red, green and blue.
  std::uint32_t colourAt(int x, int y) const { return painter.canvas().row(y)[x] & 0xFFFFFF; }

  const Picture red = stripes(kRed, kRed);
  const Picture striped = stripes(kRed, kBlue);
  Painter painter;
};

TEST_F(Painting, SpritesAreShrunkFadedCutAndStretchedToTheScreen) {
  DrawList list{spriteOf(striped, Matrix::scaling(0.25F, 0.5F)), spriteOf(red, Matrix::translation(100, 0)),
                spriteOf(red, Matrix::translation(200, 0))};
  list[1].alpha = 0.5;
  list[2].window = Rect{200, 0, 10, 480};
  painter.paint(list, 800, 480);
  // Four columns shrink into one pixel, two red and two blue, which gives half of each. The square
  // now ends at 10 by 20.
  EXPECT_EQ(colourAt(9, 19), 0x800080);
  EXPECT_EQ(colourAt(10, 19), 0);
  EXPECT_NEAR(colourAt(120, 20) >> 16, 128, 1);
  EXPECT_EQ(colourAt(209, 20), kRed);
  EXPECT_EQ(colourAt(210, 20), 0);
  painter.paint(list, 1600, 480);
  // Only the width doubles, so the window ends at 210 * 2 = 420 while the square still ends at 40
  // down.
  EXPECT_EQ(colourAt(419, 39), kRed);
  EXPECT_EQ(colourAt(419, 40), 0);
}

TEST_F(Painting, AGlowFadesOutwardsInItsOwnColour) {
  Sprite glow = spriteOf(red, Matrix::translation(100, 100) * Matrix::scaling(0.5F, 0.5F));
  glow.glow = Glow{.colour = kBlue, .blur = 20};
  painter.paint({glow}, 800, 480);
  // The square covers 100 to 120. A sprite with a glow paints the glow alone, since even the
  // middle is blue and not the picture's red.
  EXPECT_EQ(colourAt(110, 110), kBlue);
  // Both pixels are the third one out from their edge.
  EXPECT_EQ(colourAt(97, 110), colourAt(122, 110));
  EXPECT_GT(colourAt(122, 110), colourAt(126, 110));
  EXPECT_GT(colourAt(126, 110), 0);
  EXPECT_EQ(colourAt(131, 110), 0);
}

TEST_F(Painting, ADamagedOrFlattenedPictureIsSkipped) {
  Picture cutShort = striped;
  cutShort.webp.resize(cutShort.webp.size() / 2);
  Picture tooBig = red;
  tooBig.id = 1;
  tooBig.width = 1'000'000;
  // The third matrix has determinant 0 and flattens the picture to a line. The last sprite must
  // still appear, so a skipped one does not end the list.
  painter.paint({spriteOf(cutShort, {}), spriteOf(tooBig, {}), spriteOf(red, {1, 1, 1, 1, 0, 0}),
                 spriteOf(red, Matrix::translation(100, 0))},
                800, 480);
  EXPECT_EQ(colourAt(5, 5), 0);
  EXPECT_EQ(colourAt(105, 5), kRed);
}

TEST_F(Painting, RepaintingWhatChangedGivesTheSamePictureAsPaintingAfresh) {
  // The fixed seed gives the same sequence of changes on each run.
  std::mt19937 random(1);
  const auto upTo = [&](unsigned most) { return static_cast<float>(random() % (4 * most)) / 4; };
  DrawList list;
  for (int step = 0; step < 60; ++step) {
    const auto any = [&] { return list.begin() + static_cast<int>(random() % list.size()); };
    // Places stay below 150 and the squares are 40 wide, so many overlap and their order matters.
    list.push_back(spriteOf(step % 2 == 0 ? red : striped, Matrix::translation(upTo(150), upTo(150))));
    if (step % 5 == 0) list.back().glow = Glow{};
    std::iter_swap(any(), any());
    if (step % 2 == 0) list.erase(any());
    painter.paint(list, 800, 480);
    Painter fresh;
    fresh.paint(list, 800, 480);
    // Compared as a truth value, so a failure prints the step and not the pixels.
    ASSERT_TRUE(painter.canvas().pixels == fresh.canvas().pixels) << step;
  }
  // Painting returns the area that changed, which is empty for the same list.
  EXPECT_TRUE(painter.paint(list, 800, 480).empty());
  list.push_back(spriteOf(red, Matrix::translation(300, 300)));
  EXPECT_EQ(painter.paint(list, 800, 480), (Rect{300, 300, kSide, kSide}));
}

}  // namespace
}  // namespace brellik
