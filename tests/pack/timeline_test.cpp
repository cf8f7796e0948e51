/*
 * Checks how drawings become timelines: frames, labels, poses, pages, clip names and text fields.
 * A test builds a drawing, takes the root symbol and follows a layer's content to the symbol,
 * picture or font behind it. A layer's box or solid is in its own units, so the pose must be
 * applied before places can be compared.
 */
#include "tests/pack/artwork.h"

namespace brellik::pack {
namespace {

using testing::ElementsAre;
using Timelines = Artwork;

TEST_F(Timelines, KeysMoveAboutThePivotInsideTheTransform) {
  const Symbol& root = build(R"svg(
      <g data-name="door" data-frames="9" data-labels="open:6" data-rate="12" transform="translate(300 0)">
        <g data-on="2-" transform="translate(100 0)" opacity=".5">
          <rect data-on="1-open last" data-keys="2; open: x=40 scale=3 ease=linear; 8: opacity=.5"
                data-pivot="10 0" width="10" height="10"/>
        </g>
      </g>)svg");
  // The door's own transform stays on its layer, and places inside the door do not include the
  // 300.
  EXPECT_EQ(root.layers.at(0).poses, std::vector<Pose>{{Matrix::translation(300, 0)}});
  const Symbol& door = symbolOf(root.layers.at(0));
  EXPECT_EQ(door.rate, 12);
  EXPECT_FALSE(door.plays);
  const Layer& leaf = door.layers.at(0);
  // The rect asks for frames 1 to 6 and 9, and its group begins at 2, which leaves 2 to 6 and 9.
  EXPECT_THAT(leaf.frames, ElementsAre(FrameRange{2, 6}, FrameRange{9, 9}));
  EXPECT_THAT(leaf.poseAt(2).matrix.apply(leaf.solid), isBox(100, 0, 10, 10));
  // Frame 3 is a quarter of the way from key 2 to key 6, so x is 10 and the scale 1.5. Growing
  // about the pivot at 10 puts the left edge at 100 + 10 + 10 - 15 = 105.
  EXPECT_THAT(leaf.poseAt(3).matrix.apply(leaf.solid), isBox(105, 0, 15, 15));
  EXPECT_THAT(leaf.poseAt(9).matrix.apply(leaf.solid), isBox(120, 0, 30, 30));
  // Key 8 names only the opacity, so x and scale keep their values from the key before. The
  // group's .5 times the key's .5 gives 0.25.
  EXPECT_EQ(leaf.poseAt(9).alpha, 0.25F);
  // Sharp at its largest, with a clear pixel on each side.
  EXPECT_EQ(package_.pictures.at(leaf.content).width, 10 * 3 * 2 + 2);
}

TEST_F(Timelines, AUseAndItsElementAreOneClip) {
  const Symbol& root = build(R"svg(
      <defs><g id="key" data-name="lost" data-frames="4" transform="translate(5 0) scale(2)"/></defs>
      <use href="#key" x="100" data-name="mc" data-hit="0 0 40 40" data-window="0 0 50 60"/>)svg");
  ASSERT_EQ(root.layers.size(), 1U);
  const Layer& clip = root.layers[0];
  EXPECT_EQ(clip.name, "mc");
  EXPECT_THAT(clip.source, testing::EndsWith("package.svg:4"));
  // The use's x comes first and the element's transform inside it: 100 + 5 = 105, at scale 2.
  EXPECT_EQ(clip.poseAt(1).matrix, (Matrix{2, 0, 0, 2, 105, 0}));
  // The window and the hit area are in the units of the use, without the element's offset and
  // scale.
  EXPECT_THAT(clip.window, testing::Optional(isBox(100, 0, 50, 60)));
  EXPECT_EQ(symbolOf(clip).frames, 4);
  const Layer& area = symbolOf(clip).layers.at(0);
  // The hit area lies inside the scaled clip, so its own pose has to undo that scale and offset
  // for the product to be 40 units wide at 100.
  EXPECT_THAT((clip.poseAt(1).matrix * area.poseAt(1).matrix).apply(area.box), isBox(100, 0, 40, 40));
}

TEST_F(Timelines, PagesLieInNaturalOrderBehindTheTimelinesOwnChildren) {
  writeText("shared/package.svg", R"(<svg data-pages="_intro game main*">
      <rect data-name="back" data-on="main* zoom*" data-hit="" width="9" height="9"/></svg>)");
  write("art/main10.svg", R"(<g data-name="ten"/>)");
  write("art/main2.svg", R"(<g data-name="two"/><defs><g data-export="spark" data-frames="7"/></defs>)");
  write("shared/intro.svg", R"(<g data-frames="2"/>)");
  const Symbol& root = build().symbols.back();
  EXPECT_FALSE(root.plays);
  // The page _intro takes frame 1 but gets no label. The pattern main* puts main2 before main10,
  // by number and not by letter.
  EXPECT_THAT(root.labels, ElementsAre(Label{"game", 2}, Label{"main2", 3}, Label{"main10", 4}));
  std::string layers;
  for (const Layer& layer : root.layers) {
    layers +=
        layer.name + std::to_string(layer.frames.at(0).first) + std::to_string(layer.frames.at(0).last) + " ";
  }
  // Each entry is a name with its first and last frame. The page game has a frame but no layer,
  // and zoom* may match no page at all.
  EXPECT_EQ(layers, "11 two33 ten44 back34 ");
  EXPECT_TRUE(symbolOf(root.layers.at(0)).plays);
  // An exported clip is packed even though it is only defined and not placed anywhere.
  EXPECT_EQ(package_.symbols.at(package_.exports.at("spark")).frames, 7);
}

TEST_F(Timelines, InertThingsSplitAPictureOnlyInsideANamedClip) {
  const Symbol& root = build(R"(
      <g id="vase"><rect data-inert="" data-resolution=".5" width="50" height="9"/><rect width="9" height="9"/></g>
      <use href="#vase" data-name="vase"/>)");
  ASSERT_EQ(root.layers.size(), 2U);
  EXPECT_TRUE(root.layers[0].inert);
  // Outside a named clip the two rects share one picture at 2 pixels a unit, 50 * 2 = 100; the
  // lower resolution asked for by one of them does not apply.
  EXPECT_EQ(package_.pictures.at(root.layers[0].content).width, 100);
  const Symbol& vase = symbolOf(root.layers[1]);
  ASSERT_EQ(vase.layers.size(), 2U);
  EXPECT_TRUE(vase.layers[0].inert);
  // On its own the inert rect keeps its resolution: 50 * .5 = 25 pixels, and a clear one on each
  // side.
  EXPECT_EQ(package_.pictures.at(vase.layers[0].content).width, 27);
  EXPECT_FALSE(vase.layers[1].inert);
}

TEST_F(Timelines, TextFieldsInheritTheirFont) {
  const Symbol& root = build(R"(
      <g font-size="20" text-anchor="middle"><text data-name="t" data-field="300" x="4" y="9"> 2  coins </text></g>)");
  const Layer& field = symbolOf(root.layers.at(0)).layers.at(0);
  EXPECT_EQ(field.text, "2 coins");
  EXPECT_EQ(field.align, Layer::Align::Middle);
  EXPECT_THAT(field.box, isBox(4, 9, 300, 0));
  // The text has no H, yet the font holds one. Glyphs are indexed from Font::kFirst, not by
  // character code.
  const Glyph& letter = package_.fonts.at(field.content).glyphs.at('H' - Font::kFirst);
  EXPECT_NEAR(letter.box.y, -16, 2);
  // Glyphs are drawn at two pixels a unit.
  EXPECT_NEAR(letter.source.height, 2 * letter.box.height, 0.01);
}

}  // namespace
}  // namespace brellik::pack
