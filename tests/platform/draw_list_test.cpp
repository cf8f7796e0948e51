/*
 * Checks that a draw list carries the combined fade of nested clips and leaves out what is hidden.
 */
#include "platform/display/draw_list.h"

#include "tests/platform/sketch.h"

namespace brellik {
namespace {

using DrawListOf = OnStage;

TEST_F(DrawListOf, AClipsFadeReachesEveryPictureItHoldsAndHidingItDrawsNothing) {
  package.pictures.push_back({.id = 1, .width = 10, .height = 10});
  const Layer picture{
      .kind = Layer::Kind::Picture, .frames = {{1, 99}}, .poses = {{}}, .box = {0, 0, 10, 10}};
  Clip& root = show({picture, clip("button", {picture, clip("inner", {picture})})});
  Clip& button = root.at("button");
  // Takes a new list on each call, so a change to a clip shows in the next reading.
  const auto alphas = [this] {
    std::vector<float> seen;
    for (const Sprite& sprite : drawListOf(platform().stage().root())) seen.push_back(sprite.alpha);
    return seen;
  };
  EXPECT_THAT(alphas(), testing::ElementsAre(1.F, 1.F, 1.F));
  button.setAlpha(0.4F);
  // The inner clip's own alpha is still 1; its picture fades because the button's 0.4 is
  // multiplied in.
  EXPECT_THAT(alphas(), testing::ElementsAre(1.F, 0.4F, 0.4F));
  button.setVisible(false);
  EXPECT_THAT(alphas(), testing::ElementsAre(1.F));
}

}  // namespace
}  // namespace brellik
