/*
 * Checks that broken UTF-8 is repaired or cut between characters, both by the utf8 helpers and on
 * its way into captured log lines. Two tables of byte strings drive Repaired, IsValid and Prefix;
 * the last test then expects the same replacement characters in the text a sink hands back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace sup {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

struct RepairCase {
    const char* name;
    std::string text;
    std::string repaired;
};

// Damage is counted byte by byte, not sequence by sequence: the cut-off pair E2 82 must give two
// marks, and F4 90 80 80 four.
TEST(Utf8, EachByteThatBeginsNoCharacterBecomesOneReplacement) {
    const RepairCase cases[] = {
        {"ascii", "plain", "plain"},
        {"two, three and four bytes", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9B\x92", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9B\x92"},
        {"lone high byte", "\xff", kFffd},
        {"lone continuation", "a\x80z", "a" + kFffd + "z"},
        {"cut at the end", "x\xE2\x82", "x" + kFffd + kFffd},
        {"overlong", "\xC0\x80", kFffd + kFffd},
        {"surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
        {"past U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        {"nul stays", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const RepairCase& c : cases) {
        EXPECT_EQ(utf8::Repaired(c.text), c.repaired) << c.name;
        // Text counts as valid exactly when repairing it changes nothing, so one table serves both
        // functions.
        EXPECT_EQ(utf8::IsValid(c.text), c.text == c.repaired) << c.name;
        EXPECT_TRUE(utf8::IsValid(utf8::Repaired(c.text))) << c.name;
    }
}

struct PrefixCase {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string prefix;
};

// The limit is in bytes and the result may fall short of it: "ab" plus a four-byte character needs
// 6, so a limit of 4 leaves just "ab".
TEST(Utf8, APrefixNeverEndsInsideACharacter) {
    const PrefixCase cases[] = {
        {"short enough", "abc", 80, "abc"},
        {"cut in ascii", "abcdef", 3, "abc"},
        {"two-byte character across the cut", std::string(79, 'x') + "\xC3\xA9", 80, std::string(79, 'x')},
        {"character ends at the cut", std::string(78, 'x') + "\xC3\xA9", 80, std::string(78, 'x') + "\xC3\xA9"},
        {"four-byte character across the cut", "ab\xF0\x9F\x9B\x92", 4, "ab"},
        {"invalid bytes stand alone", "\xff\xff\xff", 2, "\xff\xff"},
        {"nothing fits", "\xE2\x82\xAC", 2, ""},
    };
    for (const PrefixCase& c : cases) EXPECT_EQ(utf8::Prefix(c.text, c.maxBytes), c.prefix) << c.name;
}

TEST(Utf8, LogLinesKeepOnlyWellFormedText) {
    ScopedLogCapture capture;
    log::Warning("damaged file: last read '\xff\xfe'");
    CaptureSink direct;
    // Goes to the sink without log::Warning, so the repair must cover this route too.
    direct.Write({LogLevel::Error, "name \xC3", 0});
    const auto lines = capture.sink().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "damaged file: last read '" + kFffd + kFffd + "'");
    EXPECT_EQ(direct.Lines().at(0).text, "name " + kFffd);
}

}  // namespace
}  // namespace sup
