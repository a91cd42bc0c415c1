// A save whose marker exists but whose file gives nothing usable is kept aside as
// "<file>.corrupt" with a warning, and the owner starts from its defaults and rewrites the file.
// A file that parses but holds fewer records than the game indexes is completed instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameRun.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// Unlike UnmarkedCase, content may not be null here: it is written to the file and later compared
// with the kept copy without a check.
struct DamageCase {
    const char* file;
    const char* content;
};

std::string PrintCase(const ::testing::TestParamInfo<DamageCase>& info) {
    // Several cases share a file, so the index makes the names unique, as in GameEconomy_0 and
    // GameEconomy_1.
    return std::string(info.param.file) + "_" + std::to_string(info.index);
}

// How many records the owner of a file holds now.
size_t RecordsHeld(const std::string& file) {
    // The economy is a single record and not a list, so its count is fixed. A name that matches
    // none of the tests falls through to the customers list, and the owners must be loaded before
    // this is called.
    if (file == "GameEconomy") return 1;
    if (file == "ShelvesData") return ShelvesJsonData::Instance->shelvesDataList.size();
    if (file == "CartsData") return CartsManager::Instance->cartsList.size();
    return CustomerJsonData::Instance->levelWiseCustomersDataList.size();
}

class DamagedSave : public ::testing::TestWithParam<DamageCase> {
  protected:
    TempDataFolder folder;
    // Each case gets a new fixture and so its own folder. Cash of 99 differs from the default
    // 2000, so the amount loaded later tells whether the economy was read or started afresh.
    void SetUp() override { save_test::SaveAGameWithCash(folder.path(), 99); }
};

TEST_P(DamagedSave, IsKeptAsideAndTheOwnerStartsFromTheDefaults) {
    const std::string file = GetParam().file;
    // Only the save file is overwritten. The preferences still hold its marker, which sets this
    // apart from the cases where the marker is lost too.
    folder.Write(file, GetParam().content);
    ScopedLogCapture logs;
    GameRun run(folder.path());
    run.LoadGamePlay();

    EXPECT_EQ(folder.Read(file + ".corrupt"), GetParam().content);
    EXPECT_TRUE(logs.Contains(file + ".corrupt")) << "the warning names the kept copy";
    const std::string rewritten = folder.Read(file);
    Json::ParseResult parsed = Json::Parse(rewritten);
    ASSERT_TRUE(parsed) << rewritten;
    // "{}" parses as well, so the parse check alone would accept an empty object, which is itself
    // one of the damaged texts below.
    EXPECT_NE(rewritten, "{}");
    EXPECT_GT(RecordsHeld(file), 0u);
    if (file == "GameEconomy")
        EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, 2000);
    else
        EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, 99) << "others untouched";
}

// Some texts do not parse, such as the one cut off inside "totalCa". Others are valid JSON of the
// wrong shape: an array for the economy, "Items" as an object instead of an array, or "Items"
// holding numbers instead of records.
INSTANTIATE_TEST_SUITE_P(
    Recovery, DamagedSave,
    ::testing::Values(DamageCase{"GameEconomy", "{}"}, DamageCase{"GameEconomy", ""},
                      DamageCase{"GameEconomy", R"({"levelNumber":3,"totalCa)"},
                      DamageCase{"GameEconomy", "[1,2,3]"}, DamageCase{"ShelvesData", "{}"},
                      DamageCase{"ShelvesData", "not json"},
                      DamageCase{"ShelvesData", R"({"Items":{"shelfName":"x"}})"},
                      DamageCase{"CartsData", "{}"},
                      DamageCase{"CartsData", R"({"Items":[{"cartT)"},
                      DamageCase{"customersData", ""}, DamageCase{"customersData", "{}"},
                      DamageCase{"customersData", R"({"Items":[1,2]})"}),
    PrintCase);

TEST(Recovery, MissingFileWithItsMarkerIsRewrittenFromTheDefaults) {
    TempDataFolder folder;
    { GameRun(folder.path()).LoadGamePlay(); }
    // The temporary run above ended with its statement, leaving both file and marker. Only the
    // file is removed here, so the marker now promises a file that is not there.
    std::filesystem::remove(folder.File("CartsData"));
    ScopedLogCapture logs;
    GameRun run(folder.path());
    run.LoadGamePlay();
    EXPECT_TRUE(logs.Contains("CartsData: the file is missing"));
    // There was no content to keep, so no copy may appear.
    EXPECT_FALSE(folder.Exists("CartsData.corrupt"));
    EXPECT_EQ(CartsManager::Instance->cartsList.size(), 5u);
    EXPECT_TRUE(Json::Parse(folder.Read("CartsData")));
}

