/*
 * Checks the command protocol inside the test process, without a game: a session answering lines,
 * the reader that cuts input into lines, the nesting counter and the number checks of command
 * fields. Most of it runs through tables of cases. Session tests write into a string stream and
 * read the answer back through Only, which empties the stream, so it has to be called after each
 * line handled.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/control/CommandError.h"
#include "app/control/CommandFields.h"
#include "app/control/ControlSession.h"
#include "app/control/LineReader.h"
#include "platform/core/Utf8.h"

namespace sup {
namespace {

using Json = ControlSession::Json;

std::vector<std::string> AnswerLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A session with commands that fail the ways a command can fail.
struct Session {
    // Declared before the session, which is built on it and so must be destroyed first.
    std::ostringstream out;
    ControlSession session{out};
    Session() {
        session.Register("echo", [](const Json& c) { return Json{{"text", control::RequireString(c, "text")}}; });
        session.Register("raw", [](const Json&) { return Json{{"text", "bad \xff bytes"}}; });
        session.Register("throwsInt", [](const Json&) -> Json { throw 7; });
        // 0xC3 opens a two-byte character that never completes; the answer must still be valid
        // UTF-8 although it carries this message.
        session.Register("throwsStd", [](const Json&) -> Json { throw std::runtime_error("broke \xC3"); });
    }
    // Takes the single answer written since the last call and clears the stream. No answer gives
    // null and malformed JSON a discarded value, neither of which passes for an object.
    Json Only() {
        const auto lines = AnswerLines(out.str());
        EXPECT_EQ(lines.size(), 1u) << out.str();
        out.str("");
        if (lines.empty()) return nullptr;
        EXPECT_TRUE(utf8::IsValid(lines[0])) << lines[0];
        return Json::parse(lines[0], nullptr, false);
    }
};

struct LineCase {
    const char* name;
    std::string line;
    bool ok;
    // Empty for accepted lines; find then matches at position 0, so the check passes for any error
    // text.
    std::string errorMentions;
};

TEST(ControlSession, EveryLineGetsOneWellFormedAnswerAndNoneThrows) {
    const LineCase cases[] = {
        {"blank", "", false, "empty line"},
        {"spaces", " \t\r", false, "empty line"},
        {"lone 0xff", "\xff", false, "not JSON"},
        {"character across the quote's cut", std::string(79, 'x') + "\xC3\xA9", false, "not JSON: " + std::string(79, 'x') + "..."},
        {"bad UTF-8 inside a string", "{\"cmd\": \"\xff\"}", false, "not JSON"},
        {"handler answer with raw bytes", R"({"cmd": "raw"})", true, ""},
        {"handler throws a non-exception", R"({"cmd": "throwsInt"})", false, "internal error"},
        {"handler throws with raw bytes", R"({"cmd": "throwsStd"})", false, "command failed: broke"},
        {"unknown command", R"({"cmd": "fly"})", false, "unknown command \"fly\""},
        {"long unknown command is quoted short", "{\"cmd\": \"" + std::string(100000, 'n') + "\"}", false, "nnn..."},
        {"a field of the wrong kind", "{\"cmd\": \"echo\", \"text\": 5}", false, "must be a string"},
    };
    for (const LineCase& c : cases) {
        Session s;
        EXPECT_TRUE(s.session.HandleLine(c.line)) << c.name;
        const Json answer = s.Only();
        ASSERT_TRUE(answer.is_object()) << c.name;
        // The default is the opposite of what is expected, so a missing "ok" fails in either kind
        // of case.
        EXPECT_EQ(answer.value("ok", !c.ok), c.ok) << c.name;
        const std::string error = answer.value("error", std::string());
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << c.name << ": " << error;
        EXPECT_LT(error.size(), 400u) << c.name;
    }
}

TEST(ControlSession, DeepCommandsAreRefusedBeforeTheyAreRecorded) {
    Session s;
    std::ostringstream record;
    s.session.RecordTo(&record, [] { return 0LL; });
    // The object is one level and the arrays are the rest. The three brackets in "text" stand
    // inside a string; if they counted, nested(64) would come to 67 and be refused.
    const auto nested = [](int levels) {
        return "{\"cmd\": \"echo\", \"text\": \"[[{\", \"deep\": " + std::string(levels - 1, '[') +
               std::string(levels - 1, ']') + "}";
    };
    s.session.HandleLine(nested(65000));
    EXPECT_NE(s.Only().value("error", std::string()).find("nested deeper than 64"), std::string::npos);
    s.session.HandleLine(nested(65));
    EXPECT_NE(s.Only().value("error", std::string()).find("nested deeper than 64"), std::string::npos);
    EXPECT_EQ(record.str(), "");
    s.session.HandleLine(nested(64));
    EXPECT_TRUE(s.Only().value("ok", false));
    EXPECT_EQ(AnswerLines(record.str()).size(), 1u);
}

struct DepthCase {
    const char* text;
    int depth;
};

TEST(ControlSession, NestingCountsBracketsOutsideStringsOnly) {
    // With a limit of 3, six open brackets report 4, the first depth past it. Stray closing
    // brackets do not go below 0, so "]]]][" gives 1. An escaped quote keeps a string open, while
    // after an escaped backslash the quote closes it and the arrays behind it count.
    const DepthCase cases[] = {
        {"5", 0},
        {"{}", 1},
        {"[[],[[]]]", 3},
        {R"({"a": "[[[[", "b": [1]})", 2},
        {R"({"a": "\"[[[", "b": {}})", 2},
        {R"(["\\", [[]]])", 3},
        {"]]]][", 1},
        {"[[[[[[", 4},  // stops counting past the limit
    };
    for (const DepthCase& c : cases) EXPECT_EQ(NestingDepth(c.text, 3), c.depth) << c.text;
}

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;  // "<too long>" marks a skipped line
};

TEST(LineReader, LinesPastTheCapAreSkippedAndTheNextLineReadsWhole) {
    // Ten characters, so under a cap of 8 no line read can be mistaken for the marker.
    const std::string kTooLong = "<too long>";
    const ReaderCase cases[] = {
        {"empty input", "", {}},
        {"last line without newline", "a\nbc", {"a", "bc"}},
        {"blank lines count", "\n\nx\n", {"", "", "x"}},
        {"exactly the cap", "12345678\nz\n", {"12345678", "z"}},
        {"one past the cap", "123456789\nz\n", {kTooLong, "z"}},
        {"far past the cap", std::string(100000, 'q') + "\nz", {kTooLong, "z"}},
        {"too long at the end", "a\n" + std::string(20, 'q'), {"a", kTooLong}},
    };
    for (const ReaderCase& c : cases) {
        std::istringstream in(c.input);
        LineReader reader(in, 8);
        std::vector<std::string> got;
        std::string line;
        for (auto r = reader.Next(line); r != LineReader::Result::End; r = reader.Next(line)) {
            // Checked for skipped lines too: whatever text the reader leaves behind must also stay
            // within the cap.
            EXPECT_LE(line.size(), 8u) << c.name;
            got.push_back(r == LineReader::Result::TooLong ? kTooLong : line);
        }
        EXPECT_EQ(got, c.lines) << c.name;
    }
}

TEST(LineReader, ASessionAnswersATooLongLineOnceAndGoesOn) {
    Session s;
    // One space past the cap. Had the spaces got through as a line, the error would be "empty
    // line" instead.
    std::istringstream in(std::string(ControlSession::kMaxLineBytes + 1, ' ') + "\n{\"cmd\": \"echo\", \"text\": \"hi\"}\n");
    LineReader reader(in, ControlSession::kMaxLineBytes);
    EXPECT_TRUE(s.session.HandleNext(reader));
    EXPECT_NE(s.Only().value("error", std::string()).find("longer than 65536 bytes"), std::string::npos);
    EXPECT_TRUE(s.session.HandleNext(reader));
    EXPECT_EQ(s.Only().value("text", std::string()), "hi");
    EXPECT_FALSE(s.session.HandleNext(reader));
}

struct NumberCase {
    const char* name;
    Json value;
    control::Range range;
    bool accepted;
};

TEST(CommandFields, NumbersOutsideTheirRangeOrNotFiniteAreRefusedNamingTheField) {
    // Infinity and NaN are put in as values because JSON text has no way to write them. The fourth
    // member of a range excludes its minimum: 0 is refused and 0.01 taken.
    const NumberCase cases[] = {
        {"inside", 0.5, {-1, 1}, true},
        {"at the ends", 1, {-1, 1}, true},
        {"past the end", 1.0001, {-1, 1}, false},
        {"huge", 1e308, control::kScreenPixels, false},
        {"infinite", std::numeric_limits<double>::infinity(), control::kScreenPixels, false},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), control::kScreenPixels, false},
        {"a string", "3", {0, 10}, false},
        {"the minimum when above it is wanted", 0, {0, 10, "metres", true}, false},
        {"just above the minimum", 0.01, {0, 10, "metres", true}, true},
    };
    for (const NumberCase& c : cases) {
        const Json command = {{"cmd", "x"}, {"f", c.value}};
        if (c.accepted) {
            EXPECT_NO_THROW(control::RequireNumber(command, "f", c.range)) << c.name;
            continue;
        }
        try {
            control::RequireNumber(command, "f", c.range);
            ADD_FAILURE() << c.name << " was taken";
        } catch (const CommandError& e) {
            EXPECT_NE(std::string(e.what()).find("\"f\" must be a number"), std::string::npos) << e.what();
        }
    }
}

TEST(CommandFields, WholeNumbersConvertOnlyInsideTheirRange) {
    // 2147483648.0 is one past the maximum, 9223372036854775808.0 is 2^63 and one past a signed
    // 64-bit integer, and the unsigned value is 2^64 - 1, which a cast to signed would turn into
    // -1.
    const Json cases[] = {1e300, -1, 1.5, 2147483648.0, 9223372036854775808.0, 18446744073709551615ull, "1"};
    for (const Json& value : cases) {
        const Json command = {{"id", value}};
        EXPECT_THROW(control::RequireWhole(command, "id", 0, 2147483647), CommandError) << value.dump();
    }
    EXPECT_EQ(control::RequireWhole({{"id", 2147483647}}, "id", 0, 2147483647), 2147483647);
    // A floating-point value is taken when it has no fraction, unlike 1.5 above.
    EXPECT_EQ(control::RequireWhole({{"id", 3.0}}, "id", 0, 2147483647), 3);
}

}  // namespace
}  // namespace sup
