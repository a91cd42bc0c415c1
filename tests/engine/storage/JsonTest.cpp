/*
 * Pins down the Json value type: parsing, compact and indented writing, typed access and building
 * by hand. Tables of texts are parsed and written again, and a second pass shows that the written
 * form is stable; broken texts must give a message with a position. The number tests guard the
 * split between floats, doubles and integers, on which exact saving of floats rests. The string
 * tests show that the writer repairs invalid UTF-8, while the parser refuses it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "support/CaseName.h"

namespace sup {
namespace {

struct RoundTripCase {
    const char* name;
    std::string text;
    // What Dump must give for text; it differs wherever spaces, escapes or number forms are
    // normalised.
    std::string compact;
};

class JsonRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(JsonRoundTrip, ParsesAndWritesCompactText) {
    const RoundTripCase& c = GetParam();
    const Json::ParseResult parsed = Json::Parse(c.text);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(parsed.value->Dump(), c.compact);
    // The compact text reads back to the same value and writes the same text again.
    const Json::ParseResult again = Json::Parse(c.compact);
    ASSERT_TRUE(again) << again.error;
    // Compares values as well as text, since a change of meaning could hide behind equal text.
    EXPECT_EQ(*again.value, *parsed.value);
    EXPECT_EQ(again.value->Dump(), c.compact);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonRoundTrip,
    ::testing::Values(
        RoundTripCase{"Record", R"({"a":1,"b":[true,false,null],"c":"x"})",
                      R"({"a":1,"b":[true,false,null],"c":"x"})"},
        RoundTripCase{"SpacesDroppedOrderKept", "{ \"z\" : 1 ,\n \"a\" : [ 2 , 3 ] }",
                      R"({"z":1,"a":[2,3]})"},
        RoundTripCase{"WholeFloatKeepsFraction", "[1.0,1e2,-2.0]", "[1.0,100.0,-2.0]"},
        RoundTripCase{"Fractions", "[0.5,12.75,-0.125]", "[0.5,12.75,-0.125]"},
        RoundTripCase{"ShortestFloatText", "[0.1,0.30000000000000004]",
                      "[0.1,0.30000000000000004]"},
        RoundTripCase{"HugeFloatUsesExponent", "1.5e300", "1.5e+300"},
        RoundTripCase{"Integers", "[0,-0,-7,9223372036854775807,-9223372036854775808]",
                      "[0,0,-7,9223372036854775807,-9223372036854775808]"},
        RoundTripCase{"IntegerPastRangeIsFloat", "18446744073709551615", "18446744073709551616.0"},
        RoundTripCase{"EscapesReadBack", R"("a\"b\\c\/d\n\t\u0001")", R"("a\"b\\c/d\n\t\u0001")"},
        RoundTripCase{"UnicodeEscapeBecomesUtf8", R"(["\u00e9","\ud83d\ude00"])",
                      "[\"\xC3\xA9\",\"\xF0\x9F\x98\x80\"]"},
        RoundTripCase{"Utf8Kept", "\"caf\xC3\xA9\"", "\"caf\xC3\xA9\""},
        RoundTripCase{"EmptyContainers", R"({"a":{},"b":[]})", R"({"a":{},"b":[]})"},
        RoundTripCase{"DuplicateKeyLastWins", R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        RoundTripCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF{\"a\":1}", R"({"a":1})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    std::string text;
    std::string expected;  // a part of the message
};

class JsonParseError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(JsonParseError, FailsWithAMessageThatSaysWhere) {
    const ErrorCase& c = GetParam();
    const Json::ParseResult parsed = Json::Parse(c.text);
    EXPECT_FALSE(parsed);
    // A failed parse must hold no value at all, so a caller cannot take a half-read tree for a
    // result.
    EXPECT_FALSE(parsed.value.has_value());
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << parsed.error;
}

// Columns count from 1 and point at the offending character: in {"a":1} x the stray x is the
// ninth. For 1e400 the position is the end of the number, column 5, since the overflow is known
// once all digits are read.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonParseError,
    ::testing::Values(ErrorCase{"Empty", "", "line 1, column 1"},
                      ErrorCase{"OnlySpaces", "  \n ", "line 2"},
                      ErrorCase{"TrailingGarbage", R"({"a":1} x)", "line 1, column 9"},
                      ErrorCase{"SecondValue", "1 2", "end of input"},
                      ErrorCase{"BadLiteralOnSecondLine", "{\n  \"a\": tru\n}", "line 2, column"},
                      ErrorCase{"TrailingComma", "[1,]", "line 1, column 4"},
                      ErrorCase{"MissingColon", R"({"a" 1})", "line 1, column 6"},
                      ErrorCase{"UnclosedString", R"("abc)", "line 1"},
                      ErrorCase{"SingleQuotes", "'a'", "line 1, column 1"},
                      ErrorCase{"InvalidUtf8", "\"a\xFF\"", "line 1"},
                      ErrorCase{"RawControlCharacter", "\"a\nb\"", "line 1"},
                      ErrorCase{"NotANumber", "NaN", "line 1, column 1"},
                      ErrorCase{"NumberOutOfRange", "1e400", "line 1, column 5: number overflow"},
                      ErrorCase{"TooDeep", std::string(300, '[') + std::string(300, ']'),
                                "nested deeper"},
                      ErrorCase{"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonNesting, AcceptsDepthUpToTheLimit) {
    // The limit itself, 256 levels, is still accepted. The limit keeps hostile or broken text from
    // nesting without bound.
    const std::string text = std::string(256, '[') + std::string(256, ']');
    EXPECT_TRUE(Json::Parse(text));
}

struct FloatCase {
    float value;
    const char* text;
};

class JsonFloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatText, WritesTheShortestTextOfTheFloat) {
    // The constructor argument is a float, and the value has to remember that: once it is treated
    // as a plain double, 0.1f would print as 0.10000000149011612.
    EXPECT_EQ(Json(GetParam().value).Dump(), GetParam().text);
}

// Whole values keep a ".0" so they read back as floats, and very small or large ones switch to an
// exponent.
INSTANTIATE_TEST_SUITE_P(Values, JsonFloatText,
                         ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{1.0f, "1.0"},
                                           FloatCase{0.5f, "0.5"}, FloatCase{12.75f, "12.75"},
                                           FloatCase{-3.0f, "-3.0"}, FloatCase{0.0f, "0.0"},
                                           FloatCase{0.6f, "0.6"}, FloatCase{1e-7f, "1e-07"},
                                           FloatCase{3.4028235e38f, "3.4028235e+38"},
                                           FloatCase{16777216.0f, "16777216.0"}),
                         [](const auto& info) { return test::CaseName(info.param.text); });

TEST(JsonNumbers, DoubleKeepsItsFullPrecision) {
    // The same number widened from a float is not written as the float's short text.
    EXPECT_EQ(Json(static_cast<double>(0.1f)).Dump(), "0.10000000149011612");
    EXPECT_EQ(Json(0.1).Dump(), "0.1");
    EXPECT_EQ(Json(2).Dump(), "2");
    EXPECT_EQ(Json(std::int64_t{-5}).Dump(), "-5");
}

TEST(JsonNumbers, NonFiniteIsWrittenAsNull) {
    // JSON has no notation for NaN or infinity. Such a value therefore does not survive a round
    // trip: it reads back as null.
    EXPECT_EQ(Json(std::nanf("")).Dump(), "null");
    EXPECT_EQ(Json(std::numeric_limits<double>::infinity()).Dump(), "null");
}

TEST(JsonNumbers, EveryFloatReadsBackExactly) {
    // A fixed seed makes the same 20000 patterns come up on each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t b = bits(random);
        float f = 0;
        static_assert(sizeof f == sizeof b);
        // Random bits, not random values, spread the samples over the whole exponent range, tiny
        // denormal numbers included. Copying with memcpy reinterprets the bits without breaking
        // aliasing rules.
        std::memcpy(&f, &b, sizeof f);
        // NaN and infinity are written as null, so they have no number to compare.
        if (!std::isfinite(f)) continue;
        const std::string text = Json(f).Dump();
        const Json::ParseResult parsed = Json::Parse(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_TRUE(parsed.value->IsNumber()) << text;
        // The text is parsed as a double, so it is narrowed before comparing; the result must be
        // the very float that was written.
        EXPECT_EQ(static_cast<float>(*parsed.value->AsFloat()), f) << text;
        // A float such as 16777216 would turn into an integer if its text lost the ".0".
        EXPECT_EQ(parsed.value->kind(), Json::Kind::Float) << text;
    }
}

struct StringCase {
    const char* name;
    std::string value;
    std::string text;
};

class JsonStringText : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonStringText, EscapesAndKeepsOutputValidUtf8) {
    const StringCase& c = GetParam();
    const std::string text = Json(c.value).Dump();
    EXPECT_EQ(text, c.text);
    // Whatever bytes went in, the parser must accept the output, although it refuses raw invalid
    // UTF-8.
    EXPECT_TRUE(Json::Parse(text)) << "written text must read back";
}

// Invalid input becomes EF BF BD, the UTF-8 form of the replacement character, once per bad byte:
// the overlong pair C0 AF gives two, the encoded surrogate ED A0 80 gives three. Explicit lengths
// are needed where the string holds a zero byte. In StrayByteReplaced the literals are split
// before the b because b is a hex digit and would otherwise be read as part of the \x escape.
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonStringText,
    ::testing::Values(StringCase{"Plain", "Milk", "\"Milk\""},
                      StringCase{"QuoteAndBackslash", "a\"b\\c", R"("a\"b\\c")"},
                      StringCase{"ControlCharacters", std::string("\b\f\n\r\t\x01\x1f", 7),
                                 R"("\b\f\n\r\t\u0001\u001f")"},
                      StringCase{"NulByte", std::string("a\0b", 3), R"("a\u0000b")"},
                      StringCase{"MultiByteKept", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                                 "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
                      StringCase{"StrayByteReplaced",
                                 "a\xFF"
                                 "b",
                                 "\"a\xEF\xBF\xBD"
                                 "b\""},
                      StringCase{"OverlongReplaced", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      StringCase{"TruncatedSequenceReplaced", "\xE2\x82",
                                 "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      StringCase{"SurrogateReplaced", "\xED\xA0\x80",
                                 "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonPretty, IndentsByTwoSpaces) {
    Json record = Json::MakeObject();
    record.Set("name", "Fruit");
    record.Set("prices", Json(Json::Array{Json(1), Json(2)}));
    // An empty array stays on one line as [] instead of opening an indented block.
    record.Set("empty", Json::MakeArray());
    record.Set("volume", 0.5f);
    EXPECT_EQ(record.DumpPretty(),
              "{\n  \"name\": \"Fruit\",\n  \"prices\": [\n    1,\n    2\n  ],\n"
              "  \"empty\": [],\n  \"volume\": 0.5\n}");
    // The layout adds only white space, so parsing the indented text gives an equal record.
    EXPECT_EQ(*Json::Parse(record.DumpPretty()).value, record);
}

TEST(JsonAccess, TypedReadsFollowTheirKinds) {
    EXPECT_EQ(Json(2.0).AsInt(), 2);
    EXPECT_EQ(Json(-3.0f).AsInt(), -3);
    EXPECT_FALSE(Json(2.5).AsInt());
    EXPECT_FALSE(Json(1e19).AsInt());
    // This is 2 to the power 63, one more than the largest signed 64-bit integer. Comparing
    // against that maximum as a double would not catch it, because the maximum itself rounds up to
    // this value.
    EXPECT_FALSE(Json(9223372036854775808.0).AsInt());
    // The negative side reaches one further, so the same magnitude with a minus sign still fits.
    EXPECT_EQ(Json(-9223372036854775808.0).AsInt(), std::numeric_limits<std::int64_t>::min());
    // NaN has to be ruled out before any cast, since converting it to an integer is undefined
    // behaviour.
    EXPECT_FALSE(Json(std::nan("")).AsInt());
    EXPECT_EQ(Json(3).AsFloat(), 3.0);
    EXPECT_FALSE(Json("3").AsInt());
    EXPECT_FALSE(Json(1).AsBool());
    EXPECT_EQ(Json(true).AsBool(), true);
    // AsString gives a pointer, so another kind is signalled by null rather than by an empty
    // optional.
    EXPECT_EQ(Json(nullptr).AsString(), nullptr);
    // The temporary Json lives until the end of the full expression, so its string can still be
    // read here.
    EXPECT_EQ(*Json("x").AsString(), "x");
    // Equality goes by number, not by whether the value came from a float or a double; 0.5 is
    // exact in both.
    EXPECT_EQ(Json(0.5f), Json(0.5));
    EXPECT_NE(Json(1), Json(true));
}

TEST(JsonAccess, ObjectKeepsInsertionOrderAndReplacesInPlace) {
    // A default value is null and turns into an object at the first Set.
    Json object;
    object.Set("b", 1);
    object.Set("a", 2);
    // Setting an existing key changes the value where it stands: "b" stays ahead of "a" and the
    // size stays 2.
    object.Set("b", 3);
    EXPECT_EQ(object.Dump(), R"({"b":3,"a":2})");
    EXPECT_EQ(object.Size(), 2u);
    ASSERT_NE(object.Find("a"), nullptr);
    EXPECT_EQ(object.Find("a")->AsInt(), 2);
    EXPECT_EQ(object.Find("c"), nullptr);
    // Find on a value that is not an object gives null too, so callers need no check of the kind
    // beforehand.
    EXPECT_EQ(Json(1).Find("a"), nullptr);
    *object.Find("a") = Json("changed");
    // Find returned a pointer into the object itself, so the assignment above changed the stored
    // value and not a copy.
    EXPECT_EQ(object.Dump(), R"({"b":3,"a":"changed"})");
}

TEST(JsonAccess, ArrayGrowsFromNull) {
    Json array;
    array.Push(1);
    array.Push("two");
    EXPECT_EQ(array.Dump(), R"([1,"two"])");
    EXPECT_EQ(array.Size(), 2u);
    // Size counts elements or members, not characters, so a string has size 0.
    EXPECT_EQ(Json("text").Size(), 0u);
}

TEST(JsonAccess, WrongContainerIsLoggedAndLeftAlone) {
    ScopedLogCapture capture;
    Json number(5);
    number.Set("a", 1);
    number.Push(2);
    // Only null turns into a container. A number stays what it was, and the misuse shows up in the
    // log instead of overwriting data.
    EXPECT_EQ(number, Json(5));
    EXPECT_TRUE(capture.Contains("not an object"));
    EXPECT_TRUE(capture.Contains("not an array"));
}

}  // namespace
}  // namespace sup
