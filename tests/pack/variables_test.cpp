/*
 * Checks the expressions in drawings, first as plain text through substitute and a Scope, then
 * through whole builds. The builds show how repeats set and nest their counters, and how values
 * reach an element through uses, defaults and gradients.
 */
#include "tests/pack/artwork.h"
#include "tools/pack/expression.h"

namespace brellik::pack {
namespace {

using Variables = Artwork;

TEST(Expressions, Calculate) {
  Scope scope;
  scope.set("w", "120");
  scope.set("leg-width", "7");
  scope.set("wood", "#a33");
  // A hyphen before a digit subtracts, but before a letter it belongs to the name, as in
  // leg-width. The remainder of -1 % 4 is 3, not -1, and pick counts from 1. Halving #a33 takes aa
  // to 55 and 33 to 1a. The fallback {oops} is not evaluated, because w is set.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"M{-w / 2} {1 + 2 * (3 - .5)}", "M-60 6"},
      {"{w-20} {leg-width} {-1 % 4}", "100 7 3"},
      {"{sin(180)} {cos(60)} {floor(-.5)} {abs(-2)} {min(3, 1, 2)} {max(w, 4)}", "0 0.5 -1 2 1 120"},
      {"{pick(2, moon, wood-dark)} {pick(1, w-1, 0)} {pick(2, #123, wood)}", "wood-dark 119 #a33"},
      {"{dark(wood, .5)} {light(black, 1)} {mix(#f00, blue, .2)}", "#551a1a #ffffff #cc0033"},
      {"var(--w) var(--w, {oops}) var(--h, {w / 2}) {var(--h, 3) * 2}", "120 120 60 6"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(substitute(text, scope), result);
  // The number depends on the argument's value, here 120 - 119 = 1, so the same drawing gives the
  // same result again.
  EXPECT_EQ(substitute("{rand(1)}", scope), substitute("{rand(w - 119)}", scope));
  EXPECT_NE(substitute("{rand(1)}", scope), substitute("{rand(2)}", scope));
  for (const char* bad : {"{h}", "var(--h)", "{1 / 0}", "{pick(3, a, b)}", "{dark(wod, 1)}", "{w", "{1 2}"}) {
    EXPECT_THROW(substitute(bad, scope), Mistake) << bad;
  }
}

TEST_F(Variables, RepeatsCountNestAndLeaveOut) {
  const Symbol& root = build(R"(
      <g data-repeat="3" data-columns="2" data-as="k">
        <g data-each="a,0 b,5" data-if="{k - 2}" data-name="{v1}{k}{n}_{v2}"/>
        <g data-name="cell{col}{row}"/>
      </g>
      <use href="#absent" data-optional="" data-name="absent"/>)");
  std::string names;
  for (const Layer& layer : root.layers) names += layer.name + " ";
  // At k = 2 the condition is 0 and leaves the inner group out, while -1 at k = 1 counts as true.
  // Two columns put the third copy at column 0, row 1. Naming the outer counter k keeps it apart
  // from the inner n.
  EXPECT_EQ(names, "a11_0 b12_5 cell00 cell10 a31_0 b32_5 cell01 ");
}

TEST_F(Variables, ReachGradientsThroughUsesAndTheNearestDefinitionWins) {
  write("shared/props.svg", R"svg(
      <linearGradient id="stops"><stop stop-color="var(--c)"/></linearGradient>
      <linearGradient id="dye" href="#stops"/>
      <rect id="cloth" data-defaults="c: #00f; w: 10; h: {w * 2}" width="{w}" height="{h}" fill="url(#dye)"/>
      <rect id="own" width="9" height="9" fill="#f00"/>)svg");
  write("art/props.svg", R"(<rect id="own" width="9" height="9" fill="#fff"/>)");
  const Symbol& steps = symbolOf(build(R"(
      <g data-name="a" data-steps="">
        <use href="#cloth"/>
        <g style="--w: 40"><use href="#cloth" style="--c: #0f0; --w: {w / 2}"/></g>
        <use href="#own"/>
      </g>)")
                                     .layers.at(0));
  ASSERT_EQ(steps.frames, 3);
  EXPECT_EQ(colourOf(steps.layers.at(0)), "#00f");
  EXPECT_EQ(colourOf(steps.layers.at(1)), "#0f0");
  // The new w is worked out from the surrounding one, 40 / 2 = 20, and the default h then follows
  // it: 20 * 2 = 40.
  EXPECT_THAT(steps.layers.at(1).solid, isBox(0, 0, 20, 40));
  // The room's definition of an id goes before the shared one, without a complaint about the
  // double.
  EXPECT_EQ(colourOf(steps.layers.at(2)), "#fff");
}

}  // namespace
}  // namespace brellik::pack
