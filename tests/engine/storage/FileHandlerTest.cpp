/*
 * Checks how game records and lists travel through FileHandler to files and back. Saving turns a
 * record into compact JSON, or a list into an "Items" wrapper, and hands the text to the store;
 * reading reverses this and sorts the outcome into value, nothing stored, or damaged. Most tests
 * use a real DiskFileStore in a temporary folder, so the stored text can be compared directly. The
 * failure tests capture the log, since a failed write is reported there and through a false
 * result, not by an exception.
 */
#include "save/FileHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "SampleShelf.h"
#include "TempFolder.h"
#include "engine/storage/DiskFileStore.h"
#include "platform/core/Log.h"
#include "save/Carts.h"
#include "save/GameEconomyData.h"
#include "save/ShelvesData.h"

namespace sup {
namespace {

using storage_test::SampleShelf;
using storage_test::TempFolder;

class FileHandlerTest : public ::testing::Test {
protected:
    // The three members build on one another in this order: the folder gives the store its path,
    // and the store is passed to the handler. Reordering them would use a member before it is
    // constructed.
    TempFolder folder;
    DiskFileStore store{folder.path()};
    FileHandler files{store};
};

TEST_F(FileHandlerTest, PathIsTheDataFolderThenTheName) {
    EXPECT_EQ(files.GetPath("GameEconomy"), folder.path() + "/GameEconomy");
}

TEST_F(FileHandlerTest, RecordIsWrittenCompactWithoutByteOrderMark) {
    GameEconomyData economy;
    economy.totalCash = 2000;
    // 0.5 is exact in binary.
    economy.musicValue = 0.5f;
    EXPECT_TRUE(files.SaveToJSON(economy, "GameEconomy"));
    EXPECT_EQ(
        folder.Read("GameEconomy"),
        R"({"levelNumber":0,"totalCash":2000,"totalRP":0,"musicValue":0.5,"soundValue":0.0,)"
        R"("isTutorialCompleted":false,"isGameCompleted":false,"tutorialCompletionState":1})");
    const auto read = files.ReadFromJSON<GameEconomyData>("GameEconomy");
    EXPECT_FALSE(read.damaged());
    ASSERT_TRUE(read.value);
    EXPECT_EQ(*read.value, economy);
}

TEST_F(FileHandlerTest, SaveReplacesTheWholeFile) {
    std::vector<ShelvesData> shelves;
    // Saves thirteen shelves and then one under the same name. Text left from the longer list
    // would make the file differ from the JSON of the short one.
    for (int i = 0; i < 13; ++i) shelves.push_back(SampleShelf(i));
    files.SaveToJSON(shelves, "ShelvesData");
    shelves.resize(1);
    files.SaveToJSON(shelves, "ShelvesData");
    EXPECT_EQ(folder.Read("ShelvesData"), JsonHelper::ToJson(shelves));
    EXPECT_EQ(files.ReadListFromJSON<ShelvesData>("ShelvesData").value, shelves);
}

TEST_F(FileHandlerTest, EmptyListIsStoredAsAnEmptyWrapperAndReadsBackEmpty) {
    files.SaveToJSON(std::vector<Carts>{}, "CartsData");
    EXPECT_EQ(folder.Read("CartsData"), R"({"Items":[]})");
    const auto read = files.ReadListFromJSON<Carts>("CartsData");
    EXPECT_FALSE(read.damaged());
    EXPECT_TRUE(read.value.empty());
}

TEST_F(FileHandlerTest, ReadFileOfAMissingFileIsEmpty) {
    const TextRead read = files.ReadFile(files.GetPath("nothing"));
    EXPECT_TRUE(read.missing());
    EXPECT_EQ(read.text, "");
}

// What one stored text reads as, through the record read and through the list read.
struct StoredCase {
    // Becomes the test name through the generator at the end of the suite, so it has to be unique
    // and made of letters, digits or underscores.
    const char* name;
    std::optional<std::string> text;  // nullopt: no file at all
    // False for an absent, empty or "{}" file as well as for a damaged one; recordDamaged tells
    // these apart.
    bool hasRecord;
    bool recordDamaged;
    // A damaged list also reads as empty, so 0 alone does not say whether the file was good.
    std::size_t items;
    bool listDamaged;
};

// Reuses the fixture's folder and handler, and adds the parameter through WithParamInterface
// because the fixture already derives from Test.
class FileHandlerReads : public FileHandlerTest, public ::testing::WithParamInterface<StoredCase> {
protected:
    void SetUp() override {
        // With nullopt no file is created, which keeps "no file" distinct from "a file with empty
        // text".
        if (GetParam().text) folder.Write("save", *GetParam().text);
    }
};

TEST_P(FileHandlerReads, RecordFile) {
    const StoredCase& c = GetParam();
    // Both reads use Carts, so one stored text can be judged by the two sets of rules side by
    // side.
    const auto read = files.ReadFromJSON<Carts>("save");
    EXPECT_EQ(read.value.has_value(), c.hasRecord);
    EXPECT_EQ(read.damaged(), c.recordDamaged) << read.error;
    if (read.damaged()) {
        // The full path must be in the error, so that a report tells which file is damaged.
        EXPECT_NE(read.error.find(files.GetPath("save")), std::string::npos);
    }
}

TEST_P(FileHandlerReads, ListFile) {
    const StoredCase& c = GetParam();
    const auto read = files.ReadListFromJSON<Carts>("save");
    EXPECT_EQ(read.value.size(), c.items);
    EXPECT_EQ(read.damaged(), c.listDamaged) << read.error;
    if (read.damaged()) {
        EXPECT_NE(read.error.find(files.GetPath("save")), std::string::npos);
    }
}

// The two reads disagree on purpose in several rows. A wrapper with two carts is also a JSON
// object, so the record read accepts it, ignores the unknown "Items" key and yields a default
// record, while the list read yields 2 items. A bare record goes the other way: fine as a record,
// but damaged as a list because it has no "Items". Text that is cut off or not an object is
// damaged for both.
INSTANTIATE_TEST_SUITE_P(
    Texts, FileHandlerReads,
    ::testing::Values(
        StoredCase{"NoFile", std::nullopt, false, false, 0, false},
        StoredCase{"EmptyFile", "", false, false, 0, false},
        StoredCase{"ExactlyBraces", "{}", false, false, 0, false},
        // Only the exact text "{}" means nothing stored; with a space it is an object.
        StoredCase{"BracesWithSpace", "{ }", true, false, 0, true},
        StoredCase{"Record", R"({"cartType":2,"availableCarts":1})", true, false, 0, true},
        StoredCase{"EmptyWrapper", R"({"Items":[]})", true, false, 0, false},
        StoredCase{"Wrapper", R"({"Items":[{"cartType":1},{"cartType":2}]})", true, false, 2,
                   false},
        StoredCase{"Garbage", "not json", false, true, 0, true},
        StoredCase{"Truncated", R"({"Items":[{"cartType":1},{"cart)", false, true, 0, true},
        StoredCase{"Array", "[1,2]", false, true, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileHandlerTest, UnreadableFileIsReportedAsDamaged) {
    // A folder under the save's name makes the read itself fail, before there is any text to
    // parse. It must count as damaged, since treating it as missing would pass for a fresh start.
    std::filesystem::create_directory(folder / "GameEconomy");
    const auto record = files.ReadFromJSON<GameEconomyData>("GameEconomy");
    EXPECT_TRUE(record.damaged());
    EXPECT_FALSE(record.value);
    EXPECT_NE(record.error.find("folder"), std::string::npos) << record.error;
    const auto list = files.ReadListFromJSON<Carts>("GameEconomy");
    EXPECT_TRUE(list.damaged());
    EXPECT_FALSE(files.ReadFile(files.GetPath("GameEconomy")).ok());
}

TEST_F(FileHandlerTest, WrongKindsAreLoggedWithTheFileAndTheRecordStillReads) {
    folder.Write("GameEconomy", R"({"totalCash":"many","totalRP":4})");
    // The capture has to exist before the read, because the warning is logged during it.
    ScopedLogCapture capture;
    const auto read = files.ReadFromJSON<GameEconomyData>("GameEconomy");
    ASSERT_TRUE(read.value);
    EXPECT_FALSE(read.damaged());
    EXPECT_EQ(read.value->totalRP, 4);
    EXPECT_EQ(read.value->totalCash, 0);
    // One field of the wrong kind is a warning, not damage: totalCash falls back to 0 while
    // totalRP still reads as 4.
    const auto warnings = capture.sink().Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              "GameEconomy: totalCash: expected an int, found a string; kept the default");
}

struct WriteFailure {
    const char* name;
    // Sets up the obstacle in the folder. It is a plain function pointer, so the lambdas passed
    // for it cannot capture anything.
    void (*prepare)(const TempFolder&);
    const char* path;  // inside the folder
    const char* reason;
};

class FileHandlerWriteFails : public FileHandlerTest,
                              public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(FileHandlerWriteFails, LogsTheErrorAndReturnsNormally) {
    const WriteFailure& c = GetParam();
    // Runs before the log capture starts, so the single error counted below comes from the write.
    c.prepare(folder);
    ScopedLogCapture capture;
    // WriteFile takes a full path, unlike SaveToJSON, which takes a name inside the data folder.
    EXPECT_FALSE(files.WriteFile(folder / c.path, "{}"));
    const auto errors = capture.sink().Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // A search with rfind limited to position 0 is a "starts with" test. The prefix is matched
    // letter by letter, so its spelling is part of what the handler must log.
    EXPECT_EQ(errors[0].text.rfind("101 eror : ", 0), 0u) << errors[0].text;
    EXPECT_NE(errors[0].text.find(c.reason), std::string::npos) << errors[0].text;
    // Nothing is left behind: no file, and no temporary file.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    // Two cases put a "GameEconomy" entry there themselves, a folder or a file, and that one entry
    // must remain alone. In ParentMissing nothing was prepared, so the folder must still be empty.
    EXPECT_EQ(entries, std::filesystem::exists(folder / "GameEconomy") ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileHandlerWriteFails,
    ::testing::Values(WriteFailure{"PathIsAFolder",
                                   [](const TempFolder& f) {
                                       std::filesystem::create_directory(f / "GameEconomy");
                                   },
                                   "GameEconomy", "it is a folder"},
                      WriteFailure{"ParentMissing", [](const TempFolder&) {}, "missing/GameEconomy",
                                   "does not exist"},
                      WriteFailure{"ParentIsAFile",
                                   [](const TempFolder& f) { f.Write("GameEconomy", "x"); },
                                   "GameEconomy/inner", "does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

// A store whose writes throw, as a store over another backend might.
class ThrowingStore final : public FileStore {
public:
    const std::string& DataFolder() const override { return folder_; }
    TextRead ReadText(const std::string&) const override { return {}; }
    FileResult WriteTextAtomic(const std::string&, std::string_view) override {
        // Reports failure by exception where DiskFileStore returns a failed FileResult, so the
        // handler has to cope with both.
        throw std::runtime_error("disk on fire");
    }
    bool Exists(const std::string&) const override { return false; }
    FileResult Rename(const std::string&, const std::string&) override { return {}; }
    FileResult Remove(const std::string&) override { return {}; }
    FileResult CreateDirectories(const std::string&) override { return {}; }

private:
    // Kept as a member because DataFolder returns a reference, which needs a string that lives as
    // long as the store.
    std::string folder_ = "/nowhere";
};

TEST(FileHandlerThrowingStore, WriteFailureIsCaught) {
    ThrowingStore store;
    FileHandler files(store);
    ScopedLogCapture capture;
    // The exception must end inside the handler: the caller sees false, as with an ordinary failed
    // write, and the exception's text follows the usual log prefix.
    EXPECT_FALSE(files.SaveToJSON(GameEconomyData{}, "GameEconomy"));
    EXPECT_TRUE(capture.Contains("101 eror : disk on fire"));
}

}  // namespace
}  // namespace sup
