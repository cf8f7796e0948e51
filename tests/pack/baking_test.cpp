/*
 * Builds small SVG rooms and checks what gets baked from them: which pictures come out, their
 * extent and colour, and how seldom one is rendered again. A test writes art, calls build and then
 * reads the layers or package_. The fixture's cache lives on between the builds of one test, so
 * its miss count adds up.
 */
#include <sstream>

#include "tests/pack/artwork.h"
#include "tools/pack/preview.h"

namespace brellik::pack {
namespace {

using Baking = Artwork;

TEST_F(Baking, PicturesKeepThePaintAndClippingOfGroupsThatAreGone) {
  const Symbol& root = build(R"svg(
      <defs><rect id="pane" width="30" height="100"/></defs>
      <clipPath id="cut"><use href="#pane" x="10"/></clipPath>
      <g fill="#0f0" clip-path="url(#cut)" transform="translate(200 0)">
        <rect data-name="a" transform="translate(20 0) scale(2)" width="50" height="10"/>
      </g>)svg");
  const Layer& picture = symbolOf(root.layers.at(0)).layers.at(0);
  EXPECT_EQ(colourOf(picture), "#0f0");
  // In the group's units the clip leaves x 10 to 40 and the rect starts at 20, so 20 units show.
  // The rect's scale of 2 stays on its layer, which makes that 10 wide in the picture's own units.
  EXPECT_THAT(picture.solid, isBox(0, 0, 10, 10));
}

TEST_F(Baking, CanvasesFollowThePaintUpToTheStageOrTheLargestSize) {
  const Symbol& root = build(R"svg(
      <filter id="smear" x="-1" y="-1" width="30" height="3">
        <feOffset dx="70"/><feBlend in2="SourceGraphic"/></filter>
      <rect x="-500" y="-500" width="900" height="2000" transform="scale(1.5)"/>
      <rect data-name="smeared" width="80" height="10" filter="url(#smear)"/>
      <rect data-name="long" width="5000" height="10"/>)svg");
  // Scaled by 1.5, the rect spans -750 to 600 across and -750 to 2250 down, and the stage cuts it
  // to 600 by 480.
  EXPECT_THAT(root.layers.at(0).box, isBox(0, 0, 600, 480));
  // The filter region is far wider than the paint, which ends where the copy shifted by 70 does:
  // 70 + 80 = 150.
  EXPECT_THAT(symbolOf(root.layers.at(1)).layers.at(0).solid, isBox(0, 0, 150, 10));
  const Layer& longOne = symbolOf(root.layers.at(2)).layers.at(0);
  EXPECT_NEAR(longOne.solid.width, 5000, 2);
  // Only the pixels are limited; the layer still covers about 5000 units.
  EXPECT_LE(package_.pictures.at(longOne.content).width, 4096);
}

TEST_F(Baking, CopiesAreBakedOnceAndOnlyChangesAgain) {
  const auto gridOf = [](const std::string& lit) {
    return R"svg(<filter id="soft"><feGaussianBlur stdDeviation="1"/></filter>
        <g filter="url(#soft)"><g data-repeat="49" transform="translate({40 + n * 9} 50)">
          <circle r="4"/><g data-name="a{n}" data-steps=""><circle r="2"/><circle r="3" fill=")svg" +
           lit + R"("/></g></g></g>)";
  };
  constexpr int kEntriesOfAPicture = 2;  // Its bounds and its pixels.
  build(gridOf("red"));
  EXPECT_EQ(package_.symbols.size(), 2U);
  // Three circles differ (r 4, 2 and 3), however many of the 49 copies show them. Blue later
  // changes one circle and adds one picture's entries, 6 + 2 = 8.
  EXPECT_EQ(cache_.misses(), 3 * kEntriesOfAPicture);
  const Bytes first = encodePackage(package_);
  EXPECT_EQ(encodePackage(build()), first);
  EXPECT_EQ(cache_.misses(), 3 * kEntriesOfAPicture);
  build(gridOf("blue"));
  EXPECT_EQ(cache_.misses(), 4 * kEntriesOfAPicture);

  // Entries overwritten with 100 zero bytes must not find their way into the package.
  for (const Path& entry : filesUnder(root_ / "cache")) writeFile(entry, Bytes(100));
  build(gridOf("red"));
  EXPECT_EQ(encodePackage(package_), first);
}

TEST_F(Baking, ARoomsSoundReplacesTheSharedOne) {
  writeText("shared/sounds/knock.sox", "not a layer");
  writeText("art/sounds/knock.sox", "0 0.05 sine 880 0 0.001\n");
  build("");
  EXPECT_FALSE(package_.sounds.at("knock").empty());
  // A broken sound in the room is an error, with no falling back on the shared one.
  writeText("art/sounds/knock.sox", "nor is this");
  EXPECT_THROW(build(), ArtError);
}

TEST_F(Baking, APreviewPosesThePagesClipsAndIgnoresOtherPages) {
  write("shared/package.svg", R"(
      <defs><g id="lamp" data-steps=""><rect data-each="#f00 #0f0 #00f" width="20" height="20" fill="{v}"/></g></defs>
      <g data-name="room" data-pages="main*"><use href="#lamp" data-name="hud" x="40"/></g>)");
  write("art/main1.svg", R"(<use href="#nothing"/>)");
  write("art/main2.svg", R"(<use data-repeat="2" href="#lamp" data-name="a{n}" x="{col * 20}"/>)");
  write("art/main3.svg", "<g>");
  std::ostringstream warnings;
  // The page's clips go to their last frame, blue, but a2 is set to 2, green. The hud belongs to
  // the shared drawing and stays on its first, red. Nothing is called a3, so that entry only earns
  // a warning.
  const Preview preview{{"main2"}, {.frames = {{"all", "last"}, {"room.a2", "2"}, {"a3", "2"}}}};
  const Image image = drawPreview(preview, folders_, cache_, warnings);
  EXPECT_EQ(colourAt(image, 10, 10), "#00f");
  EXPECT_EQ(colourAt(image, 30, 10), "#0f0");
  EXPECT_EQ(colourAt(image, 50, 10), "#f00");
  EXPECT_THAT(warnings.str(), testing::AllOf(testing::HasSubstr("main3.svg:3"), testing::HasSubstr("a3")));
}

}  // namespace
}  // namespace brellik::pack
