// Field reads of a content file: paths, kinds, ranges and the texts of their reasons.

#include <gtest/gtest.h>

#include "content/ContentReader.h"

namespace sup {
namespace {

// Parses short JSON literals and runs them through a ContentReader, checking both the value handed
// back and the errors noted. The test owns the ContentErrors list and the reader adds to it, so
// problems are read from that list once the read is done. Integer reads are a table with one row
// per case; lists, float ranges, colours and scope have tests of their own. A literal that does
// not parse fails the test but carries on as a default Json.
Json Parse(const char* text) {
    Json::ParseResult parsed = Json::Parse(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? *parsed.value : Json();
}

struct IntCase {
    const char* name;
    const char* json;
    // {0} sets a lower bound alone, {1, 5} both ends, and {} none, which shortens the reason to
    // "must be a whole number".
    IntRange range;
    int expected;        // value read
    const char* reason;  // nullptr when the read succeeds
};

class IntField : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntField, ReadsOrNamesTheProblem) {
    const IntCase& c = GetParam();
    ContentErrors errors;
    ContentReader in("levels.json", errors);
    const Json root = Parse(c.json);
    EXPECT_EQ(in.Int(root, "levels[2]", "value", c.range), c.expected);
    if (c.reason == nullptr) {
        EXPECT_TRUE(errors.empty()) << JoinMessages(errors);
        // Leaving here also keeps a null reason out of the string comparison below.
        return;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "levels.json");
    EXPECT_EQ(errors[0].field, "levels[2].value");
    EXPECT_EQ(errors[0].reason, c.reason);
}

// A failed read gives 0 even when 0 is outside the range, as with 6 read against 1 to 5.
// 9999999999 is above 2147483647, the top of a 32-bit int, and must be refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Table, IntField,
    ::testing::Values(
        IntCase{"Whole", R"({"value": 7})", {0}, 7, nullptr},
        IntCase{"WholeWrittenWithAPoint", R"({"value": 7.0})", {0}, 7, nullptr},
        IntCase{"Zero", R"({"value": 0})", {0}, 0, nullptr},
        IntCase{"Negative", R"({"value": -1})", {0}, 0, "must be a whole number ≥ 0"},
        IntCase{"Fraction", R"({"value": 2.5})", {0}, 0, "must be a whole number ≥ 0"},
        IntCase{"Text", R"({"value": "7"})", {0}, 0, "must be a whole number ≥ 0"},
        IntCase{"Boolean", R"({"value": true})", {0}, 0, "must be a whole number ≥ 0"},
        IntCase{"OverTheTop", R"({"value": 6})", {1, 5}, 0, "must be a whole number from 1 to 5"},
        IntCase{"TopOfTheRange", R"({"value": 5})", {1, 5}, 5, nullptr},
        IntCase{"PastAnInt", R"({"value": 9999999999})", {}, 0, "must be a whole number"},
        IntCase{"Missing", R"({"other": 1})", {0}, 0, "missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FloatField, RangeTextsFollowTheBounds) {
    EXPECT_EQ((FloatRange{0, 1}).Describe(), "must be a number from 0 to 1");
    // The third member leaves the lower bound itself out, and an infinite top drops the upper half
    // of the text.
    EXPECT_EQ((FloatRange{0, std::numeric_limits<double>::infinity(), true}).Describe(),
              "must be a number > 0");
    EXPECT_EQ((FloatRange{0}).Describe(), "must be a number ≥ 0");
    EXPECT_TRUE((FloatRange{0, 1}).Contains(1));
    EXPECT_FALSE((FloatRange{0, 1, true}).Contains(0));
    // NaN compares false with both bounds, so a test for "below or above" would let it in.
    EXPECT_FALSE((FloatRange{0, 1}).Contains(std::numeric_limits<double>::quiet_NaN()));
}

TEST(ListField, NamesTheBadElementByIndex) {
    ContentErrors errors;
    ContentReader in("tutorial.json", errors);
    const Json root = Parse(R"({"ids": [1, 2, 12, "x"]})");
    // Bad elements become 0 and keep their place: 12 is over 9 and "x" is no number, so four
    // entries stay four.
    EXPECT_EQ(in.IntList(root, "", "ids", IntRange{0, 9}), (std::vector<int>{1, 2, 0, 0}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].field, "ids[2]");
    EXPECT_EQ(errors[1].field, "ids[3]");
    EXPECT_FALSE(in.ok());
}

TEST(HexColour, ReadsSixAndEightDigits) {
    const std::optional<Color> opaque = ParseHexColor("#FF8000");
    ASSERT_TRUE(opaque);
    EXPECT_FLOAT_EQ(opaque->r, 1.0f);
    EXPECT_NEAR(opaque->g, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(opaque->b, 0.0f);
    EXPECT_FLOAT_EQ(opaque->a, 1.0f);
    const std::optional<Color> clear = ParseHexColor("#00000000");
    ASSERT_TRUE(clear);
    EXPECT_FLOAT_EQ(clear->a, 0.0f);
    for (const char* bad : {"FF8000", "#FF800", "#GG8000", "#FF8000F", ""}) {
        EXPECT_FALSE(ParseHexColor(bad)) << bad;
    }
}

TEST(ReaderScope, CountsOnlyItsOwnProblems) {
    ContentErrors errors{{"catalogue.json", "shelves", "13 shelves expected, found 12"}};
    ContentReader in("carts.json", errors);
    // The list already holds a catalogue.json error, yet a new reader starts out ok.
    EXPECT_TRUE(in.ok());
    in.Fail("cartTypes", "must be a list");
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(errors.back().file, "carts.json");
}

}  // namespace
}  // namespace sup
