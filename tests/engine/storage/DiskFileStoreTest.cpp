/*
 * Exercises the disk store against a real temporary folder, looking at the files themselves as
 * well as at what the store returns. The fixture tests go through reads, atomic writes, folder
 * creation, renaming and keeping damaged copies aside. The remaining tests deal with temporary
 * files: how their names are recognised, and which of them the store deletes when it is
 * constructed. Those parts depend on each other, because the process id read from a name decides
 * whether a leftover still has a living owner.
 */
#include "engine/storage/DiskFileStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "TempFolder.h"

namespace sup {
namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;

// Collects bare entry names rather than paths. Directory iteration has no fixed order, so a set
// lets a test compare the whole content of a folder at once, including entries that should not be
// there.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

class DiskFileStoreTest : public ::testing::Test {
protected:
    // Declared before the store because members are built in order: the store needs the path of an
    // existing folder, and on teardown it goes first.
    TempFolder folder;
    DiskFileStore store{folder.path()};
};

TEST_F(DiskFileStoreTest, ReadTellsMissingFromUnreadable) {
    const TextRead missing = store.ReadText("none");
    EXPECT_TRUE(missing.missing());
    EXPECT_EQ(missing.text, "");
    EXPECT_EQ(missing.error, "");

    // A folder in place of a file exists but has no text to read, so the read must fail with an
    // error instead of counting as missing.
    fs::create_directory(folder / "dir");
    const TextRead unreadable = store.ReadText("dir");
    EXPECT_TRUE(unreadable.unreadable());
    EXPECT_NE(unreadable.error.find(folder / "dir"), std::string::npos) << unreadable.error;

    folder.Write("empty", "");
    const TextRead empty = store.ReadText("empty");
    EXPECT_TRUE(empty.ok());
    EXPECT_EQ(empty.text, "");
}

TEST_F(DiskFileStoreTest, RelativePathsLiveInTheDataFolder) {
    ASSERT_TRUE(store.WriteTextAtomic("a.txt", "hello"));
    EXPECT_EQ(folder.Read("a.txt"), "hello");
    EXPECT_EQ(store.ReadText(folder / "a.txt").text, "hello");
    EXPECT_TRUE(store.Exists("a.txt"));
    EXPECT_TRUE(store.Exists(folder / "a.txt"));
    EXPECT_FALSE(store.Exists("b.txt"));
}

TEST_F(DiskFileStoreTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    const std::string big(100000, 'x');
    ASSERT_TRUE(store.WriteTextAtomic("save", big));
    // The second text is far shorter than the first, so any remainder of the old 100000 bytes
    // would show. The explicit length 3 keeps the zero byte, which a plain C string would end at.
    ASSERT_TRUE(store.WriteTextAtomic("save", std::string("a\0b", 3)));
    EXPECT_EQ(store.ReadText("save").text, std::string("a\0b", 3));
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"save"}));
}

TEST_F(DiskFileStoreTest, WriteIntoASubfolder) {
    ASSERT_TRUE(store.CreateDirectories("cache/pictures"));
    ASSERT_TRUE(store.WriteTextAtomic("cache/pictures/p1", "png"));
    EXPECT_EQ(store.ReadText("cache/pictures/p1").text, "png");
    EXPECT_TRUE(store.CreateDirectories("cache/pictures")) << "an existing folder is fine";
    // A regular file now sits where a parent folder is needed, so "file/sub" cannot be created.
    folder.Write("file", "x");
    const FileResult blocked = store.CreateDirectories("file/sub");
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.error.find("file/sub"), std::string::npos) << blocked.error;
}

TEST_F(DiskFileStoreTest, RenameRemoveAndKeepAside) {
    folder.Write("prefs", "one");
    std::string keptAs;
    ASSERT_TRUE(store.KeepAside("prefs", ".corrupt", &keptAs));
    EXPECT_EQ(keptAs, "prefs.corrupt");
    folder.Write("prefs", "two");
    // "prefs.corrupt" is already taken by the first copy, so this one gets a counter:
    // "prefs.corrupt.1". The first copy must keep its text "one".
    ASSERT_TRUE(store.KeepAside("prefs", ".corrupt", &keptAs));
    EXPECT_EQ(keptAs, "prefs.corrupt.1");
    EXPECT_EQ(folder.Read("prefs.corrupt"), "one") << "an earlier damaged copy is kept";
    EXPECT_EQ(folder.Read("prefs.corrupt.1"), "two");
    EXPECT_FALSE(store.Exists("prefs"));

    EXPECT_FALSE(store.Rename("absent", "other"));
    ASSERT_TRUE(store.Rename("prefs.corrupt", "moved"));
    EXPECT_EQ(folder.Read("moved"), "one");
    ASSERT_TRUE(store.Remove("moved"));
    EXPECT_FALSE(store.Exists("moved"));
    EXPECT_TRUE(store.Remove("moved")) << "removing what is not there succeeds";
}

struct TemporaryNameCase {
    const char* label;
    std::string name;
    bool temporary;
    // Compared just for names expected to be temporary; the other rows hold 0 as filler.
    long processId;
};

class DiskFileStoreTemporaryNames : public ::testing::TestWithParam<TemporaryNameCase> {};

TEST_P(DiskFileStoreTemporaryNames, AreRecognised) {
    long processId = -1;
    EXPECT_EQ(DiskFileStore::IsTemporaryName(GetParam().name, &processId), GetParam().temporary);
    if (GetParam().temporary) {
        EXPECT_EQ(processId, GetParam().processId);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, DiskFileStoreTemporaryNames,
    ::testing::Values(
        TemporaryNameCase{"OwnName", DiskFileStore::TemporaryName("GameEconomy", 42, 7), true, 42},
        TemporaryNameCase{"AnotherWriter", ".ShelvesData.tmp-123-0", true, 123},
        TemporaryNameCase{"SaveFile", "GameEconomy", false, 0},
        TemporaryNameCase{"NotHidden", "GameEconomy.tmp-1-2", false, 0},
        TemporaryNameCase{"ProcessNotANumber", ".GameEconomy.tmp-x-2", false, 0},
        TemporaryNameCase{"NoCount", ".GameEconomy.tmp-1-", false, 0},
        TemporaryNameCase{"NoFileName", ".tmp-1-2", false, 0},
        TemporaryNameCase{"KeptCopy", "preferences.json.corrupt", false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DiskFileStoreStale, TemporariesOfDeadWritersAreRemovedAtStart) {
    TempFolder folder;
    // Produces a process id that is known to have ended. The child leaves through _exit so it runs
    // none of the exit handlers and flushes none of the buffers inherited from the test process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now. Until then it would linger as a zombie whose id still
    // exists.
    const std::string dead = DiskFileStore::TemporaryName("GameEconomy", child, 0);
    const std::string mine = DiskFileStore::TemporaryName("GameEconomy", ::getpid(), 0);
    // The parent process outlives this test in a normal run, so its id stands for another writer
    // that is still at work.
    const std::string alive = DiskFileStore::TemporaryName("CartsData", ::getppid(), 3);
    for (const auto& name : {dead, mine, alive, std::string("GameEconomy")})
        folder.Write(name, "x");

    // Construction does the clean-up, so the files have to be in place first; the fixture, which
    // builds its store at once, would be too early. Of the four files just the dead child's
    // temporary goes.
    DiskFileStore store(folder.path());
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{mine, alive, "GameEconomy"}));
}

}  // namespace
}  // namespace sup
