// The economy record: the level bound at load, the record swap after a save, and a failed write.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "platform/core/Log.h"
#include "save/GameEconomy.h"
#include "support/CaseName.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// The level number written to the file and the one expected in memory after loading.
struct LevelBoundCase {
    int stored;
    int loaded;
};

class LevelBound : public ::testing::TestWithParam<LevelBoundCase> {};

// A complete first run comes before the edit, because it leaves the folder with its markers set.
// The next run then reads the edited file instead of starting from the defaults.
TEST_P(LevelBound, StoredLevelLoadsWithinTheLevelsAndTheFileKeepsItsValue) {
    TempDataFolder folder;
    { GameRun(folder.path()).LoadGamePlay(); }
    const std::string stored =
        R"({"levelNumber":)" + std::to_string(GetParam().stored) + R"(,"totalCash":10})";
    folder.Write("GameEconomy", stored);
    GameRun run(folder.path());
    run.LoadGamePlay();
    EXPECT_EQ(GameEconomy::Instance->gameEconomyData.levelNumber, GetParam().loaded);
    EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, 10);
    // The bound applies only to the record in memory. Loading must leave the file byte for byte as
    // it was, even when the stored level is out of range.
    EXPECT_EQ(folder.Read("GameEconomy"), stored);
}

// Valid level indices run from 0 to 12. So 15 comes down to 12 and -4 goes up to 0, while 12, 11
// and 0 load unchanged.
INSTANTIATE_TEST_SUITE_P(Economy, LevelBound,
                         ::testing::Values(LevelBoundCase{15, 12}, LevelBoundCase{12, 12},
                                           LevelBoundCase{11, 11}, LevelBoundCase{0, 0},
                                           LevelBoundCase{-4, 0}),
                         [](const auto& info) {
                             return "Stored" + test::CaseName(info.param.stored);
                         });

struct EconomyRun : ::testing::Test {
    TempDataFolder folder;
    GameRun run{folder.path()};
    void SetUp() override { run.LoadGamePlay(); }
};

TEST_F(EconomyRun, SaveReplacesTheRecordWithTheFilesContent) {
    GameEconomy& economy = *GameEconomy::Instance;
    economy.gameEconomyData.totalRP = 30;
    const GameEconomyData before = economy.gameEconomyData;
    // The record is replaced by what the file holds after the write, so the 30 set in memory has
    // to survive the trip through the JSON text.
    economy.UpdateJsonFile();
    EXPECT_EQ(economy.gameEconomyData.totalRP, 30);
    EXPECT_NE(folder.Read("GameEconomy").find(R"("totalRP":30)"), std::string::npos);
    EXPECT_EQ(before.totalRP, 30);
}

TEST_F(EconomyRun, FailedWriteLogsAndKeepsTheChangeInMemory) {
    // A folder in the file's place makes the replacement fail.
    std::filesystem::remove(folder.File("GameEconomy"));
    // The file has to be removed first, because a folder cannot be created under a name that a
    // file already uses.
    std::filesystem::create_directory(folder.File("GameEconomy"));
    ScopedLogCapture logs;
    GameEconomy::Instance->gameEconomyData.totalCash = 1234;
    GameEconomy::Instance->UpdateJsonFile();
    // Must match the logged text letter for letter, including its spelling.
    EXPECT_TRUE(logs.Contains("101 eror : "));
    // A failed save must not swap in a record from the file: the unsaved 1234 stays, so play goes
    // on with the current cash.
    EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, 1234);
}

}  // namespace
}  // namespace sup
