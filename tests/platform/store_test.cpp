/*
 * Checks that stores survive bad content, failed writes and restarts. A change stays in memory
 * until the tick that ends its step, so the tests change a store, tick, and then look at the
 * storage or open the store again from a second platform. MemoryStorage limits how many writes
 * succeed, while FileStorage on a temporary folder shows what happens to real files.
 */
#include "platform/disk/file_storage.h"
#include "tests/platform/sketch.h"
#include "tests/platform/temp_folder.h"

namespace brellik {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

std::optional<int> savedNumber(Storage& storage, const std::string& store) {
  // A platform of its own makes the number come from the storage, not from a store that is still
  // open elsewhere.
  return HeadlessPlatform({.storage = &storage}).platform().openStore(store).number("n", 0, 9);
}

TEST(Stores, AllChangesOfAStepAreOneWriteAndNoChangeIsNone) {
  MemoryStorage storage;
  HeadlessPlatform run({.storage = &storage});
  Store& store = run.platform().openStore("room");
  store.setFlag("door", true);
  store.setNumber("n", 3);
  run.tick();
  // The first step is already written, so setting 3 again must not lead to a second write.
  store.setNumber("n", 3);
  run.wait(100);
  EXPECT_EQ(storage.writesDone, 1);
  EXPECT_EQ(storage.entries["room"], R"({"door":true,"n":3})");
}

TEST(Stores, AWrongValueReadsAsAbsentAndTheRestIsKept) {
  MemoryStorage storage;
  storage.entries["room"] = R"({"big":1e30,"good":4,"half":1.5,"list":[true,"x",7],"text":"4"})";
  HeadlessPlatform run({.storage = &storage});
  Store& store = run.platform().openStore("room");
  // For number(), 1e30 is too big for an int, 1.5 is not whole and "4" is text. None of the values
  // is true or false, so flag() finds nothing either.
  for (const char* key : {"big", "half", "list", "text", "missing"}) {
    EXPECT_EQ(store.number(key, 0, 9), std::nullopt) << key;
    EXPECT_EQ(store.flag(key), std::nullopt) << key;
  }
  // The upper bound is inclusive: 4 is absent for 0 to 3 but present for 0 to 4.
  EXPECT_EQ(store.number("good", 0, 3), std::nullopt);
  EXPECT_EQ(store.number("good", 0, 4), 4);
  // The unusable "x" keeps its place as an empty entry, so 7 stays third.
  EXPECT_EQ(store.list("list"), (Store::List{true, std::monostate(), 7}));
  // This change rewrites the whole entry, which must carry along even the values that could not be
  // read as numbers.
  store.setFlag("new", true);
  run.tick();
  EXPECT_THAT(storage.entries["room"], testing::HasSubstr(R"("text":"4")"));
}

TEST(Stores, DamagedFilesAreSetAsideAndNeverOverwritten) {
  const TempFolder folder;
  FileStorage storage(folder.path());
  // The last text nests 100,000 brackets, deep enough to exhaust the stack of a parser that
  // recurses for each one.
  const std::vector<std::string> damaged{R"({"n": 3)", "", "[1]", "\xff\xfe", std::string(100'000, '[')};
  for (const std::string& text : damaged) {
    folder.write("room.json", text);
    HeadlessPlatform run({.storage = &storage});
    Store& store = run.platform().openStore("room");
    EXPECT_TRUE(store.empty());
    store.setNumber("n", 1);
    run.tick();
    EXPECT_THAT(run.system().reports, SizeIs(1));
    EXPECT_EQ(savedNumber(storage, "room"), 1);
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(folder.read("room.damaged-" + std::to_string(i + 1) + ".json"), damaged[i]);
  }
}

TEST(Stores, ADamagedFileThatCannotBeMovedIsLeftAlone) {
  MemoryStorage storage;
  storage.entries["room"] = "{oops";
  storage.writesLeft = 0;
  HeadlessPlatform run({.storage = &storage});
  run.platform().openStore("room").setNumber("n", 1);
  // Writing works again from here, but the damaged entry was never set aside, so the tick must
  // still not replace it.
  storage.writesLeft.reset();
  run.tick();
  EXPECT_EQ(storage.entries["room"], "{oops");
}

TEST(Stores, AFailedWriteKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
  const TempFolder folder;
  const std::filesystem::path data = folder.path() / "not/yet/there";
  FileStorage storage(data);
  HeadlessPlatform run({.storage = &storage});
  const auto save = [&](const char* store, int number) {
    run.platform().openStore(store).setNumber("n", number);
    run.tick();
  };
  // This save also creates the missing folders, without which the links below could not be made.
  save("room", 1);
  for (const int number : {2, 3}) {
    // Writes to /dev/full fail for lack of space. The second pass also needs the failed save to
    // have removed its link, since create_symlink throws if the name is taken.
    std::filesystem::create_symlink("/dev/full", data / "room.tmp");
    save("room", number);
  }
  EXPECT_THAT(run.system().reports, SizeIs(1));
  EXPECT_EQ(savedNumber(storage, "room"), 1);
  // No link is in the way now, so saving another store also brings the pending 3 of the first one
  // to disk.
  save("shell", 7);
  EXPECT_EQ(savedNumber(storage, "room"), 3);
}

TEST(Stores, TwoStoresChangedInOneStepAgreeWhereverTheWritingStops) {
  // The count is how many writes succeed before the storage fails. With 0 both numbers stay 1;
  // with 1 both must already read 2, so a single write has to carry both changes.
  for (int writes = 0; writes <= 3; ++writes) {
    SCOPED_TRACE(writes);
    MemoryStorage storage;
    storage.entries = {{"room", R"({"n":1})"}, {"shell", R"({"n":1})"}};
    storage.writesLeft = writes;
    HeadlessPlatform run({.storage = &storage});
    run.platform().openStore("room").setNumber("n", 2);
    run.platform().openStore("shell").setNumber("n", 2);
    run.tick();

    // A restart on a disk that is still full, then on one that is not.
    for (const std::optional<int> room : {std::optional(0), std::optional<int>()}) {
      // Zero means that the numbers must come out right without a write; no value lifts the limit,
      // so that the recovery can finish and leave just the two stores.
      storage.writesLeft = room;
      EXPECT_EQ(savedNumber(storage, "room"), writes == 0 ? 1 : 2);
      EXPECT_EQ(savedNumber(storage, "shell"), writes == 0 ? 1 : 2);
    }
    EXPECT_THAT(storage.entries, SizeIs(2));
  }
}

TEST(Stores, AJournalCannotWriteOutsideTheDataFolder) {
  MemoryStorage storage;
  storage.entries["journal"] = R"({"../outside": {"n": 1}})";
  HeadlessPlatform run({.storage = &storage});
  run.tick();
  // The journal itself may still be there, so it is taken out before the check that nothing else
  // was written.
  storage.entries.erase("journal");
  EXPECT_THAT(storage.entries, IsEmpty());
}

}  // namespace
}  // namespace brellik
