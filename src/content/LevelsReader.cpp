/*
 * Turns the parsed levels JSON into a LevelTable and reports each broken rule through the shared
 * ContentReader instead of stopping at the first. ReadLevels builds one LevelContent per array
 * entry and compares its cart limit with that of the level stored before it. The finished list
 * then goes to ReadCartUnlockLevels, which works out the expected unlock levels from it, so the
 * levels have to be read first. The returned table may hold rejected values; LoadGameContent hands
 * out content only when no error was recorded.
 */
#include "content/LevelsReader.h"

#include <string>

#include "content/GameContent.h"

namespace sup {

namespace {

// The tutorial's texts and locks count on three customers on the first level, and on at
// least three on the second (its lesson ends when the second one is served).
constexpr int kFirstLevelQuota = 3;
constexpr int kSecondLevelMinQuota = 3;

// Customer types count from 1 and 0 is a legal "send nobody" entry, which is why this range has
// one value more than the zero-based cart ids.
constexpr IntRange kCustomerType{0, GameContent::kCartTypeCount};
constexpr FloatRange kPatience{0, 3600, true};

// Needs a purchaseableCartId that is already known to be in range, since each sent type is judged
// against it. It changes nothing in the level and speaks only through in.Fail.
void CheckSequence(const LevelContent& level, std::size_t index, const std::string& path,
                   ContentReader& in) {
    const std::string field = ContentReader::Field(path, "nextCustomerType");
    const std::vector<int>& types = level.nextCustomerType;
    // The sequence cycles through all entries but the last one.
    if (types.size() < 2) {
        in.Fail(field, "at least 2 entries expected (the last one is never sent), found " +
                           std::to_string(types.size()));
        // Going on would also report that nobody is sent, a second message for the same short
        // list.
        return;
    }
    bool sendsSomeone = false;
    // Written as i + 1 < size to leave out the last entry: for {1, 2, 5} only the 1 and the 2 are
    // judged, and the 5 is never compared with the shop.
    for (std::size_t i = 0; i + 1 < types.size(); ++i) {
        // Types are one above cart ids: with purchaseableCartId 2 the shop sells types 1 to 3, so
        // type 4 fails because 4 - 1 > 2.
        const int type = types[i];
        if (type <= 0) continue;
        // Set before the type is judged, so a sequence whose only customers have a wrong type is
        // not also reported as sending nobody.
        sendsSomeone = true;
        const std::string entry = ContentReader::Item(field, i);
        // During the tutorial a customer's type depends on timing; only type 1 keeps its
        // products on the stock the tutorial orders.
        if (index < 2 && type != 1) {
            in.Fail(entry, "the tutorial levels send only type 1 customers (or 0 to skip)");
        } else if (type - 1 > level.purchaseableCartId) {
            in.Fail(entry, "type " + std::to_string(type) +
                               " is sent but the shop sells only cart types 1 to " +
                               std::to_string(level.purchaseableCartId + 1) +
                               " at this level (purchaseableCartId)");
        }
    }
    if (!sendsSomeone) in.Fail(field, "sends no customer: every sent entry is 0");
}

// The index is the entry's position in the JSON array, counted from 0; it decides which tutorial
// rules apply. The path is the prefix for the messages.
LevelContent ReadLevel(const Json& json, std::size_t index, const std::string& path,
                       ContentReader& in) {
    LevelContent level;
    level.numberOfCustomersNeedToServe =
        in.Int(json, path, "numberOfCustomersNeedToServe", IntRange{1, 1000});
    level.nextCustomerType = in.IntList(json, path, "nextCustomerType", kCustomerType);
    level.initialWaitTime = in.Float(json, path, "initialWaitTime", FloatRange{0, 3600});
    level.customerGenerationWaitTime =
        in.Float(json, path, "customerGenerationWaitTime", kPatience);
    level.waitTimeOfCustomerAtCartPosition =
        in.Float(json, path, "waitTimeOfCustomerAtCartPosition", kPatience);
    level.waitTimeOfCustomerAtQueueTop =
        in.Float(json, path, "waitTimeOfCustomerAtQueueTop", kPatience);
    level.rewardedVideoAmount = in.Int(json, path, "rewardedVideoAmount", IntRange{0});
    const IntRange cartIds{0, GameContent::kCartTypeCount - 1};
    level.purchaseableCartId = in.Int(json, path, "purchaseableCartId", cartIds);
    // Judged against a valid cart limit only, so one bad field gives one message.
    if (json.Find("nextCustomerType") &&
        ContentReader::HoldsInt(json, "purchaseableCartId", cartIds)) {
        CheckSequence(level, index, path, in);
    }
    const std::string quota = ContentReader::Field(path, "numberOfCustomersNeedToServe");
    // The first level needs the exact quota while the second has only a lower bound: a quota of 4
    // fails at index 0 but passes at index 1.
    if (index == 0 && level.numberOfCustomersNeedToServe != kFirstLevelQuota) {
        in.Fail(quota, "must be " + std::to_string(kFirstLevelQuota) +
                           ": the tutorial counts on three customers on the first level");
    }
    if (index == 1 && level.numberOfCustomersNeedToServe < kSecondLevelMinQuota) {
        in.Fail(quota, "must be at least " + std::to_string(kSecondLevelMinQuota) +
                           ": the tutorial's lesson on this level ends with its second customer");
    }
    return level;
}

// The locked-cart alert names the level number from which the shop sells the type.
void ReadCartUnlockLevels(const Json& root, LevelTable& table, ContentReader& in) {
    const bool present = root.Find("cartUnlockLevels") != nullptr;
    table.cartUnlockLevels =
        in.IntList(root, "", "cartUnlockLevels", IntRange{1, GameContent::kLevelCount});
    // An absent list ends here, before the count check could add its own message about zero
    // entries.
    if (!present) return;
    const std::size_t types = GameContent::kCartTypeCount;
    if (table.cartUnlockLevels.size() != types) {
        in.Fail("cartUnlockLevels", std::to_string(types) +
                                        " entries expected (one per cart type), found " +
                                        std::to_string(table.cartUnlockLevels.size()));
        return;
    }
    // The search below takes a level's place in the table as its number, which holds only when the
    // table is complete. Entries that were not objects are left out of it.
    if (table.levels.size() != static_cast<std::size_t>(GameContent::kLevelCount)) return;
    for (std::size_t type = 0; type < types; ++type) {
        // Finds the first level whose cart limit reaches this type. If the limits run 0, 0, 1,
        // type index 1 is first sold at level index 2, so cartUnlockLevels[1] must be 3.
        for (std::size_t level = 0; level < table.levels.size(); ++level) {
            if (table.levels[level].purchaseableCartId < static_cast<int>(type)) continue;
            const int expected = static_cast<int>(level) + 1;
            if (table.cartUnlockLevels[type] != expected) {
                in.Fail(ContentReader::Item("cartUnlockLevels", type),
                        "must be " + std::to_string(expected) + ": levels[" +
                            std::to_string(level) + "] is the first whose shop sells cart type " +
                            std::to_string(type + 1));
            }
            // Later levels sell the type too, so only the first match may set the expected number.
            break;
        }
    }
}

}  // namespace

LevelTable ReadLevels(const Json& root, ContentReader& in) {
    LevelTable table;
    if (const Json::Array* levels = in.Array(root, "", "levels")) {
        // A wrong count is reported but the entries are still read, so their own errors show up in
        // the same run.
        if (levels->size() != static_cast<std::size_t>(GameContent::kLevelCount)) {
            in.Fail("levels", std::to_string(GameContent::kLevelCount) +
                                  " levels expected, found " + std::to_string(levels->size()));
        }
        for (std::size_t i = 0; i < levels->size(); ++i) {
            const std::string item = ContentReader::Item("levels", i);
            if (!in.ExpectObject((*levels)[i], item)) continue;
            // Passes the array position i, not the table size, so tutorial rules and messages stay
            // tied to the JSON entry even after an earlier one was skipped.
            table.levels.push_back(ReadLevel((*levels)[i], i, item, in));
            const std::size_t n = table.levels.size();
            // Compares the two levels stored last. Equal limits pass, so 1, 1, 2 is fine while 2,
            // 1 fails at its second level.
            if (n >= 2 &&
                table.levels[n - 1].purchaseableCartId < table.levels[n - 2].purchaseableCartId) {
                in.Fail(ContentReader::Field(item, "purchaseableCartId"),
                        "must not be lower than the level before (cart types never lock again)");
            }
        }
    }
    ReadCartUnlockLevels(root, table, in);
    table.refusedCustomersType =
        in.IntList(root, "", "refusedCustomersType", IntRange{1, GameContent::kCartTypeCount});
    table.stopSendCustomers = in.Bool(root, "", "stopSendCustomers");
    table.isTestBuild = in.Bool(root, "", "isTestBuild");
    return table;
}

}  // namespace sup
