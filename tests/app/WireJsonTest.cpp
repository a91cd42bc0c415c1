/*
 * Checks ToWire, which turns the game's own Json values into the WireJson values of the protocol.
 * The reference goes the longer way round: Dump writes the value as text, WireJson parses it, and
 * both results are dumped and compared byte for byte. A second test looks at the number kinds,
 * which equal text would not show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/control/WireJson.h"
#include "platform/storage/Json.h"

namespace sup {
namespace {

struct WireCase {
    const char* name;
    Json value;
};

Json Members(Json::Object members) { return Json(std::move(members)); }

// The protocol once printed each record with the game's writer and read the text back; the
// values built straight from the records must write out to the same bytes.
TEST(WireJson, RecordsWriteOutAsTheGameWriterSpellsThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In the repaired-keys row, k\xff and k\xfe become one key once the bad bytes are replaced, so
    // ToWire must settle the duplicate as the text reader does.
    const WireCase cases[] = {
        {"null", Json()},
        {"bools", Json(Json::Array{true, false})},
        {"ints", Json(Json::Array{0, -1, 7, std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min()})},
        {"floats as floats", Json(Json::Array{0.1f, 1e10f, -0.0f, 3.0f, 1.0f / 3.0f, 16777217.0f,
                                              std::numeric_limits<float>::max()})},
        {"doubles", Json(Json::Array{0.1, 1e300, -0.0, 3.0, 1e16, 5e-324, 123456.789})},
        {"not finite", Json(Json::Array{nan, inf, -inf, std::numeric_limits<float>::infinity()})},
        {"strings", Json(Json::Array{"", "plain", "quote \" slash \\ tab \t nl \n", std::string("nul\0x", 5),
                                     "\x01\x1f", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9B\x92"})},
        {"bad UTF-8", Json(Json::Array{"\xff", "x\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82"})},
        {"keys", Members({{"b", 1}, {"a", 2}, {"caf\xC3\xA9", 3}, {"\xff", 4}})},
        {"keys equal once repaired", Members({{"k\xff", 1}, {"other", 2}, {"k\xfe", 3}})},
        {"nested", Members({{"list", Json(Json::Array{Members({{"x", 1.5f}}), Json::MakeArray()})},
                            {"empty", Json::MakeObject()}})},
    };
    for (const WireCase& c : cases) {
        const std::string reference = WireJson::parse(c.value.Dump()).dump();
        EXPECT_EQ(ToWire(c.value).dump(), reference) << c.name;
    }
}

TEST(WireJson, WholeNumbersKeepTheKindAReaderGivesThem) {
    EXPECT_TRUE(ToWire(Json(5)).is_number_unsigned());
    // is_number_integer is also true for unsigned values, so -5 needs both checks to be shown as
    // signed.
    EXPECT_TRUE(ToWire(Json(-5)).is_number_integer());
    EXPECT_FALSE(ToWire(Json(-5)).is_number_unsigned());
    EXPECT_TRUE(ToWire(Json(3.0)).is_number_float());
    // A float keeps its short spelling: 0.1f comes out as the double 0.1, where plain widening
    // would give about 0.10000000149.
    EXPECT_EQ(ToWire(Json(0.1f)).get<double>(), 0.1);
}

}  // namespace
}  // namespace sup
