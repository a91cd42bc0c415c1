// A save file replaced by something that is not a regular file (a folder, a FIFO, a link to a
// device, a file past the read limit) is a damaged save: the boot neither blocks nor runs out of
// memory, the thing is kept aside as "<file>.corrupt" with a warning saying what it is, and the
// owner starts from its defaults and writes a regular file again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "GameRun.h"
#include "engine/storage/RefusedFiles.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "save/GameEconomy.h"

namespace sup {
namespace {

namespace fs = std::filesystem;
using save_test::GameRun;
using save_test::TempDataFolder;
using storage_test::RefusedFile;

class RefusedSaveFile
    : public ::testing::TestWithParam<std::tuple<const char*, RefusedFile>> {
  protected:
    TempDataFolder folder;
    void SetUp() override { save_test::SaveAGameWithCash(folder.path(), 99); }
};

TEST_P(RefusedSaveFile, IsKeptAsideAndTheOwnerStartsFromTheDefaults) {
    const std::string file = std::get<0>(GetParam());
    const RefusedFile& kind = std::get<1>(GetParam());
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
    Kinds, RefusedSaveFile,
    ::testing::Combine(::testing::Values("GameEconomy", "ShelvesData", "CartsData",
                                         "customersData"),
                       ::testing::ValuesIn(storage_test::RefusedFiles())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace sup
