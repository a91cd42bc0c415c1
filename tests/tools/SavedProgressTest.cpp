// The kill harness reads a data folder after each kill: a save that does not read whole, or a
// damaged file kept aside, is a problem; and anything saved that went back from the last folder
// is a regression. Each case breaks one thing in a folder that is otherwise whole.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SavedProgress.h"
#include "support/ScratchFolder.h"

namespace killrun {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// What a game leaves after a few customers on the second level.
struct SavedGame {
    int level = 1;
    int tutorialState = 3;
    bool tutorialCompleted = true;
    int rp = 40;
    // One entry for each level. Write() walks this list and reads `refused` at the same index, so
    // `refused` must be at least as long.
    std::vector<int> served = {4, 1};
    std::vector<int> refused = {0, 1};
    std::vector<bool> shelvesLocked = {false, false, true};
    // Owned carts by type. The list starts at index 0, but the regression messages count types
    // from 1.
    std::vector<int> carts = {2, 1};
    int analyticsLines = 5;
};

void WriteText(const fs::path& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // test reads the folder. Opening it also empties a file left by an earlier write.
    std::ofstream(path, std::ios::binary) << text;
}

// Writes all six files anew, so a second call on the same folder replaces one saved state with
// another. Files with other names stay as they are.
void Write(const fs::path& data, const SavedGame& g) {
    fs::create_directories(data);
    WriteText(data / "GameEconomy", Json{{"levelNumber", g.level},
                                         {"tutorialCompletionState", g.tutorialState},
                                         {"isTutorialCompleted", g.tutorialCompleted},
                                         {"isGameCompleted", false},
                                         {"totalRP", g.rp},
                                         {"totalCash", 500}}
                                        .dump());
    // Made an array explicitly: a plain Json is null, and with no levels to add it would be
    // written as null instead of an empty list.
    Json levels = Json::array();
    for (std::size_t i = 0; i < g.served.size(); ++i)
        levels.push_back({{"totalServedCustomers", g.served[i]},
                          {"numberOfCustomersRefusedToServe", g.refused[i]}});
    WriteText(data / "customersData", Json{{"Items", levels}}.dump());
    Json shelves = Json::array();
    for (const bool locked : g.shelvesLocked) shelves.push_back({{"lockedStatus", locked}});
    WriteText(data / "ShelvesData", Json{{"Items", shelves}}.dump());
    Json carts = Json::array();
    for (const int owned : g.carts) carts.push_back({{"maxAvailableCarts", owned}});
    WriteText(data / "CartsData", Json{{"Items", carts}}.dump());
    WriteText(data / "preferences.json", "{}");
    std::string events;
    for (int i = 0; i < g.analyticsLines; ++i) events += "Lvl_1_C_Served\n";
    WriteText(data / "analytics_events.log", events);
}

// Gives each test a whole folder of its own to break. GoogleTest builds a new fixture object for
// every test, so damage done in one case does not reach the next.
class SavedProgressTest : public ::testing::Test {
  protected:
    void SetUp() override { Write(data, SavedGame{}); }
    void TearDown() override { fs::remove_all(data); }
    // ScratchFolder only clears the path and returns it; the folder itself is created by Write()
    // in SetUp().
    const fs::path data = sup::ScratchFolder("killrun-saved-progress");
};

// The expected figures follow from the defaults of SavedGame: 4 + 1 = 5 served, 0 + 1 = 1 refused,
// and two of the three shelves not locked.
TEST_F(SavedProgressTest, AWholeFolderReadsWithItsProgressAndNoProblem) {
    const Inspection seen = Inspect(data);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(seen.problems.empty()) << seen.problems.front();
    EXPECT_TRUE(seen.progress.started);
    EXPECT_EQ(seen.progress.level, 1);
    EXPECT_EQ(seen.progress.totalServed(), 5);
    EXPECT_EQ(seen.progress.totalRefused(), 1);
    EXPECT_EQ(seen.progress.unlockedShelves, 2);
    EXPECT_EQ(seen.progress.cartsOwned, (std::vector<int>{2, 1}));
    EXPECT_EQ(seen.progress.analyticsEvents, 5);
    EXPECT_TRUE(Regressions(seen.progress, seen.progress).empty()) << "the same folder lost nothing";
}

struct DamageCase {
    std::string name;
    std::function<void(const fs::path&)> damage;
    std::string problem;  // a part of the problem reported
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from SavedProgressTest.
class DamagedFolderTest : public SavedProgressTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFolderTest, IsReported) {
    GetParam().damage(data);
    const std::vector<std::string> problems = Inspect(data).problems;
    // Exactly one problem: a single damaged file must not set off further reports. ASSERT stops
    // the test here, as problems[0] needs an element.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
}

// Each case damages one file of the folder SetUp() wrote. An object that parses but lacks its
// array is told apart from text cut off halfway, and the file kept aside is added beside a whole
// GameEconomy, so it alone is reported. The last argument names the tests, so the names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedFolderTest,
    ::testing::Values(
        DamageCase{"TornSave", [](const fs::path& d) { WriteText(d / "ShelvesData", R"({"Items": [{"lockedSt)"); },
                   "ShelvesData is not a whole JSON object"},
        DamageCase{"EmptySave", [](const fs::path& d) { WriteText(d / "CartsData", ""); },
                   "CartsData is not a whole JSON object"},
        DamageCase{"SaveWithoutItsArray", [](const fs::path& d) { WriteText(d / "customersData", "{}"); },
                   "customersData has no \"Items\" array"},
        DamageCase{"MissingSave", [](const fs::path& d) { fs::remove(d / "CartsData"); }, "CartsData is missing"},
        DamageCase{"TornPreferences", [](const fs::path& d) { WriteText(d / "preferences.json", "{\"Shel"); },
                   "preferences.json is not a whole JSON object"},
        DamageCase{"DamagedFileKeptAside",
                   [](const fs::path& d) { WriteText(d / "GameEconomy.corrupt", "{\"lev"); },
                   "GameEconomy.corrupt: a damaged file was kept aside"}),
    [](const auto& info) { return info.param.name; });

// `later` changes a SavedGame that starts with the same defaults as the first folder, so only the
// fields a case touches can differ between the two.
struct BackCase {
    std::string name;
    std::function<void(SavedGame&)> later;  // what the folder after the next kill holds
    std::string regression;                 // a part of the one regression reported; empty: none
};

class WentBackTest : public SavedProgressTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(WentBackTest, IsReportedOnlyWhenSomethingSavedWentBack) {
    // Must be read before Write() below replaces the files it comes from.
    const Progress before = Inspect(data).progress;
    SavedGame later;
    GetParam().later(later);
    Write(data, later);
    const std::vector<std::string> lost = Regressions(before, Inspect(data).progress);
    if (GetParam().regression.empty()) {
        EXPECT_TRUE(lost.empty()) << lost.front();
        return;
    }
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_NE(lost[0].find(GetParam().regression), std::string::npos) << lost[0];
}

// Points may fall: 40 to 30 is accepted, while 45 is reported although it is higher than 40.
// Served customers are compared level by level, so {4, 1} to {4, 0} names level index 1. For the
// carts, {2, 1} to {1, 1} loses one of the first type.
INSTANTIATE_TEST_SUITE_P(
    AfterAKill, WentBackTest,
    ::testing::Values(
        BackCase{"PlayedOn", [](SavedGame& g) { g.served = {4, 3}; g.rp = 60; g.analyticsLines = 8; }, ""},
        BackCase{"RefusalTookTenPoints", [](SavedGame& g) { g.rp = 30; }, ""},
        BackCase{"LevelBack", [](SavedGame& g) { g.level = 0; }, "the level went back from 1 to 0"},
        BackCase{"TutorialMarkerBack", [](SavedGame& g) { g.tutorialState = 2; }, "the tutorial marker went back"},
        BackCase{"TutorialNoLongerComplete", [](SavedGame& g) { g.tutorialCompleted = false; },
                 "the tutorial is no longer complete"},
        BackCase{"ServedBack", [](SavedGame& g) { g.served = {4, 0}; }, "level index 1: served went back from 1 to 0"},
        BackCase{"RefusedBack", [](SavedGame& g) { g.refused = {0, 0}; }, "level index 1: refused went back"},
        BackCase{"ShelfLockedAgain", [](SavedGame& g) { g.shelvesLocked = {false, true, true}; },
                 "an unlocked shelf was locked again"},
        BackCase{"CartLost", [](SavedGame& g) { g.carts = {1, 1}; }, "carts of type 1 were lost"},
        BackCase{"AnalyticsLost", [](SavedGame& g) { g.analyticsLines = 4; }, "analytics events were lost"},
        BackCase{"PointsNotInTens", [](SavedGame& g) { g.rp = 45; }, "not in steps of 10"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SavedProgressTest, TheEconomyFileGoneIsARegression) {
    const Progress before = Inspect(data).progress;
    fs::remove(data / "GameEconomy");
    // The whole list is compared, so the missing file must give this one message and none besides
    // for the level, the tutorial or the points it held.
    EXPECT_EQ(Regressions(before, Inspect(data).progress), std::vector<std::string>{"the economy file is gone"});
}

}  // namespace
}  // namespace killrun
