/*
 * Sends one game a fixed list of commands while it records them, keeps the state hash it ends on,
 * then hands the recording to a second process and expects the same hash. The first process has to
 * finish before its recording is read or replayed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AppFixture.h"

using namespace sup::testing;
using Json = GameProcess::Json;

namespace {
class Determinism : public AppFixture {};
}  // namespace

TEST_F(Determinism, SameSeedAndCommandsGiveTheSameStateAndAReplayMatches) {
    const auto record = data / "run.jsonl";
    Start({"--record", record.string()});
    Send({{"cmd", "step"}, {"seconds", 4.5}});
    Send({{"cmd", "joystick"}, {"x", 0}, {"y", 1}});
    Send({{"cmd", "step"}, {"seconds", 1}});
    Send({{"cmd", "look"}, {"dx", 5}, {"dy", 0}});
    Send({{"cmd", "step"}, {"frames", 30}});
    Send({{"cmd", "joystick"}, {"x", 0}, {"y", 0}});
    Send({{"cmd", "look"}, {"dx", 0}, {"dy", 0}});
    Send({{"cmd", "step"}, {"seconds", 0.5}});
    const std::string recordedHash = Send({{"cmd", "state"}})["hash"];
    Send({{"cmd", "quit"}});
    ASSERT_EQ(game->Finish(), 0);

    std::ifstream lines(record);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        const Json entry = Json::parse(line);
        EXPECT_TRUE(entry.contains("frame"));
        EXPECT_TRUE(entry.contains("command"));
        ++count;
    }
    // Ten commands were sent, state and quit included, and each takes one line of the recording.
    EXPECT_EQ(count, 10);

    // A fresh data folder, the same seed: the replay ends in the same state.
    const auto replayData = FreshFolder("replay");
    GameProcess replay(SUPERETTE_BINARY, {"--headless", "--replay", record.string(), "--data-dir",
                                          replayData.string(), "--content-dir", SUPERETTE_CONTENT, "--seed", "3"});
    ASSERT_EQ(replay.Finish(), 0);
    // The summary is cut from the last opening brace to the end of the output, so it has to be a
    // flat object; a nested one would be cut in the middle.
    const Json summary = Json::parse(replay.remainingOutput().substr(replay.remainingOutput().rfind('{')));
    EXPECT_TRUE(summary["replayed"]);
    EXPECT_EQ(summary["hash"], recordedHash);
    std::filesystem::remove_all(replayData);
}
