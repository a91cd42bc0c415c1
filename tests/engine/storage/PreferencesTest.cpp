/*
 * Checks the JSON-backed preferences against a real folder on disk: what a get returns, what
 * survives reopening, and what becomes of a failed write or a damaged file. The tests put a file
 * in place or set values, open the preferences through the fixture, then look at the values, the
 * files and the captured log. Opening again over the same folder stands in for a restart. A log
 * capture has to exist before the call whose message it is to catch.
 */
#include "engine/storage/JsonPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "RefusedFiles.h"
#include "TempFolder.h"
#include "engine/storage/DiskFileStore.h"
#include "platform/core/Log.h"
#include "platform/storage/CreateJsonPreferences.h"

namespace sup {
namespace {

namespace fs = std::filesystem;
using storage_test::RefusedFile;
using storage_test::TempFolder;

// The disk store, with writes that can be made to fail.
class FlakyStore final : public FileStore {
public:
    explicit FlakyStore(const std::string& folder) : disk_(folder) {}
    // Only WriteTextAtomic looks at this flag; reads, renames and removals still reach the disk
    // while it is set.
    bool failWrites = false;

    const std::string& DataFolder() const override { return disk_.DataFolder(); }
    TextRead ReadText(const std::string& path) const override { return disk_.ReadText(path); }
    FileResult WriteTextAtomic(const std::string& path, std::string_view text) override {
        // Returns before the disk store is touched, so the earlier file stays whole.
        if (failWrites) return FileResult::Failed("cannot write " + path + ": disk full");
        return disk_.WriteTextAtomic(path, text);
    }
    bool Exists(const std::string& path) const override { return disk_.Exists(path); }
    FileResult Rename(const std::string& from, const std::string& to) override {
        return disk_.Rename(from, to);
    }
    FileResult Remove(const std::string& path) override { return disk_.Remove(path); }
    FileResult CreateDirectories(const std::string& path) override {
        return disk_.CreateDirectories(path);
    }

private:
    DiskFileStore disk_;
};

class PreferencesTest : public ::testing::Test {
protected:
    // Each call builds a new instance over the same store, so it sees only what is on disk at that
    // moment. The instance goes on using this store: failWrites set after opening still takes
    // effect.
    std::unique_ptr<Preferences> Open() { return CreateJsonPreferences(store); }

