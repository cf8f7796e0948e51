/*
 * Checks three services by what a caller can observe: settings by the values they return, links by
 * what the headless system recorded, and the life cycle by the handlers it calls as time passes.
 */
#include "tests/platform/sketch.h"

namespace brellik {
namespace {

TEST(Settings, AFileChangesOnlyKnownSettingsToValuesOfTheirType) {
  Settings settings(R"({"url": "a", "other": "b", "adverts": false})");
  // The text may start with a comment line, and a setting it doesn't mention keeps its default.
  settings.apply("// Mine.\n{\"url\": \"c\", \"adverts\": true}");
  EXPECT_EQ(settings.text("url"), "c");
  EXPECT_EQ(settings.text("other"), "b");
  EXPECT_TRUE(settings.flag("adverts"));
  for (const char* bad :
       {"", "[]", R"({"url": )", R"({"ulr": "c"})", R"({"url": true})", R"({"adverts": 1})"}) {
    EXPECT_THROW(settings.apply(bad), SettingsError) << bad;
  }
}

TEST(Links, OnlyWebAddressesAndTheGamesOwnPagesAreOpened) {
  HeadlessPlatform run({.levels = "/my games/#1"});
  const std::vector<std::string> refused{"",
                                         "file:///etc/passwd",
                                         "javascript:alert(1)",
                                         "--new-window",
                                         "https://example.org/ --kiosk",
                                         "https://example.org/\n",
                                         "pages/../../secret"};
  // Each refused address leaves one report, so equal counts show that none was dropped in silence.
  for (const std::string& address : refused) run.platform().openLink(address);
  EXPECT_EQ(run.system().reports.size(), refused.size());
  run.platform().openLink("https://example.org/?a=1&b=2");
  // The # in the folder's name must become %23, or the rest of the path would be read as a
  // fragment.
  run.platform().openLink("pages/help/room-7");
  EXPECT_THAT(run.system().links, testing::ElementsAre("https://example.org/?a=1&b=2",
                                                       "file:///my%20games/%231/pages/help/room-7.html"));
}

using LifeCycleEvents = OnStage;

TEST_F(LifeCycleEvents, AQuietPlayerIsIdleOnceAndPresentAtTheNextInput) {
  LifeCycle& lifeCycle = platform().lifeCycle();
  lifeCycle.onUserIdle = note("idle");
  lifeCycle.onUserPresent = note("present");
  lifeCycle.setIdleThreshold(2);
  wait(1900);
  tap({1, 1});
  wait(1900);
  EXPECT_EQ(noted(), "");
  // The tap at 1900 ms restarted the count, so 3800 ms passed without two quiet seconds. These
  // 9000 ms exceed the threshold four times over, yet idle is noted once.
  wait(9000);
  tap({1, 1});
  EXPECT_EQ(noted(), "idle present");
}

}  // namespace
}  // namespace brellik
