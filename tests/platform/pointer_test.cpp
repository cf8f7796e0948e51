/*
 * Checks which clip takes a press and which events follow from it. The scenes are nested clips
 * with rectangular touch areas; the tests send pointer input through the platform or ask hitTest
 * directly. Later children lie in front, so the order in show matters.
 */
#include "platform/display/hit_test.h"
#include "platform/headless/inspect.h"
#include "tests/platform/sketch.h"

namespace brellik {
namespace {

class Pointing : public OnStage {
 protected:
  /// A socket with a key in the middle of it.
  Layer socket() {
    return clip("socket", {area({0, 0, 100, 100}), clip("", {clip("key", {area({30, 30, 40, 40})})})});
  }

  // Empty text means no hit, but would also be the answer for a clip without a name.
  std::string hitAt(Point point) {
    const Clip* hit = hitTest(platform().stage().root(), point);
    return hit != nullptr ? hit->name() : "";
  }
};

TEST_F(Pointing, EventsBubbleFromTheInnermostClipEvenInButtonMode) {
  Clip& root = show({socket()});
  root.at("socket").arm(Pointer::Press, "press", noteEvent("socket"));
  // Arming again under the same key changes nothing: the first handler stays.
  root.at("socket").arm(Pointer::Press, "press", noteEvent("armed twice"));
  root.at("socket.key").on(Pointer::Press, "press", noteEvent("key"));
  root.on(Pointer::Press, "press", noteEvent("root"));
  tap({50, 50});
  // A note gives the handler's own label and then the clip that was hit, which stays the key all
  // the way up.
  EXPECT_EQ(noted(), "key:key socket:key root:key");
  EXPECT_TRUE(platform().stage().showsHandCursor());
  tap({200, 50});
  EXPECT_EQ(noted(), "");
  EXPECT_FALSE(platform().stage().showsHandCursor());
}

TEST_F(Pointing, ATapIsAPressAndAReleaseOnTheSameClip) {
  Clip& root = show({socket()});
  root.on(Pointer::Tap, "log", noteEvent("tap"));
  root.on(Pointer::Over, "log", noteEvent("over"));
  root.on(Pointer::Out, "log", noteEvent("out"));
  platform().pointerDown({50, 50});
  platform().pointerUp({5, 5});
  // The press lands on the key and the release on the socket beside it, so there is no tap.
  EXPECT_EQ(noted(), "over:key out:key over:socket");
  platform().pointerDown({5, 5});
  platform().pointerCancel();
  platform().pointerUp({5, 5});
  EXPECT_EQ(noted(), "");
  platform().pointerDown({5, 5});
  platform().pointerUp({90, 90});
  // The points are far apart, but both lie on the socket outside the key, and that is enough.
  EXPECT_EQ(noted(), "tap:socket");
}

TEST_F(Pointing, APressPassesThroughWhatIsHiddenLockedInertOrCutAway) {
  Layer steam = clip("steam", {area(kStageRect)});
  steam.inert = true;
  Layer blind = clip("blind", {area(kStageRect)});
  blind.window = Rect{0, 0, 800, 10};
  // From back to front: wall, socket, steam, blind. Steam covers the stage but is inert, and blind
  // takes presses only in its window, the top 10 units.
  Clip& root = show({clip("wall", {area(kStageRect)}), socket(), steam, blind});
  EXPECT_EQ(hitAt({50, 5}), "blind");
  EXPECT_EQ(hitAt({50, 50}), "key");
  root.at("socket").pointer.children = false;
  // Without its children the socket takes the press itself; once disabled, it lets the press
  // through to the wall.
  EXPECT_EQ(hitAt({50, 50}), "socket");
  root.at("socket").pointer.enabled = false;
  EXPECT_EQ(hitAt({50, 50}), "wall");
  root.at("wall").setVisible(false);
  EXPECT_EQ(hitAt({50, 50}), "");
}

TEST_F(Pointing, ATurnedClipTakesPressesOnlyOnItself) {
  Clip& hand = show({clip("hand", {area({0, -5, 100, 10})})}).at("hand");
  hand.setPosition({200, 200});
  hand.setRotation(45);
  EXPECT_EQ(hitAt({260, 260}), "hand");
  EXPECT_TRUE(touchBox(hand).contains({260, 210}));
  // The point is inside the upright box around the turned hand, but some 35 units off its axis,
  // and the hand reaches only 5 to either side.
  EXPECT_EQ(hitAt({260, 210}), "");
}

TEST_F(Pointing, TheListOfClipsFindsAPointForEachThatCanBeReached) {
  Clip& root =
      show({clip("buried", {area({10, 10, 9, 9})}), socket(), clip("sliver", {area({200, 0, 100, 100})}),
            clip("lid", {clip("top", {area({200, 0, 98, 100})})}), clip("hidden", {clip("inner")})});
  root.at("hidden").setVisible(false);
  std::vector<std::string> reached;
  for (const ClipOnShow& listed : clipsOnShow(root)) {
    reached.push_back(listed.path + ">" + (listed.at ? hitAt(*listed.at) : "null"));
  }
  // The socket covers buried completely, so that gets no point. The key hides the socket's middle,
  // so its point must be found elsewhere, and sliver has only the strip from 298 to 300. The lid
  // has no area of its own and is reached through top. Hidden clips are not listed.
  EXPECT_THAT(reached, testing::ElementsAre("buried>null", "socket>socket", "socket.key>key", "sliver>sliver",
                                            "lid>top", "lid.top>top"));
  EXPECT_EQ(pressPoint(root.at("socket.key")), (Point{50, 50}));
}

}  // namespace
}  // namespace brellik
