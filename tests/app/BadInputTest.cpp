/*
 * Sends a running game process damaged, oversized, deeply nested and out-of-range commands and
 * checks that they are answered with short errors while the game carries on. Cases pair a raw line
 * with a piece of the expected error; later commands, frame counts and the exit code show what the
 * refusals left untouched. The last test damages a save instead and compares a recorded run with
 * its replay by hash.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AppFixture.h"

using namespace sup::testing;
using Json = GameProcess::Json;

namespace {

class BadInput : public AppFixture {};

struct Refused {
    std::string line;
    std::string errorMentions;
};

// Each answer must itself be JSON with well-formed UTF-8: SendLine fails on anything else.
void ExpectRefused(GameProcess& game, const Refused& c) {
    const Json answer = game.SendLine(c.line);
    const std::string shown = c.line.substr(0, 120);
    // The default of true makes an answer without an "ok" field fail as well.
    EXPECT_FALSE(answer.value("ok", true)) << shown;
    const std::string error = answer.value("error", std::string());
    EXPECT_NE(error.find(c.errorMentions), std::string::npos) << shown << " answered " << error;
    // Lines run up to 70000 bytes, so this bound fails if an error quotes such input whole.
    EXPECT_LT(error.size(), 400u) << shown;
}

std::string Nested(int levels) {
    // The outer object is the first level, so levels - 1 arrays follow: Nested(65) holds 64 and
    // lies one past the limit. levels must be at least 1.
    return R"({"cmd": "state", "deep": )" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

}  // namespace

TEST_F(BadInput, LinesTheGameCannotReadAreAnsweredAndTheGameGoesOn) {
    const auto record = data / "run.jsonl";
    Start({"--record", record.string()});
    // After 79 x's a two-byte character straddles byte 80, so the quoted text must stop at 79
    // instead of keeping half a character.
    const Refused cases[] = {
        {"\xff", "not JSON"},
        {std::string(79, 'x') + "\xC3\xA9", "not JSON: " + std::string(79, 'x') + "..."},
        {std::string(78, 'x') + "\xE2\x82", "not JSON"},
        {"\xC0\x80{", "not JSON"},
        {"{\"cmd\": \"tap\", \"target\": \"\xff\"}", "not JSON"},
        {"", "empty line"},
        {"   \t", "empty line"},
        {Nested(32000), "nested deeper than 64"},
        {Nested(65), "nested deeper than 64"},
        {std::string(70000, 'z'), "longer than 65536 bytes"},
        {R"({"cmd": "tap", "target": ")" + std::string(60000, 'n') + "\"}", "no UI element named \"nnn"},
        {R"({"cmd": ")" + std::string(60000, 'c') + "\"}", "unknown command"},
    };
    for (const Refused& c : cases) ExpectRefused(*game, c);
    // Sixty-four levels is the deepest accepted command, one less than the refused case above.
    EXPECT_TRUE(game->SendLine(Nested(64))["ok"]);
    const Json step = Send({{"cmd", "step"}, {"frames", 3}});
    EXPECT_TRUE(step["ok"]);
    // A count of exactly 3 shows that the lines before this step ran no frames.
    EXPECT_EQ(step["frame"], 3);
    Send({{"cmd", "quit"}});
    EXPECT_EQ(game->Finish(), 0);
    // Only the commands that were read are recorded: the two with long names, the state with
    // 64 levels, the step and the quit.
    std::ifstream lines(record);
    int count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    EXPECT_EQ(count, 5);
}

TEST_F(BadInput, NumbersOutOfRangeAndWrongKindsAreRefused) {
    Start();
    // Two step cases give both fields with one of the wrong kind; the answer must name that field,
    // so kinds are checked before the "not both" rule.
    const Refused cases[] = {
        {R"({"cmd": "step", "seconds": 100000})", "\"seconds\" must be a number of seconds from 0 to 3600"},
        {R"({"cmd": "step", "frames": 216001})", "\"frames\" must be a whole number from 0 to 216000"},
        {R"({"cmd": "step", "frames": 3, "seconds": "x"})", "\"seconds\" must be a number"},
        {R"({"cmd": "step", "frames": "x", "seconds": 1})", "\"frames\" must be a whole number"},
        {R"({"cmd": "step", "frames": 3, "seconds": 1})", "not both"},
        {R"({"cmd": "pointer", "action": "down", "x": 1, "y": 1, "id": 1e300})", "\"id\" must be a whole number"},
        {R"({"cmd": "pointer", "action": "down", "x": 1, "y": 1, "id": -1})", "\"id\" must be a whole number"},
        {R"({"cmd": "pointer", "action": "down", "x": 1e308, "y": 1})", "\"x\" must be a number"},
        {R"({"cmd": "look", "dx": 1e308, "dy": 0})", "\"dx\" must be a number"},
        {R"({"cmd": "joystick", "x": 0, "y": 1e308})", "from -1 to 1"},
        {R"({"cmd": "walk", "to": [1e308, 0]})", "\"to\" must be a number"},
        {R"({"cmd": "walk", "to": [0, 0, 0], "radius": 1e308})", "\"radius\" must be a number"},
        {R"({"cmd": "walk", "to": [0, 0], "radius": 0})", "\"radius\" must be a number of metres above 0"},
        {R"({"cmd": "walk", "to": [0, 0], "timeout": 601})", "\"timeout\" must be a number of seconds"},
        {R"({"cmd": "sdk", "adLoadLatency": 1e308})", "seconds from 0 to 600"},
        {R"({"cmd": "screenshot", "path": "shot\u0000.png"})", "NUL"},
    };
    for (const Refused& c : cases) ExpectRefused(*game, c);
    EXPECT_EQ(State()["frame"], 0);  // nothing refused ran a frame
}

TEST_F(BadInput, DraggingAUiElementIsRefused) {
    Start();
    Send({{"cmd", "step"}, {"seconds", 4.5}});
    // The scene is asserted first so that the refusal below concerns the element's kind and not an
    // element that has yet to load.
    ASSERT_EQ(State()["scene"], 1);
    ExpectRefused(*game, {R"({"cmd": "drag", "object": "playButton", "to": [0, 1, 0]})", "is a UI element"});
}

// A save file with raw bytes that are not UTF-8 is set aside; the log line that says so must
// not stop the state answers or a replay.
TEST_F(BadInput, ASaveWithRawBytesIsRecoveredAndTheLogStaysReadable) {
    // Apart from the bytes 0xFF and 0xFE inside the string, which UTF-8 never uses, this is
    // well-formed JSON.
    const std::string damaged = "{\"levelNumber\": 3, \"name\": \"\xff\xfe\xff\"}";
    std::ofstream(data / "GameEconomy", std::ios::binary) << damaged;
    const auto record = data / "run.jsonl";
    Start({"--record", record.string()});
    Send({{"cmd", "step"}, {"seconds", 4.5}});
    const Json answer = Send({{"cmd", "state"}});
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    bool named = false;
    for (const Json& line : answer["state"]["log"]) named |= line["text"].get<std::string>().find("GameEconomy") != std::string::npos;
    EXPECT_TRUE(named) << answer["state"]["log"].dump();
    EXPECT_EQ(answer["state"]["scene"], 1);
    const std::string hash = answer["hash"];
    Send({{"cmd", "quit"}});
    ASSERT_EQ(game->Finish(), 0);

    // The same folder as it was (the log names the file's path, which the hash covers).
    const auto kept = FreshFolder("record") / "run.jsonl";
    // The recording lies in the folder about to be deleted. Both folders come from FreshFolder
    // under the same temporary directory, where a plain rename works.
    std::filesystem::rename(record, kept);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "GameEconomy", std::ios::binary) << damaged;
    // Seed and content folder match those Start passes, since the hashes of both runs are
    // compared.
    GameProcess replay(SUPERETTE_BINARY, {"--headless", "--replay", kept.string(), "--data-dir", data.string(),
                                          "--content-dir", SUPERETTE_CONTENT, "--seed", "3"});
    ASSERT_EQ(replay.Finish(), 0);
    std::filesystem::remove_all(kept.parent_path());
    const std::string& out = replay.remainingOutput();
    ASSERT_NE(out.rfind('{'), std::string::npos) << out;
    // The last '{' starts the summary only as long as it is one flat object; a nested one would
    // move the cut inside it.
    const Json summary = Json::parse(out.substr(out.rfind('{')));
    EXPECT_TRUE(summary["replayed"]);
    EXPECT_EQ(summary["hash"], hash);
}
