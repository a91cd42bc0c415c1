// A fresh data folder after one run holds the four files as the game writes them, with their
// markers; a second run over the same folder reads them back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "platform/storage/Json.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// Returns the keys in the order the object gives them, which the order checks below depend on. A
// value that is not an object gives an empty list, so a comparison fails instead of crashing.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    if (const Json::Object* members = object.AsObject())
        for (const auto& [key, value] : *members) keys.push_back(key);
    return keys;
}

// The wrapper needs an "Items" array with at least one entry, as nothing is checked here. The
// result refers into the wrapper, so callers keep the parsed document in a named variable.
const Json& FirstItem(const Json& wrapper) {
    return (*wrapper.Find("Items")->AsArray())[0];
}

// Uses EXPECT because gtest's ASSERT macros work only in functions that return void. After a parse
// error the test is marked as failed and goes on with an empty Json.
Json ParseFile(const TempDataFolder& folder, const std::string& name) {
    Json::ParseResult parsed = Json::Parse(folder.Read(name));
    EXPECT_TRUE(parsed) << name << ": " << parsed.error;
    return parsed ? *parsed.value : Json();
}

// The run is local to SetUp and has ended before a test body starts, so the tests see only what it
// left in the folder.
struct FirstRun : ::testing::Test {
    TempDataFolder folder;
    void SetUp() override {
        GameRun run(folder.path());
        run.LoadGamePlay();
    }
};

// Compares the whole text, which fixes the key order, the lack of spaces and the number format: a
// whole float is written as 1.0 and not as 1.
TEST_F(FirstRun, EconomyFileHoldsTheFirstRunRecordCompactAndInOrder) {
    EXPECT_EQ(
        folder.Read("GameEconomy"),
        R"({"levelNumber":0,"totalCash":2000,"totalRP":0,"musicValue":0.6,"soundValue":1.0,)"
        R"("isTutorialCompleted":false,"isGameCompleted":false,"tutorialCompletionState":1})");
}

TEST_F(FirstRun, ListFilesHoldEveryDefaultRecordWithKeysInDeclarationOrder) {
    const GameContent& content = test::ShippedContent();
    const Json shelves = ParseFile(folder, "ShelvesData");
    // Has to stop the test on failure, since the next line dereferences the same lookup.
    ASSERT_NE(shelves.Find("Items"), nullptr);
    EXPECT_EQ(shelves.Find("Items")->Size(), content.catalogue.shelves.size());
    EXPECT_EQ(KeysOf(FirstItem(shelves)),
              (std::vector<std::string>{"shelfName", "shelfPrice", "lockedStatus",
                                        "isItemsAreAddedInShelf", "items"}));
    EXPECT_EQ(KeysOf(*FirstItem(shelves).Find("items")),
              (std::vector<std::string>{"itemName", "itemPrice", "availableQuantity"}));
    EXPECT_EQ(*FirstItem(shelves).Find("shelfName")->AsString(),
              content.catalogue.shelves[0].shelfName);

    const Json carts = ParseFile(folder, "CartsData");
    EXPECT_EQ(carts.Find("Items")->Size(), content.carts.cartTypes.size());
    EXPECT_EQ(KeysOf(FirstItem(carts)),
              (std::vector<std::string>{"cartType", "availableCarts", "maxAvailableCarts"}));

    const Json customers = ParseFile(folder, "customersData");
    ASSERT_EQ(customers.Find("Items")->Size(), 13u);
    EXPECT_EQ(
        KeysOf(FirstItem(customers)),
        (std::vector<std::string>{"numberOfCustomersNeedToServe", "numberOfCustomersRefusedToServe",
                                  "totalServedCustomers", "numberOfSentCustomersToMarket"}));
    EXPECT_EQ(FirstItem(customers).Find("numberOfCustomersNeedToServe")->AsInt(),
              content.levels.levels[0].numberOfCustomersNeedToServe);
}

TEST_F(FirstRun, FilesAreCompactUtf8WithoutByteOrderMark) {
    for (const char* name : {"GameEconomy", "ShelvesData", "CartsData", "customersData"}) {
        const std::string text = folder.Read(name);
        ASSERT_FALSE(text.empty()) << name;
        // 0xEF is the first byte of the UTF-8 byte order mark. Without the cast, a signed char
        // would hold it as -17 and never equal 0xEF, so the check could not fail.
        EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF) << name;
        // Compact: the text is exactly what writing its own parse gives.
        EXPECT_EQ(ParseFile(folder, name).Dump(), text) << name;
    }
}

TEST_F(FirstRun, SetsEveryMarkerToOne) {
    // Only constructed, with no scene loaded, so the markers read here are the ones the first run
    // stored.
    GameRun second(folder.path());
    for (const char* key :
         {"GameEconomyData", "ShelvesJson", "CartsData", "customersData", "totalUnlockedShleves"})
        EXPECT_EQ(second.preferences->GetInt(key, -1), 1) << key;
}

TEST_F(FirstRun, SecondRunReadsWhatTheFilesHold) {
    {
        // This run lives in its own block so that it ends before the restart. It changes one
        // record of each of the four files, and each change goes through the manager that owns the
        // file.
        GameRun run(folder.path());
        run.LoadGamePlay();
        GameEconomy::Instance->gameEconomyData.totalCash = 777;
        GameEconomy::Instance->UpdateJsonFile();
        ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
        // Edits a copy and hands it to UpdateJsonFile, so the new quantity reaches the manager
        // through the save and not by a direct change to its list.
        ShelvesData record = shelves.shelvesDataList[3];
        record.items.availableQuantity[1] = 42;
        shelves.UpdateJsonFile(3, record, false);
        CustomerJsonData::Instance->CustomerServedSuccessfully(0);
        CartsManager::Instance->BuyCarts({2});
    }
    GameRun restart(folder.path());
    restart.LoadGamePlay();
    EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, 777);
    EXPECT_EQ(ShelvesJsonData::Instance->shelvesDataList[3].items.availableQuantity[1], 42);
    // Loading fills two shelf lists, and both must have the saved quantity.
    EXPECT_EQ(ShelvesJsonData::Instance->shelvesDataListHolder[3].items.availableQuantity[1], 42);
    EXPECT_EQ(CustomerJsonData::Instance->levelWiseCustomersDataList[0].totalServedCustomers, 1);
    EXPECT_EQ(CartsManager::Instance->cartsList[2].maxAvailableCarts, 1);
    EXPECT_EQ(CartsManager::Instance->cartsList[2].availableCarts, 1);
}

TEST_F(FirstRun, SecondRunDoesNotRewriteTheFiles) {
    // Leaves one known key and one unknown key. The unknown one must not upset the load, and
    // finding it still in the file at the end proves that the file was not written again.
    folder.Write("GameEconomy", R"({"totalCash":55,"extra":"ignored"})");
    GameRun restart(folder.path());
    restart.LoadGamePlay();
    const GameEconomyData& data = GameEconomy::Instance->gameEconomyData;
    EXPECT_EQ(data.totalCash, 55);
    EXPECT_EQ(data.levelNumber, 0);              // missing keys keep the constructor defaults
    EXPECT_EQ(data.tutorialCompletionState, 1);  // not the scene's values
    // The first run had written 0.6 here, so a 0 shows that the value comes from neither the old
    // file nor the first-run record.
    EXPECT_FLOAT_EQ(data.musicValue, 0);
    EXPECT_EQ(folder.Read("GameEconomy"), R"({"totalCash":55,"extra":"ignored"})");
}

}  // namespace
}  // namespace sup
