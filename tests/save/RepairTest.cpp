// A save file that reads but needed fields replaced (a value of the wrong kind, a value outside
// its range) keeps every field that did read, is copied aside as "<file>.corrupt" before it is
// rewritten, and names the file and the field in a warning. No save ever holds a number that is
// not finite.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

// The text with the first `from` after `after` replaced by `to`.
std::string ReplaceFirst(std::string text, const std::string& after, const std::string& from,
                         const std::string& to) {
    // The search has two steps so that a field can be picked from the right record: with `after`
    // as "cartType":2, the first "maxAvailableCarts":3 from there on belongs to that cart. An
    // empty `after` is found at 0 and searches the whole text. If `after` is absent, npos is
    // passed on and ends in the failure below.
    const std::size_t start = text.find(after);
    const std::size_t at = start == std::string::npos ? start : text.find(from, start);
    if (at == std::string::npos) {
        // ADD_FAILURE marks the test as failed without leaving the function, so the unchanged text
        // still goes back to the caller.
        ADD_FAILURE() << "no " << from << " after " << after;
        return text;
    }
    return text.replace(at, from.size(), to);
}

// These accessors go through Instance on each call, so the same function reads the damaged run
// first and the restarted one later. The list accessors use at(), which throws on an index past
// the end.
const GameEconomyData& Economy() { return GameEconomy::Instance->gameEconomyData; }
const Carts& Cart(int i) { return CartsManager::Instance->cartsList.at(i); }
const LevelWiseCustomersData& Level(int i) {
    return CustomerJsonData::Instance->levelWiseCustomersDataList.at(i);
}
const Items& Shelf(int i) { return ShelvesJsonData::Instance->shelvesDataList.at(i).items; }

// `loaded` and `kept` are plain function pointers, so the lambdas given for them may not capture
// anything. They return double so that integer and float fields can share one comparison.
struct RepairCase {
    const char* name;
    const char* file;
    const char* after;   // the bad value goes into the first `from` after this text
    const char* from;
    const char* to;
    const char* field;   // the field the warning names
    double (*loaded)();  // the value the field loads as
    double expected;
    double (*kept)();    // a field read beside it, which keeps its value
    double keptValue;
};

// The first run's files with progress the bad fields stand beside.
class Repair : public ::testing::TestWithParam<RepairCase> {
  protected:
    // Each case damages its own folder, since the fixture is built anew for each one.
    TempDataFolder folder;
    void SetUp() override {
        GameRun run(folder.path());
        run.LoadGamePlay();
        GameEconomy::Instance->gameEconomyData.levelNumber = 2;
        GameEconomy::Instance->gameEconomyData.totalCash = 4321;
        GameEconomy::Instance->gameEconomyData.totalRP = 70;
        GameEconomy::Instance->UpdateJsonFile();
        // This leaves type 0 with 2 carts and type 1 with 3, both free and owned. The carts cases
        // search the file for exactly these numbers, so a change here must be made there too.
        CartsManager::Instance->BuyCarts({0, 0, 1, 1, 1});
        ShelvesData shelf = ShelvesJsonData::Instance->shelvesDataList[1];
        shelf.items.availableQuantity = {5, 6, 7};
        // The list must stay as long as itemName, so the places after 5, 6, 7 are filled with 3.
        // The leading 5 also lets the shelf cases find this record by the text
        // "availableQuantity":[5,.
        shelf.items.availableQuantity.resize(shelf.items.itemName.size(), 3);
        ShelvesJsonData::Instance->UpdateJsonFile(1, shelf, false);
        LevelWiseCustomersData level = CustomerJsonData::Instance->levelWiseCustomersDataList[0];
        level.totalServedCustomers = 2;
        // The changed copy takes effect only through this call, which stores it as record 0. The
        // customers cases then search for the 2 set above.
        CustomerJsonData::Instance->UpdateJsonFile(0, level);
    }
};

TEST_P(Repair, KeepsWhatReadCopiesTheFileAsideAndRewritesIt) {
    const RepairCase& c = GetParam();
    const std::string file = c.file;
    // The damage is made in the text the game itself wrote, so everything but the one field is as
    // a real save has it.
    const std::string bad = ReplaceFirst(folder.Read(file), c.after, c.from, c.to);
    folder.Write(file, bad);
    {
        ScopedLogCapture logs;
        GameRun run(folder.path());
        run.LoadGamePlay();
        // Both values are read while this run is alive: the replaced field, and a neighbour that
        // shows the file was not simply dropped for the defaults.
        EXPECT_DOUBLE_EQ(c.loaded(), c.expected);
        EXPECT_DOUBLE_EQ(c.kept(), c.keptValue) << "a field that read keeps its value";
        // For list files the field is a path with its index, such as Items[1].maxAvailableCarts,
        // so the warning points at one record.
        EXPECT_TRUE(logs.Contains(file + ": " + c.field)) << "the warning names file and field";
        EXPECT_TRUE(logs.Contains("kept the file as it was as " + file + ".corrupt"));
    }
    EXPECT_EQ(folder.Read(file + ".corrupt"), bad) << "the copy is the file as it was";
    const std::string rewritten = folder.Read(file);
    // If the file still equalled the damaged text, the repair would have happened in memory only
    // and would come back at the next start.
    EXPECT_NE(rewritten, bad);
    EXPECT_EQ(rewritten.find("null"), std::string::npos);

    // The rewritten file is clean: the next run replaces nothing and keeps no other copy.
    ScopedLogCapture logs;
    GameRun restart(folder.path());
    restart.LoadGamePlay();
    // The match is on this file's own prefix, so messages about other files do not count. A second
    // repair would also have left a copy named ".corrupt.1", since ".corrupt" is already taken.
    EXPECT_FALSE(logs.Contains(file + ": ")) << "nothing left to replace";
    EXPECT_FALSE(folder.Exists(file + ".corrupt.1"));
    // The same values after a restart show that the replacement was stored and that the neighbour
    // survived the rewrite.
    EXPECT_DOUBLE_EQ(c.loaded(), c.expected);
    EXPECT_DOUBLE_EQ(c.kept(), c.keptValue);
}