TEST(Recovery, AnEarlierDamagedCopyIsNeverOverwritten) {
    TempDataFolder folder;
    { GameRun(folder.path()).LoadGamePlay(); }
    // A copy from earlier damage already holds the first name, so the new damage has to go to the
    // next one, "GameEconomy.corrupt.1".
    folder.Write("GameEconomy.corrupt", "first damage");
    folder.Write("GameEconomy", "second damage");
    { GameRun(folder.path()).LoadGamePlay(); }
    EXPECT_EQ(folder.Read("GameEconomy.corrupt"), "first damage");
    EXPECT_EQ(folder.Read("GameEconomy.corrupt.1"), "second damage");
}

TEST(Completion, ShortListsAreCompletedFromTheDefaultsAndKeepWhatTheyHeld) {
    TempDataFolder folder;
    { GameRun(folder.path()).LoadGamePlay(); }
    folder.Write("customersData",
                 R"({"Items":[{"numberOfCustomersNeedToServe":3,"totalServedCustomers":2}]})");
    // An empty "Items" list has the right shape and is completed, whereas "{}" without "Items"
    // counts as damage in DamagedSave.
    folder.Write("CartsData", R"({"Items":[]})");
    folder.Write("ShelvesData",
                 R"({"Items":[{"shelfName":"Kept","lockedStatus":false,)"
                 R"("items":{"itemName":["a"],"itemPrice":[7],"availableQuantity":[4]}}]})");
    // The run is held by pointer so that reset() can end it before the restart in the same scope.
    // The references levels and shelves belong to this run's owners and are not used after that
    // point.
    auto run = std::make_unique<GameRun>(folder.path());
    run->LoadGamePlay();
    const GameContent& content = test::ShippedContent();

    const auto& levels = CustomerJsonData::Instance->levelWiseCustomersDataList;
    ASSERT_EQ(levels.size(), 13u);
    EXPECT_EQ(levels[0].totalServedCustomers, 2);
    // The file held only record 0, so record 12 must come from the shipped content at the same
    // index.
    EXPECT_EQ(levels[12].numberOfCustomersNeedToServe,
              content.levels.levels[12].numberOfCustomersNeedToServe);

    EXPECT_EQ(CartsManager::Instance->cartsList.size(), content.carts.cartTypes.size());
    // usedCarts runs parallel to cartsList and must grow with it, even though the file listed no
    // carts at all.
    EXPECT_EQ(CartsManager::Instance->usedCarts.size(), content.carts.cartTypes.size());

    const auto& shelves = ShelvesJsonData::Instance->shelvesDataList;
    ASSERT_EQ(shelves.size(), content.catalogue.shelves.size());
    EXPECT_EQ(shelves[0].shelfName, "Kept");
    EXPECT_FALSE(shelves[0].lockedStatus);
    // Completion also reaches inside a kept shelf. The file held one product, so quantity 0 stays
    // at 4 while quantity 1 comes from the shipped product 1.
    const size_t products = content.catalogue.shelves[0].products.size();
    ASSERT_EQ(shelves[0].items.availableQuantity.size(), products);
    EXPECT_EQ(shelves[0].items.availableQuantity[0], 4);
    EXPECT_EQ(shelves[0].items.availableQuantity[1],
              content.catalogue.shelves[0].products[1].availableQuantity);
    // The holder is a second list of the same shelves, and it must be completed to the same length
    // as the first.
    EXPECT_EQ(ShelvesJsonData::Instance->shelvesDataListHolder[0].items.availableQuantity.size(),
              products);

    // The completed lists are what the files hold now.
    run.reset();
    // This run reads only what the previous one stored, so 13 levels and the name "Kept" must both
    // have been written back.
    GameRun restart(folder.path());
    restart.LoadGamePlay();
    EXPECT_EQ(CustomerJsonData::Instance->levelWiseCustomersDataList.size(), 13u);
    EXPECT_EQ(ShelvesJsonData::Instance->shelvesDataList[0].shelfName, "Kept");
}

}  // namespace
}  // namespace sup