    // Declared before store, which takes its path during construction; destruction runs in
    // reverse, so the folder is removed last.
    TempFolder folder;
    FlakyStore store{folder.path()};
};

TEST_F(PreferencesTest, MissingKeysGiveTheDefault) {
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("GameEconomyData"));
    EXPECT_EQ(prefs->GetInt("GameEconomyData"), 0);
    EXPECT_EQ(prefs->GetInt("GameEconomyData", 7), 7);
    EXPECT_EQ(prefs->GetString("Consent", "none"), "none");
    EXPECT_FALSE(store.Exists("preferences.json")) << "reading alone writes nothing";
}

// A getter falls back to its default when the key holds the other kind, and a later set may change
// a key's kind.
TEST_F(PreferencesTest, ValuesKeepTheirKindAndKeyOrder) {
    auto prefs = Open();
    prefs->SetInt("totalUnlockedShleves", 1);
    prefs->SetString("Consent", "granted");
    prefs->SetInt("GameEconomyData", 1);
    prefs->SetInt("totalUnlockedShleves", 2);  // keeps its place
    EXPECT_EQ(prefs->GetInt("totalUnlockedShleves"), 2);
    EXPECT_EQ(prefs->GetString("Consent"), "granted");
    EXPECT_EQ(prefs->GetInt("Consent", -1), -1) << "a string does not read as an int";
    EXPECT_EQ(prefs->GetString("GameEconomyData", "d"), "d") << "an int does not read as a string";
    EXPECT_EQ(prefs->Keys(),
              (std::vector<std::string>{"totalUnlockedShleves", "Consent", "GameEconomyData"}));
    EXPECT_EQ(prefs->Snapshot().Dump(),
              R"({"totalUnlockedShleves":2,"Consent":"granted","GameEconomyData":1})");
    prefs->SetString("GameEconomyData", "now text");
    EXPECT_EQ(prefs->GetString("GameEconomyData"), "now text");
}

TEST_F(PreferencesTest, ARestartSeesEveryValue) {
    {
        auto prefs = Open();
        prefs->SetInt("houseAdCounter", 3);
        prefs->SetString("FirstTimeCountryGet", "PK");
        prefs->SetInt("gone", 1);
        // The lowest int checks that the edge of the range survives the trip through the JSON
        // text.
        prefs->SetInt("min", std::numeric_limits<int>::min());
        prefs->DeleteKey("gone");
    }
    auto again = Open();
    EXPECT_EQ(again->GetInt("houseAdCounter"), 3);
    EXPECT_EQ(again->GetString("FirstTimeCountryGet"), "PK");
    EXPECT_EQ(again->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_FALSE(again->HasKey("gone"));
    EXPECT_EQ(again->Keys(),
              (std::vector<std::string>{"houseAdCounter", "FirstTimeCountryGet", "min"}));
    // This instance is still alive when the next one opens, so the empty result shows that
    // DeleteAll reached the disk by itself.
    again->DeleteAll();
    EXPECT_TRUE(Open()->Keys().empty());
}

TEST_F(PreferencesTest, EverySetIsOnDiskAtOnce) {
    auto writer = Open();
    writer->SetInt("CartsData", 1);
    // A second instance reading the folder now, while the first is still alive.
    EXPECT_EQ(Open()->GetInt("CartsData"), 1);
    writer->SetString("Consent", "denied");
    EXPECT_EQ(Open()->GetString("Consent"), "denied");
}

// The failed set lives only in memory: prefs still answers 1, while a new instance finds the
// earlier file with ShelvesJson alone. Nothing is set on prefs after failWrites is cleared,
// because a write that succeeds could carry customersData to disk too.
TEST_F(PreferencesTest, AFailedWriteKeepsThePreviousValuesOnDisk) {
    auto prefs = Open();
    prefs->SetInt("ShelvesJson", 1);
    store.failWrites = true;
    ScopedLogCapture capture;
    prefs->SetInt("customersData", 1);
    EXPECT_TRUE(capture.Contains("disk full"));
    EXPECT_EQ(prefs->GetInt("customersData"), 1) << "the value stays for this run";
    store.failWrites = false;
    auto restarted = Open();
    EXPECT_EQ(restarted->GetInt("ShelvesJson"), 1);
    EXPECT_FALSE(restarted->HasKey("customersData"));
}

struct DamagedCase {
    const char* name;
    // The whole content of preferences.json, compared afterwards with the copy kept aside.
    std::string text;
};

class PreferencesDamaged : public PreferencesTest,
                           public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(PreferencesDamaged, FileIsKeptAsideAndTheStoreStartsEmpty) {
    folder.Write("preferences.json", GetParam().text);
    ScopedLogCapture capture;
    auto prefs = Open();
    EXPECT_TRUE(prefs->Keys().empty());
    EXPECT_TRUE(capture.Contains("kept aside as preferences.json.corrupt"));
    EXPECT_EQ(capture.sink().Lines(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(folder.Read("preferences.json.corrupt"), GetParam().text);
    prefs->SetInt("TutorialCompleted", 1);
    EXPECT_EQ(Open()->GetInt("TutorialCompleted"), 1);
}

// An empty file counts as damaged, not as an empty set of values, and [1,2,3] is valid JSON whose
// top level is not an object. The last argument makes each name part of a test name, so names must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, PreferencesDamaged,
                         ::testing::Values(DamagedCase{"Garbage", "\x01\x02garbage"},
                                           DamagedCase{"Truncated", R"({"Consent":"gra)"},
                                           DamagedCase{"Empty", ""},
                                           DamagedCase{"NotAnObject", "[1,2,3]"}),
                         [](const auto& info) { return std::string(info.param.name); });

class PreferencesRefusedFile : public PreferencesTest,
                               public ::testing::WithParamInterface<RefusedFile> {};

// Opening the store neither blocks nor runs out of memory: what stands there is kept aside like
// any damaged file, and a regular file replaces it on the next write.
TEST_P(PreferencesRefusedFile, IsKeptAsideAndTheStoreStartsEmpty) {
    GetParam().make(folder / "preferences.json");
    ScopedLogCapture capture;
    auto prefs = Open();
    EXPECT_TRUE(prefs->Keys().empty());
    const auto warnings = capture.sink().Lines(LogLevel::Warning);
    // Ends the test on a mismatch, since the lines below index the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].text.find(GetParam().reason), std::string::npos) << warnings[0].text;
    EXPECT_NE(warnings[0].text.find("kept aside as preferences.json.corrupt"), std::string::npos)
        << warnings[0].text;
    // Looks at the entry itself; following a link would test the device behind it instead.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "preferences.json.corrupt")));
    prefs->SetInt("TutorialCompleted", 1);
    // For the link cases this shows that the write replaced the link rather than going through it
    // to the device.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "preferences.json")));
    EXPECT_EQ(Open()->GetInt("TutorialCompleted"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferencesRefusedFile,
                         ::testing::ValuesIn(storage_test::RefusedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither text is JSON, so each opening moves the file away; the second finds the .corrupt name
// taken and uses .corrupt.1. The returned instances are dropped, as opening alone does the work.
TEST_F(PreferencesTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    folder.Write("preferences.json", "first");
    Open();
    folder.Write("preferences.json", "second");
    Open();
    EXPECT_EQ(folder.Read("preferences.json.corrupt"), "first");
    EXPECT_EQ(folder.Read("preferences.json.corrupt.1"), "second");
}

// Of the six entries only a (an int) and b (a string) survive. 1.5, the list, 4294967296 (2^32,
// too large for a 32-bit int) and null are dropped with one warning each, hence 4. The file as a
// whole parses, so it is not kept aside.
TEST_F(PreferencesTest, ValuesOfOtherKindsAreDroppedWithAWarning) {
    folder.Write("preferences.json",
                 R"({"a":1,"f":1.5,"b":"x","l":[1],"big":4294967296,"n":null})");
    ScopedLogCapture capture;
    auto prefs = Open();
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(capture.sink().Lines(LogLevel::Warning).size(), 4u);
    EXPECT_TRUE(capture.Contains("\"f\""));
    EXPECT_FALSE(store.Exists("preferences.json.corrupt"));
}

}  // namespace
}  // namespace sup
