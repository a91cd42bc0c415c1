/*
 * Tests the field layer that turns records into Json values and back by way of each record's
 * Fields method. Writing visits the fields in order to build an object; reading visits the same
 * fields, takes what fits, leaves defaults elsewhere and returns one problem text per misfit.
 * Those texts carry the path to the value, such as "open[0]", and are compared word for word
 * because they end up in the log. The local Store record nests the game's records to cover the
 * kinds in combination.
 */
#include "save/JsonFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleShelf.h"
#include "save/GameEconomyData.h"
#include "save/ShelvesData.h"

namespace sup {
namespace {

using storage_test::SampleShelf;

// Every kind of field at once, around the game's own records: nested records, lists of records,
// lists of bools and floats.
struct Store {
    std::string name = "Corner";
    GameEconomyData economy;
    std::vector<ShelvesData> shelves;
    // Starts non-empty, so a test can tell a list that was left alone from one that was replaced.
    std::vector<bool> open = {true};
    std::vector<float> volumes;

    // One visitor method serves both directions: the visitor type decides whether a field is read
    // or written. The order of the calls fixes the key order in the text and also the order in
    // which problems are reported.
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("economy", economy);
        v("shelves", shelves);
        v("open", open);
        v("volumes", volumes);
    }
    // Compares member by member, floats exactly, so a round trip that lost the last bit of a float
    // would fail.
    bool operator==(const Store&) const = default;
};

// Despite its name it does not stop the test: bad text records a failure and the caller goes on
// with a null value.
Json ParseOrDie(const std::string& text) {
    Json::ParseResult parsed = Json::Parse(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? *parsed.value : Json();
}

TEST(JsonFieldsWrite, KeysFollowFieldOrderInCompactText) {
    GameEconomyData economy;
    economy.levelNumber = 3;
    economy.totalCash = 2000;
    // 0.6 has no exact binary form. Written as a double, this float would come out as
    // 0.6000000238418579, so the short "0.6" below shows that the value is still treated as a
    // float.
    economy.musicValue = 0.6f;
    economy.soundValue = 1.0f;
    economy.isTutorialCompleted = true;
    EXPECT_EQ(ToJson(economy).Dump(),
              R"({"levelNumber":3,"totalCash":2000,"totalRP":0,"musicValue":0.6,)"
              R"("soundValue":1.0,"isTutorialCompleted":true,"isGameCompleted":false,)"
              R"("tutorialCompletionState":1})");
}

TEST(JsonFieldsWrite, NestedRecordsAndLists) {
    Store store;
    store.shelves = {SampleShelf(0)};
    store.open = {true, false};
    store.volumes = {0.25f};
    const Json json = ToJson(store);
    EXPECT_EQ(json.Find("shelves")->Dump(),
              R"([{"shelfName":"Shelf 0","shelfPrice":0,"lockedStatus":false,)"
              R"("isItemsAreAddedInShelf":true,"items":{"itemName":["Item 0_0","Item 0_1",)"
              R"("Item 0_2","Item 0_3"],"itemPrice":[5,6,7,8],)"
              R"("availableQuantity":[0,10,20,30]}}])");
    // std::vector<bool> hands out proxy objects instead of references to bool, so it deserves a
    // check apart from the other lists.
    EXPECT_EQ(json.Find("open")->Dump(), "[true,false]");
    EXPECT_EQ(json.Find("volumes")->Dump(), "[0.25]");
    EXPECT_TRUE(json.Find("economy")->IsObject());
}

TEST(JsonFieldsRead, EveryKindRoundTripsThroughText) {
    Store store;
    store.name = "Big \"Market\"";
    store.economy.totalCash = 12345;
    store.economy.musicValue = 0.1f;
    store.economy.isGameCompleted = true;
    store.shelves = {SampleShelf(0), SampleShelf(1), SampleShelf(2)};
    store.open = {false, true, true};
    // 0.3 and 0.001 are not exact in binary, so they return unchanged only if the written text
    // identifies the same float.
    store.volumes = {0.3f, 1.0f, 1e-3f};
    Store read;
    // Goes through text rather than handing the Json value straight over, so quoting, number
    // formatting and parsing are part of the trip. The quotes in the name need escaping on the
    // way.
    const FieldProblems problems = FromJson(ParseOrDie(ToJson(store).Dump()), read);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(read, store);
}

struct ReadCase {
    const char* name;
    std::string text;
    GameEconomyData expected;
    std::string problem;  // empty when none is expected
};

// Builds an expected record from the constructor's defaults plus one change, so each row states
// just what the text should alter. A default that is changed later needs no edits here.
GameEconomyData With(void (*change)(GameEconomyData&)) {
    GameEconomyData e;
    change(e);
    return e;
}

class JsonFieldsReadEconomy : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonFieldsReadEconomy, KeepsDefaultsWhereTheTextHasNothingUsable) {
    const ReadCase& c = GetParam();
    GameEconomyData economy;
    const FieldProblems problems = FromJson(ParseOrDie(c.text), economy);
    EXPECT_EQ(economy, c.expected);
    if (c.problem.empty()) {
        // front() would be invalid on an empty list, but the streamed message is evaluated only
        // when the check fails, and then there is at least one problem.
        EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
        // ASSERT rather than EXPECT, because the next line reads the first element.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems.front(), c.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonFieldsReadEconomy,
    ::testing::Values(
        ReadCase{"EmptyObjectKeepsConstructorDefaults", "{}", GameEconomyData{}, ""},
        ReadCase{"MissingKeysKeepDefaults", R"({"totalCash":5})",
                 With([](GameEconomyData& e) { e.totalCash = 5; }), ""},
        ReadCase{"UnknownKeysIgnored", R"({"bonus":[1,2],"totalCash":5,"x":{}})",
                 With([](GameEconomyData& e) { e.totalCash = 5; }), ""},
        ReadCase{"KeysInAnyOrder", R"({"tutorialCompletionState":3,"levelNumber":2})",
                 With([](GameEconomyData& e) {
                     e.tutorialCompletionState = 3;
                     e.levelNumber = 2;
                 }),
                 ""},
        ReadCase{"TutorialMarkerPastTheFirstCart", R"({"tutorialCompletionState":6})",
                 With([](GameEconomyData& e) { e.tutorialCompletionState = 6; }), ""},
        ReadCase{"StringForInt", R"({"totalCash":"lots","totalRP":3})",
                 With([](GameEconomyData& e) { e.totalRP = 3; }),
                 "totalCash: expected an int, found a string; kept the default"},
        ReadCase{"FractionForInt", R"({"totalCash":2.5})", GameEconomyData{},
                 "totalCash: expected an int, found a float; kept the default"},
        ReadCase{"WholeFloatForInt", R"({"totalCash":7.0})",
                 With([](GameEconomyData& e) { e.totalCash = 7; }), ""},
        ReadCase{"IntPastIntRange", R"({"totalCash":3000000000})", GameEconomyData{},
                 "totalCash: expected an int, found a whole number outside the int range; kept the "
                 "default"},
        ReadCase{"IntForFloat", R"({"musicValue":1})",
                 With([](GameEconomyData& e) { e.musicValue = 1.0f; }), ""},
        ReadCase{"NullForFloat", R"({"soundValue":null})", GameEconomyData{},
                 "soundValue: expected a float, found null; kept the default"},
        ReadCase{"IntForBool", R"({"isGameCompleted":1})", GameEconomyData{},
                 "isGameCompleted: expected a bool, found an int; kept the default"},
        ReadCase{"ObjectForInt", R"({"tutorialCompletionState":{"a":1}})", GameEconomyData{},
                 "tutorialCompletionState: expected an int, found an object; kept the default"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonFieldsRead, BadListElementTakesItsDefaultTheOthersKeepTheirValuesAndPlaces) {
    Store store;
    const Json json = ParseOrDie(
        R"({"name":"Kept","shelves":[{"shelfName":"A"},)"
        R"({"shelfName":"B","items":{"itemPrice":[1,2,"x"],"availableQuantity":[4]}}],"open":[1]})");
    // Two of the values are unusable, at different depths: the "x" in the second shelf's prices
    // and the 1 in "open". The path in each message is built from keys and zero-based indexes.
    const FieldProblems problems = FromJson(json, store);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "shelves[1].items.itemPrice[2]: expected an int, found a string; kept the default");
    EXPECT_EQ(problems[1], "open[0]: expected a bool, found an int; kept the default");
    EXPECT_EQ(store.name, "Kept");
    ASSERT_EQ(store.shelves.size(), 2u);
    EXPECT_EQ(store.shelves[0].shelfName, "A");
    EXPECT_TRUE(store.shelves[0].lockedStatus) << "missing nested key keeps its default";
    // The bad third price becomes 0 instead of being dropped. Dropping it would shift later
    // elements, and lists that belong together by position would no longer line up.
    EXPECT_EQ(store.shelves[1].items.itemPrice, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(store.shelves[1].items.availableQuantity, std::vector<int>{4});
    // The text has a list here, so it replaces the default {true}. Its one bad element takes the
    // default of a bool, false, not the value the record's own list had at that place.
    EXPECT_EQ(store.open, std::vector<bool>{false});
}

TEST(JsonFieldsRead, WrongContainerKindsKeepDefaults) {
    Store store;
    const FieldProblems problems =
        FromJson(ParseOrDie(R"({"economy":[1],"shelves":{},"volumes":0.5,"name":7})"), store);
    // A container of the wrong kind leaves the whole field as it was, unlike a bad element inside
    // a proper list.
    EXPECT_EQ(store, Store{});
    ASSERT_EQ(problems.size(), 4u);
    // Problems follow the order of Fields, not of the text: "name" comes last in the JSON but is
    // reported first.
    EXPECT_EQ(problems[0], "name: expected a string, found an int; kept the default");
    EXPECT_EQ(problems[1], "economy: expected an object, found an array; kept the default");
    EXPECT_EQ(problems[2], "shelves: expected an array, found an object; kept the default");
    EXPECT_EQ(problems[3], "volumes: expected an array, found a float; kept the default");
}

TEST(JsonFieldsRead, ANonObjectLeavesTheRecordUntouched) {
    GameEconomyData economy;
    // Set away from its default of 0, so a record that was reset would be noticed.
    economy.totalCash = 9;
    const FieldProblems problems = FromJson(Json::MakeArray(), economy);
    EXPECT_EQ(economy.totalCash, 9);
    ASSERT_EQ(problems.size(), 1u);
    // At the top level there is no key to name, so the message says "the record" instead of a
    // path.
    EXPECT_EQ(problems[0], "the record: expected an object, found an array; kept the default");
}

}  // namespace
}  // namespace sup
