/*
 * Checks the package file format and the loader that reads it. A small package is encoded and must
 * decode to equal contents, while damaged bytes or inconsistent contents must raise an error. The
 * loader tests put such files in a folder, let time pass and compare the recorded outcomes.
 */
#include "platform/package/package_file.h"
#include "platform/services/loader.h"
#include "tests/platform/sketch.h"
#include "tests/platform/temp_folder.h"

namespace brellik {
namespace {

// Builds two symbols: number 0 is the door with five frames, and number 1, the last, is the root
// that holds it. The faults further down rely on these numbers.
Package smallPackage() {
  Sketch sketch;
  // A touch area that rests, slides and rests again, as most motion does.
  Layer sliding = Sketch::area({1, 2, 3, 4});
  const Pose slid{.matrix = {1, 0, 0, 1, 10.5F, 0}};
  sliding.poses = {{}, {}, {.matrix = {1, 0, 0, 1, 4, 0}, .alpha = 0.5F}, slid, slid};
  Layer door = sketch.clip("door", {sliding}, 5);
  door.window = Rect{5, 6, 7, 8};
  sketch.clip("", {door}, 2);
  sketch.package.symbols.back().labels = {{"end", 2}};
  sketch.package.sounds["music"] = {1, 2, 3};
  return sketch.package;
}

TEST(PackageFile, ComesBackWholeOrNotAtAll) {
  const Bytes file = encodePackage(smallPackage());
  EXPECT_EQ(decodePackage(file).symbols, smallPackage().symbols);
  EXPECT_EQ(decodePackage(file).sounds, smallPackage().sounds);
  // Flips one bit of each byte in turn, and also cuts the file off before that byte, down to
  // nothing at all. Neither may decode.
  for (std::size_t at = 0; at < file.size(); ++at) {
    Bytes changed = file;
    changed[at] ^= 0x10;
    EXPECT_THROW(decodePackage(changed), PackageError) << at;
    EXPECT_THROW(decodePackage(std::span(file).first(at)), PackageError) << at;
  }
}

TEST(PackageFile, AGoodChecksumDoesNotExcuseBadContents) {
  // Encoding does not object to these, so the file is well formed and the decoder must check the
  // contents itself. The limits are tight: the label is on frame 3 of 2, and the export names
  // symbol 2 where the numbers end at 1.
  const std::vector<std::pair<const char*, void (*)(Package&)>> faults{
      {"no root", [](Package& p) { p.symbols.clear(); }},
      {"a clip inside itself", [](Package& p) { p.symbols[1].layers[0].content = 1; }},
      {"a missing picture", [](Package& p) { p.symbols[0].layers[0].kind = Layer::Kind::Picture; }},
      {"a missing font", [](Package& p) { p.symbols[0].layers[0].kind = Layer::Kind::Text; }},
      {"too few poses", [](Package& p) { p.symbols[0].layers[0].poses.resize(2); }},
      {"a label past the end", [](Package& p) { p.symbols[1].labels[0].frame = 3; }},
      {"no frames", [](Package& p) { p.symbols[0].frames = 0; }},
      {"a missing export", [](Package& p) { p.exports["tweenMc"] = 2; }},
  };
  for (const auto& [fault, spoil] : faults) {
    // Each fault starts from a new package, so that one cannot hide another.
    Package package = smallPackage();
    spoil(package);
    EXPECT_THROW(decodePackage(encodePackage(package)), PackageError) << fault;
  }
}

// Members are destroyed from last to first, so the loader goes before the platform it was given,
// and the platform before the folder it reads from.
class Loading : public testing::Test {
 protected:
  Loading() {
    folder.write("good.pack", encodePackage(smallPackage()));
    folder.write("bad.pack", std::string("BRELLIK1 and not much else"));
  }

  void load(
      const std::string& file, const Loader::Complete& use = [](const auto&) {}) {
    // Completion is noted only after the given function returns. If that throws, as with the
    // export "lacking", the list has the error alone.
    const auto complete = [this, use](const std::shared_ptr<const Package>& package) {
      use(package);
      outcomes.emplace_back("complete");
    };
    loader.emplace(run.platform(), file, complete,
                   [this](const std::string& problem) { outcomes.push_back(problem); });
  }

  TempFolder folder;
  HeadlessPlatform run{{.levels = folder.path()}};
  std::optional<Loader> loader;
  std::vector<std::string> outcomes;
};

TEST_F(Loading, EndsOnceInCompletionOrInAnErrorThatNamesTheFile) {
  for (const char* file : {"good.pack", "bad.pack", "none.pack"}) {
    load(file);
    run.wait(100);
  }
  load("good.pack", [&](const auto& package) { run.platform().stage().root().addChild(package, "lacking"); });
  run.wait(100);
  using testing::HasSubstr;
  EXPECT_THAT(outcomes, testing::ElementsAre("complete", HasSubstr("bad.pack"), HasSubstr("none.pack"),
                                             HasSubstr("lacking")));
}

TEST_F(Loading, DestroyingTheLoaderCancelsTheLoadOrEndsThePackagesSounds) {
  load("good.pack");
  // No time has passed since the load began, so neither callback may run any more.
  loader.reset();
  run.wait(100);
  EXPECT_THAT(outcomes, testing::IsEmpty());

  load("good.pack", [&](const auto& package) { run.audio().play(*package, "music", {.loops = true}); });
  run.wait(100);
  EXPECT_THAT(run.audio().playing(), testing::SizeIs(1));
  loader.reset();
  EXPECT_THAT(run.audio().playing(), testing::IsEmpty());
}

TEST_F(Loading, ACallbackMayDestroyItsLoader) {
  load("good.pack", [&](const auto& package) {
    // This runs inside the loader's own callback. The package must still be usable afterwards, and
    // the callback must still be able to note its completion.
    loader.reset();
    EXPECT_EQ(package->name, "sketch");
  });
  run.wait(100);
  EXPECT_THAT(outcomes, testing::ElementsAre("complete"));
}

}  // namespace
}  // namespace brellik
