/*
 * Covers the wrapper that lets a list be stored as a JSON object with a single "Items" array.
 * Writing and reading are checked against exact text, then against each other. On the way back
 * there are two levels of trouble: a broken wrapper sets the error and yields no items, while a
 * misfit field inside an item is listed as a problem and the items remain.
 */
#include "save/JsonHelper.h"

#include <gtest/gtest.h>

#include "SampleShelf.h"
#include "save/Carts.h"
#include "save/ShelvesData.h"

namespace sup {
namespace {

using storage_test::SampleShelf;

TEST(JsonHelper, WrapsTheListInItemsCompactly) {
    const std::vector<Carts> carts = {{1, 2, 2}, {2, 0, 3}};
    EXPECT_EQ(JsonHelper::ToJson(carts),
              R"({"Items":[{"cartType":1,"availableCarts":2,"maxAvailableCarts":2},)"
              R"({"cartType":2,"availableCarts":0,"maxAvailableCarts":3}]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Carts>{}), R"({"Items":[]})");
}

TEST(JsonHelper, ReadsTheItemsBackInOrder) {
    std::vector<ShelvesData> shelves;
    // Each shelf is built from its index, so swapped or lost items would make the lists differ.
    for (int i = 0; i < 13; ++i) shelves.push_back(SampleShelf(i));
    const JsonHelper::Parsed<ShelvesData> parsed =
        JsonHelper::FromJson<ShelvesData>(JsonHelper::ToJson(shelves));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.Items, shelves);
}

TEST(JsonHelper, ItemsKeepDefaultsForMissingKeysAndReportWrongKinds) {
    const auto parsed =
        JsonHelper::FromJson<Carts>(R"({"Items":[{"cartType":4},{"cartType":"x","extra":1}]})");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.Items.size(), 2u);
    EXPECT_EQ(parsed.Items[0], (Carts{4, 0, 0}));
    // The wrong kind leaves cartType at its default, and the unknown "extra" key adds no problem,
    // hence exactly one below.
    EXPECT_EQ(parsed.Items[1], Carts{});
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_EQ(parsed.problems[0],
              "Items[1].cartType: expected an int, found a string; kept the default");
}

struct BadWrapper {
    const char* name;
    const char* text;
    // A part of the error, not the whole of it.
    const char* expected;
};

class JsonHelperRejects : public ::testing::TestWithParam<BadWrapper> {};

TEST_P(JsonHelperRejects, TextThatIsNotAWrapper) {
    const auto parsed = JsonHelper::FromJson<Carts>(GetParam().text);
    EXPECT_FALSE(parsed.ok());
    EXPECT_TRUE(parsed.Items.empty());
    EXPECT_NE(parsed.error.find(GetParam().expected), std::string::npos) << parsed.error;
}

// In ItemNotObject the first item, {}, is acceptable and the 3 after it is not. The whole list is
// then refused, with index 1 named, whereas a wrong field within an item costs just that field.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonHelperRejects,
    ::testing::Values(BadWrapper{"NotJson", "Items", "line 1, column 1"},
                      BadWrapper{"Truncated", R"({"Items":[{"cartType":1})", "line 1"},
                      BadWrapper{"Array", "[]", "not a JSON object"},
                      BadWrapper{"NoItems", R"({"Other":[]})", "no \"Items\""},
                      BadWrapper{"ItemsNotArray", R"({"Items":{}})", "not an array"},
                      BadWrapper{"ItemNotObject", R"({"Items":[{},3]})", "Items[1]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sup
