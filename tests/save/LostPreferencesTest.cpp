// Damaged or missing preferences lose every marker, not the progress: a save file that reads is
// loaded and its marker restored, with a warning; a file that is absent or damaged takes the
// first-run road (a damaged one kept aside first).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "platform/core/Log.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "support/CaseName.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// The two arrays are parallel: index i pairs a save file with the preference key that marks it.
// "GameEconomy" goes with "GameEconomyData" while "CartsData" is its own marker, so a reordering
// in one array must be made in the other too.
constexpr const char* kSaves[] = {"GameEconomy", "ShelvesData", "CartsData", "customersData"};
constexpr const char* kMarkers[] = {"GameEconomyData", "ShelvesJson", "CartsData",
                                    "customersData"};

// A run that reached level 3 (four shelves unlocked) with progress in every file.
void PlayToLevelThree(const TempDataFolder& folder) {
    // The run is local to this function, so it has ended before a test edits the folder, and the
    // next run can learn of this progress only from what was stored.
    GameRun run(folder.path());
    run.LoadGamePlay();
    GameEconomy::Instance->gameEconomyData.levelNumber = 3;
    GameEconomy::Instance->gameEconomyData.totalCash = 4321;
    GameEconomy::Instance->UpdateJsonFile();
    // This count lives in the preferences and not in a save file, so it is lost with them and has
    // to be worked out again from the level.
    run.preferences->SetInt(ShelvesJsonData::kUnlockedShelvesKey, 4);
    ShelvesData shelf = ShelvesJsonData::Instance->shelvesDataList[2];
    shelf.lockedStatus = false;
    ShelvesJsonData::Instance->UpdateJsonFile(2, shelf, false);
    CustomerJsonData::Instance->CustomerServedSuccessfully(0);
    // The list holds one cart index per cart bought, so {1, 1} takes
    // cartsList[1].maxAvailableCarts from its default 0 to 2.
    CartsManager::Instance->BuyCarts({1, 1});
}

struct LostCase {
    const char* name;
    const char* preferences;  // the damaged text; null: the file is gone
};

class LostPreferences : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostPreferences, TheSavesThatReadAreLoadedAndTheirMarkersRestored) {
    TempDataFolder folder;
    PlayToLevelThree(folder);
    // The pointer is tested, not the text: "" writes an empty preferences file, and only null
    // removes it.
    if (GetParam().preferences)
        folder.Write("preferences.json", GetParam().preferences);
    else
        std::filesystem::remove(folder.File("preferences.json"));
    {
        // The capture opens before the run is constructed, so warnings given during construction
        // are caught as well.
        ScopedLogCapture logs;
        GameRun run(folder.path());
        run.LoadGamePlay();
        EXPECT_EQ(GameEconomy::Instance->gameEconomyData.levelNumber, 3);
        EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, 4321);
        EXPECT_FALSE(ShelvesJsonData::Instance->shelvesDataList[2].lockedStatus);
        // The stored count went with the preferences, so 4 has to come from the level: level 3
        // gives 3 + 1.
        EXPECT_EQ(ShelvesJsonData::Instance->totalUnlockedShleves, 4) << "one per level reached";
        EXPECT_EQ(CustomerJsonData::Instance->levelWiseCustomersDataList[0].totalServedCustomers,
                  1);
        EXPECT_EQ(CartsManager::Instance->cartsList[1].maxAvailableCarts, 2);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(logs.Contains(std::string(kSaves[i]) + ": its marker \"" + kMarkers[i] +
                                      "\" was missing; loaded the file and restored the marker"))
                << kSaves[i];
            // The fallback of -1 keeps a marker that was not restored apart from a stored 1.
            EXPECT_EQ(run.preferences->GetInt(kMarkers[i], -1), 1) << kMarkers[i];
        }
    }
    // This runs after the second run has ended, so it also sees what that run left behind on
    // closing.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        // A search with rfind limited to position 0 is a prefix test, so
        // "preferences.json.corrupt" is skipped along with "preferences.json" itself.
        if (name.rfind("preferences.json", 0) == 0) continue;  // the damaged one is kept aside
        EXPECT_EQ(name.find(".unmarked"), std::string::npos) << name;
        EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;
    }
    ScopedLogCapture logs;
    // Nothing touches the folder between the second run and this one, so silence about markers
    // shows that the restored ones reached the disk and not just memory.
    GameRun third(folder.path());
    third.LoadGamePlay();
    EXPECT_FALSE(logs.Contains("marker")) << "the markers are stored again";
    EXPECT_EQ(ShelvesJsonData::Instance->totalUnlockedShleves, 4);
}