// This must equal the totalCash set in SetUp, because the cases use it as the value that is kept.
constexpr double kCash = 4321;

// A value of the wrong kind is not converted; in these cases the field loads as 0. The string "3"
// does not become 3, true does not become 1, and 2.5 is not cut to 2. Cart types count from 1
// while records count from 0, so the text "cartType":2 leads to Items[1].
INSTANTIATE_TEST_SUITE_P(
    WrongKind, Repair,
    ::testing::Values(
        RepairCase{"LevelAsString", "GameEconomy", "", "\"levelNumber\":2", "\"levelNumber\":\"3\"",
                   "levelNumber", [] { return double(Economy().levelNumber); }, 0,
                   [] { return double(Economy().totalCash); }, kCash},
        RepairCase{"SoundAsBool", "GameEconomy", "", "\"soundValue\":1.0", "\"soundValue\":true",
                   "soundValue", [] { return double(Economy().soundValue); }, 0,
                   [] { return double(Economy().totalRP); }, 70},
        RepairCase{"StringInAvailableQuantity", "ShelvesData", "\"availableQuantity\":[5,", "6",
                   "\"six\"", "Items[1].items.availableQuantity[1]",
                   [] { return double(Shelf(1).availableQuantity[1]); }, 0,
                   [] { return double(Shelf(1).availableQuantity[2]); }, 7},
        RepairCase{"OwnedCartsAsString", "CartsData", "\"cartType\":2", "\"maxAvailableCarts\":3",
                   "\"maxAvailableCarts\":\"3\"", "Items[1].maxAvailableCarts",
                   [] { return double(Cart(1).maxAvailableCarts); }, 0,
                   [] { return double(Cart(0).maxAvailableCarts); }, 2},
        RepairCase{"ServedAsFraction", "customersData", "", "\"totalServedCustomers\":2",
                   "\"totalServedCustomers\":2.5", "Items[0].totalServedCustomers",
                   [] { return double(Level(0).totalServedCustomers); }, 0,
                   [] { return double(Level(0).numberOfCustomersNeedToServe); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A number of the right kind but outside its range moves to the nearest bound instead of falling
// to 0. Owned carts of 6 or 2147483647 load as 5, free carts of -4 as 0, and a quota of 0 or -5 as
// 1, its lowest value. A soundValue of 1e300 is too large for a float but still loads as 1.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, Repair,
    ::testing::Values(
        RepairCase{"OwnedCartsAtIntMax", "CartsData", "\"cartType\":2", "\"maxAvailableCarts\":3",
                   "\"maxAvailableCarts\":2147483647", "Items[1].maxAvailableCarts",
                   [] { return double(Cart(1).maxAvailableCarts); }, 5,
                   [] { return double(Cart(1).availableCarts); }, 3},
        RepairCase{"NegativeFreeCarts", "CartsData", "\"cartType\":1", "\"availableCarts\":2",
                   "\"availableCarts\":-4", "Items[0].availableCarts",
                   [] { return double(Cart(0).availableCarts); }, 0,
                   [] { return double(Cart(0).maxAvailableCarts); }, 2},
        RepairCase{"OwnedCartsSix", "CartsData", "\"cartType\":1", "\"maxAvailableCarts\":2",
                   "\"maxAvailableCarts\":6", "Items[0].maxAvailableCarts",
                   [] { return double(Cart(0).maxAvailableCarts); }, 5,
                   [] { return double(Cart(1).maxAvailableCarts); }, 3},
        RepairCase{"CartType99", "CartsData", "", "\"cartType\":3", "\"cartType\":99",
                   "Items[2].cartType", [] { return double(Cart(2).cartType); }, 5,
                   [] { return double(Cart(1).maxAvailableCarts); }, 3},
        RepairCase{"QuotaZero", "customersData", "", "\"numberOfCustomersNeedToServe\":3",
                   "\"numberOfCustomersNeedToServe\":0", "Items[0].numberOfCustomersNeedToServe",
                   [] { return double(Level(0).numberOfCustomersNeedToServe); }, 1,
                   [] { return double(Level(0).totalServedCustomers); }, 2},
        RepairCase{"QuotaMinusFive", "customersData", "", "\"numberOfCustomersNeedToServe\":3",
                   "\"numberOfCustomersNeedToServe\":-5", "Items[0].numberOfCustomersNeedToServe",
                   [] { return double(Level(0).numberOfCustomersNeedToServe); }, 1,
                   [] { return double(Level(0).totalServedCustomers); }, 2},
        RepairCase{"NegativeRP", "GameEconomy", "", "\"totalRP\":70", "\"totalRP\":-20", "totalRP",
                   [] { return double(Economy().totalRP); }, 0,
                   [] { return double(Economy().totalCash); }, kCash},
        RepairCase{"MusicMinusThree", "GameEconomy", "", "\"musicValue\":0.6",
                   "\"musicValue\":-3", "musicValue", [] { return double(Economy().musicValue); },
                   0, [] { return double(Economy().levelNumber); }, 2},
        RepairCase{"Sound1e300", "GameEconomy", "", "\"soundValue\":1.0", "\"soundValue\":1e300",
                   "soundValue", [] { return double(Economy().soundValue); }, 1,
                   [] { return double(Economy().totalCash); }, kCash},
        RepairCase{"NegativeQuantity", "ShelvesData", "\"availableQuantity\":[5,", "6", "-6",
                   "Items[1].items.availableQuantity[1]",
                   [] { return double(Shelf(1).availableQuantity[1]); }, 0,
                   [] { return double(Shelf(1).availableQuantity[0]); }, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnlockedCase {
    int stored;
    int loaded;
};

class UnlockedShelves : public ::testing::TestWithParam<UnlockedCase> {};

TEST_P(UnlockedShelves, StoredCountLoadsWithinOneToThirteen) {
    TempDataFolder folder;
    {
        GameRun run(folder.path());
        // This run only stores the count and ends without loading the game, so the value is
        // brought into range by the second run.
        run.preferences->SetInt(ShelvesJsonData::kUnlockedShelvesKey, GetParam().stored);
    }
    ScopedLogCapture logs;
    GameRun run(folder.path());
    run.LoadGamePlay();
    EXPECT_EQ(ShelvesJsonData::Instance->totalUnlockedShleves, GetParam().loaded);
    // The corrected count must be stored back in the preferences and not just held in memory.
    EXPECT_EQ(run.preferences->GetInt(ShelvesJsonData::kUnlockedShelvesKey), GetParam().loaded);
    const bool moved = GetParam().stored != GetParam().loaded;
    // Comparing two flags checks both directions: a stored 14 must warn because it loads as 13,
    // and a stored 13 must stay silent.
    EXPECT_EQ(logs.Contains("preferences: totalUnlockedShleves: " +
                            std::to_string(GetParam().stored) + " is outside 1 to 13"),
              moved);
}

// The values sit on both sides of each bound, 14 against 13 and 0 against 1, with 999 and -5 far
// outside.
INSTANTIATE_TEST_SUITE_P(Preferences, UnlockedShelves,
                         ::testing::Values(UnlockedCase{999, 13}, UnlockedCase{14, 13},
                                           UnlockedCase{13, 13}, UnlockedCase{1, 1},
                                           UnlockedCase{0, 1}, UnlockedCase{-5, 1}),
                         [](const auto& info) {
                             // A test name may not contain a minus sign, so a value such as -5
                             // goes through CaseName instead of being printed directly.
                             return "Stored" + test::CaseName(double(info.param.stored));
                         });

class NotFinite : public ::testing::TestWithParam<float> {};

TEST_P(NotFinite, VolumeIsNeverWrittenAsNull) {
    TempDataFolder folder;
    {
        GameRun run(folder.path());
        run.LoadGamePlay();
        // The field is set directly, past any setter, so the save that follows is what has to deal
        // with the value.
        GameEconomy::Instance->gameEconomyData.musicValue = GetParam();
        GameEconomy::Instance->UpdateJsonFile();
        // The file is read while the run is still alive, so this is the text UpdateJsonFile left
        // and not one written on closing.
        const std::string text = folder.Read("GameEconomy");
        EXPECT_EQ(text.find("null"), std::string::npos) << text;
        // The value in memory must be finite as well, or the running game would go on with a
        // number that its own save does not hold.
        EXPECT_TRUE(std::isfinite(GameEconomy::Instance->gameEconomyData.musicValue));
    }
    GameRun restart(folder.path());
    restart.LoadGamePlay();
    EXPECT_TRUE(std::isfinite(GameEconomy::Instance->gameEconomyData.musicValue));
}

INSTANTIATE_TEST_SUITE_P(Economy, NotFinite,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(),
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity()),
                         [](const auto& info) {
                             // NaN is tested first because comparisons with it are false:
                             // info.param > 0 would send it to "MinusInfinity", a name already
                             // used by another case.
                             return std::isnan(info.param) ? std::string("NaN")
                                    : info.param > 0       ? std::string("PlusInfinity")
                                                           : std::string("MinusInfinity");
                         });

}  // namespace
}  // namespace sup
