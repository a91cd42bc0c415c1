// A save file replaced by something that is not a regular file (a folder, a FIFO, a link to a
// device, a file past the read limit) is a damaged save: the boot neither blocks nor runs out of
// memory, the thing is kept aside as "<file>.corrupt" with a warning saying what it is, and the
// owner starts from its defaults and writes a regular file again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "GameRun.h"
#include "engine/storage/SpecialFiles.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "save/GameEconomy.h"

namespace sup {
namespace {

namespace fs = std::filesystem;
using save_test::GameRun;
using save_test::TempDataFolder;
using storage_test::SpecialFile;

class SpecialSaveFile
    : public ::testing::TestWithParam<std::tuple<const char*, SpecialFile>> {
  protected:
    TempDataFolder folder;
    void SetUp() override {
        GameRun first(folder.path());
        first.LoadGamePlay();
        GameEconomy::Instance->gameEconomyData.totalCash = 99;  // not the default
        GameEconomy::Instance->UpdateJsonFile();
    }
};

TEST_P(SpecialSaveFile, IsKeptAsideAndTheOwnerStartsFromTheDefaults) {
    const std::string file = std::get<0>(GetParam());
    const SpecialFile& kind = std::get<1>(GetParam());
    fs::remove(folder.File(file));
    kind.make(folder.File(file));
    ScopedLogCapture logs;
    GameRun run(folder.path());
    run.LoadGamePlay();

    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.File(file + ".corrupt"))));
    EXPECT_TRUE(logs.Contains(kind.reason)) << "the warning says what stood there";
    EXPECT_TRUE(logs.Contains("kept the damaged file as " + file + ".corrupt"));
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(folder.File(file))));
    EXPECT_TRUE(Json::Parse(folder.Read(file)));
    EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, file == "GameEconomy" ? 2000 : 99);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialSaveFile,
    ::testing::Combine(::testing::Values("GameEconomy", "ShelvesData", "CartsData",
                                         "customersData"),
                       ::testing::ValuesIn(storage_test::SpecialFiles())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace sup