// The texts fail in different ways: "{ torn" does not parse, "" holds nothing, and "[1,2]" is
// valid JSON whose top level is not an object.
INSTANTIATE_TEST_SUITE_P(Recovery, LostPreferences,
                         ::testing::Values(LostCase{"Torn", "{ torn"}, LostCase{"Empty", ""},
                                           LostCase{"NotAnObject", "[1,2]"},
                                           LostCase{"Gone", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnmarkedCase {
    const char* file;
    const char* content;  // null: the file is gone too
};

class UnmarkedSave : public ::testing::TestWithParam<UnmarkedCase> {};

TEST_P(UnmarkedSave, AbsentOrDamagedTakesTheFirstRunRoadAndTheOthersStillLoad) {
    TempDataFolder folder;
    PlayToLevelThree(folder);
    const std::string file = GetParam().file;
    if (GetParam().content)
        folder.Write(file, GetParam().content);
    else
        std::filesystem::remove(folder.File(file));
    // With the preferences gone no file has its marker, so each owner must decide by its file
    // alone.
    std::filesystem::remove(folder.File("preferences.json"));
    ScopedLogCapture logs;
    GameRun run(folder.path());
    run.LoadGamePlay();

    if (GetParam().content) {
        EXPECT_EQ(folder.Read(file + ".corrupt"), GetParam().content);
        EXPECT_TRUE(logs.Contains(file + ": ")) << "the warning names the file";
    } else {
        EXPECT_FALSE(folder.Exists(file + ".corrupt"));
    }
    EXPECT_TRUE(folder.Exists(file)) << "written from the defaults";
    const GameEconomyData& economy = GameEconomy::Instance->gameEconomyData;
    // The lost file must show its default and the other files the values from PlayToLevelThree, so
    // each expectation turns on the file name.
    EXPECT_EQ(economy.totalCash, file == "GameEconomy" ? 2000 : 4321);
    EXPECT_EQ(CartsManager::Instance->cartsList[1].maxAvailableCarts,
              file == "CartsData" ? 0 : 2);
    EXPECT_EQ(CustomerJsonData::Instance->levelWiseCustomersDataList[0].totalServedCustomers,
              file == "customersData" ? 0 : 1);
    // A default shelf 2 is locked and the played one is not, so the flag equals "this file was
    // lost". The unlocked count below falls to 1 in two cases: a lost economy gives level 0 and so
    // 0 + 1, and a lost shelves file gives 1 although the level is still 3.
    EXPECT_EQ(ShelvesJsonData::Instance->shelvesDataList[2].lockedStatus, file == "ShelvesData");
    // Restored from the level reached, which a lost economy takes back to 0.
    EXPECT_EQ(ShelvesJsonData::Instance->totalUnlockedShleves,
              file == "ShelvesData" || file == "GameEconomy" ? 1 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, UnmarkedSave,
    ::testing::Values(UnmarkedCase{"GameEconomy", nullptr}, UnmarkedCase{"GameEconomy", "{\"le"},
                      UnmarkedCase{"ShelvesData", nullptr}, UnmarkedCase{"ShelvesData", "{}"},
                      UnmarkedCase{"CartsData", "[]"}, UnmarkedCase{"customersData", nullptr},
                      UnmarkedCase{"customersData", ""}),
    [](const auto& info) {
        // Test names must be unique within a suite, and this suffix tells apart only one damaged
        // and one absent case per file. A second damaged text for the same file would need a
        // longer name.
        return std::string(info.param.file) + (info.param.content ? "Damaged" : "Gone");
    });

}  // namespace
}  // namespace sup
