/*
 * Starts the game as a separate process, sends it JSON commands one at a time and checks the
 * answers, the state it reports, the files it leaves and its exit code. Tests move game time
 * forward with step commands before they read what changed. The fixture's `game` holds the running
 * process and `data` the folder it saves into, which a second Start in the same test reads again.
 * The screenshot and signal tests build `game` themselves with their own command-line flags.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "AppFixture.h"

using namespace sup::testing;
using Json = GameProcess::Json;

namespace {

// One refused input: the raw text sent, and a piece of text its error must contain. Matching a
// piece leaves the wording around it free to change.
struct BadLine {
    const char* line;
    const char* errorMentions;
};

class Protocol : public AppFixture {};

}  // namespace

TEST_F(Protocol, BadLinesGetClearErrorsAndTheGameGoesOn) {
    Start();
    // The rows go from text that is not JSON, through a missing or unknown command, to fields that
    // are absent, of the wrong type, out of range or naming something that does not exist.
    const BadLine cases[] = {
        {"this is not json", "not JSON"},
        {"[1, 2]", "JSON object"},
        {"{}", "\"cmd\""},
        {R"({"cmd": 5})", "\"cmd\""},
        {R"({"cmd": "fly"})", "unknown command \"fly\""},
        {R"({"cmd": "step"})", "\"seconds\" or \"frames\""},
        {R"({"cmd": "step", "seconds": "soon"})", "\"seconds\" must be a number"},
        {R"({"cmd": "step", "frames": 1.5})", "whole number"},
        {R"({"cmd": "step", "seconds": -1})", "\"seconds\" must be"},
        {R"({"cmd": "tap"})", "missing field \"target\""},
        {R"({"cmd": "tap", "target": "noSuchButton"})", "no UI element named \"noSuchButton\""},
        {R"({"cmd": "slider", "target": "noSuchSlider", "value": 1})", "no UI element"},
        {R"({"cmd": "pointer", "action": "hover", "x": 1, "y": 1})", "\"down\", \"move\" or \"up\""},
        {R"({"cmd": "pointer", "action": "down", "x": 1})", "missing field \"y\""},
        {R"({"cmd": "joystick", "x": 2, "y": 0})", "from -1 to 1"},
        {R"({"cmd": "look", "dx": "left", "dy": 0})", "\"dx\" must be a number"},
        {R"({"cmd": "walk", "to": "nowhere"})", "nowhere"},
        {R"({"cmd": "walk", "to": [1]})", "[x, z]"},
        {R"({"cmd": "face", "to": "nowhere"})", "nowhere"},
        {R"({"cmd": "drag", "object": "nothing", "to": "scanner"})", "nothing"},
        {R"({"cmd": "screenshot", "path": "x.png"})", "--offscreen"},
        {R"({"cmd": "sdk", "adBudget": 2})", "unknown service setting \"adBudget\""},
        {R"({"cmd": "sdk", "adFill": 2})", "\"adFill\" must be true or false"},
        {R"({"cmd": "sdk", "networkReachable": "yes"})", "true or false"},
        {R"({"cmd": "sdk", "consentStatus": "Maybe"})", "\"consentStatus\" must be one of"},
        {R"({"cmd": "sdk", "adLoadLatency": -2})", "seconds from 0 to 600"},
        {R"({"cmd": "key", "key": "Pause"})", "no key named \"Pause\""},
        {R"({"cmd": "key"})", "missing field \"key\""},
        {R"({"cmd": "state", "parts": "ui"})", "\"parts\" must be an array"},
        {R"({"cmd": "state", "parts": [1]})", "\"parts\" must hold names"},
    };
    for (const BadLine& c : cases) {
        const Json answer = game->SendLine(c.line);
        // The default of true makes an answer without an "ok" field fail the check.
        EXPECT_FALSE(answer.value("ok", true)) << c.line;
        EXPECT_NE(answer.value("error", std::string()).find(c.errorMentions), std::string::npos)
            << c.line << " answered " << answer.dump();
    }
    // Frame 3 after a step of 3 frames means the count was still 0: none of the refused steps
    // above moved the game.
    const Json step = Send({{"cmd", "step"}, {"frames", 3}});
    EXPECT_TRUE(step["ok"]);
    EXPECT_EQ(step["frame"], 3);
}

TEST_F(Protocol, StepAdvancesTimeAndStateReportsIt) {
    Start();
    // One second is 60 frames of 1/60 s. The times are compared with a tolerance, as a sum of such
    // fractions need not come to exactly 1.
    const Json a = Send({{"cmd", "step"}, {"seconds", 1}});
    ASSERT_TRUE(a["ok"]);
    EXPECT_EQ(a["frame"], 60);
    EXPECT_NEAR(a["time"].get<double>(), 1.0, 1e-3);
    EXPECT_NEAR(a["realTime"].get<double>(), 1.0, 1e-3);
    EXPECT_EQ(a["timeScale"], 1.0);

    const Json s = Send({{"cmd", "state"}});
    ASSERT_TRUE(s["ok"]);
    EXPECT_EQ(s["hash"].get<std::string>().size(), 16u);
    EXPECT_EQ(s["state"]["frame"], 60);
    EXPECT_TRUE(s["state"].contains("preferences"));
    EXPECT_TRUE(s["state"].contains("log"));

    // Only the parts asked for, besides the clock, and no hash of a partial state.
    const Json part = Send({{"cmd", "state"}, {"parts", {"services", "ui", "noSuchPart"}}});
    ASSERT_TRUE(part["ok"]);
    EXPECT_FALSE(part.contains("hash"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : part["state"].items()) keys.push_back(key);
    // The order counts too: the clock keys come first, then the known parts. The unknown name is
    // left out without an error.
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "sceneName", "frame", "time", "timeScale", "services", "ui"}));
    EXPECT_EQ(part["state"]["services"], s["state"]["services"]);
    EXPECT_EQ(part["state"]["ui"], s["state"]["ui"]);
}

TEST_F(Protocol, EscapeOpensThePausePanelAndClosesItAgain) {
    // The tutorial holds the pause button back, so this game is past it.
    Start();
    Send({{"cmd", "step"}, {"seconds", 5}});
    // The first run is there to leave a GameEconomy save. It is ended before the edit so that it
    // cannot write over the changed file.
    ASSERT_EQ(game->Finish(), 0);
    Json economy;
    {
        std::ifstream in(data / "GameEconomy");
        economy = Json::parse(in);
    }
    economy["isTutorialCompleted"] = true;
    // The temporary stream is flushed and closed at the end of this statement, before the next
    // Start reads the file.
    std::ofstream(data / "GameEconomy") << economy.dump();
    Start();
    Send({{"cmd", "step"}, {"seconds", 5}});
    ASSERT_TRUE(Send({{"cmd", "tap"}, {"target", "playButton"}})["ok"]);
    Send({{"cmd", "step"}, {"seconds", 2.5}});
    const Json paused = Send({{"cmd", "key"}, {"key", "Escape"}});
    ASSERT_TRUE(paused["ok"]) << paused.dump();
    EXPECT_EQ(paused["timeScale"], 0.0);
    // The time is taken after one paused second, and a further second must not add to it. With a
    // time scale of 0 steps are still accepted, but game time stands still.
    const double frozen = Send({{"cmd", "step"}, {"seconds", 1}})["time"].get<double>();
    EXPECT_NEAR(Send({{"cmd", "step"}, {"seconds", 1}})["time"].get<double>(), frozen, 1e-9);
    EXPECT_EQ(Send({{"cmd", "key"}, {"key", "Escape"}})["timeScale"], 1.0);
}

TEST_F(Protocol, BootReachesTheGameplaySceneAfterFourSeconds) {
    Start();
    Send({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(State()["scene"], 0);
    // 1 s and then 3.2 s make 4.2 s, just past the four-second boot, so the scene index goes from
    // 0 to 1.
    Send({{"cmd", "step"}, {"seconds", 3.2}});
    EXPECT_EQ(State()["scene"], 1);
}

TEST_F(Protocol, UiListsVisibleElementsAndQuitEndsTheSession) {
    Start();
    const Json ui = Send({{"cmd", "ui"}});
    ASSERT_TRUE(ui["ok"]);
    ASSERT_TRUE(ui["elements"].is_array());
    for (const Json& e : ui["elements"]) {
        EXPECT_TRUE(e.contains("name"));
        EXPECT_EQ(e["rect"].size(), 4u);
    }
    EXPECT_TRUE(Send({{"cmd", "quit"}})["ok"]);
    EXPECT_EQ(game->Finish(), 0);
}

TEST_F(Protocol, HeldControlsAnswerWhatTheyHold) {
    Start();
    const Json j = Send({{"cmd", "joystick"}, {"x", 0.5}, {"y", -1}});
    EXPECT_TRUE(j["ok"]);
    EXPECT_EQ(j["y"], -1.0);
    EXPECT_TRUE(Send({{"cmd", "look"}, {"dx", 3}, {"dy", 0}})["ok"]);
    EXPECT_TRUE(Send({{"cmd", "pointer"}, {"action", "down"}, {"x", 10}, {"y", 10}})["ok"]);
    EXPECT_TRUE(Send({{"cmd", "pointer"}, {"action", "up"}, {"x", 10}, {"y", 10}})["ok"]);
    const Json sdk = Send({{"cmd", "sdk"}, {"networkReachable", false}, {"adFill", false}, {"consentStatus", "Required"}});
    EXPECT_TRUE(sdk["ok"]);
    EXPECT_EQ(sdk["networkReachable"], false);
    EXPECT_EQ(State()["services"]["consentStatus"], "Required");
    // A bad field in the same command leaves every setting as it was.
    EXPECT_FALSE(Send({{"cmd", "sdk"}, {"adFill", true}, {"adLoadLatency", "slow"}})["ok"]);
    // adFill was set to false by the accepted command above. A handler that applied each field as
    // it read it would show true here.
    EXPECT_EQ(State()["services"]["adFill"], false);
}

TEST_F(Protocol, AScriptPressesPlayWalksToTheCounterAndSeesTheScanningView) {
    Start();
    Send({{"cmd", "step"}, {"seconds", 4.5}});
    ASSERT_EQ(State()["scene"], 1);
    const Json tap = Send({{"cmd", "tap"}, {"target", "playButton"}});
    ASSERT_TRUE(tap["ok"]) << tap.dump();
    Send({{"cmd", "step"}, {"seconds", 2.5}});
    Json state = State();
    EXPECT_TRUE(state["player"]["isGameStarted"]);
    EXPECT_FALSE(state["player"]["isPlayerAtCounter"]);
    const std::string walkingCamera = state["activeVirtualCamera"];

    // The answer carries an outcome besides "ok", and the outcome is what tells whether the player
    // got there.
    const Json walk = Send({{"cmd", "walk"}, {"to", "playerPositionForScanning"}, {"radius", 0.6}});
    ASSERT_TRUE(walk["ok"]) << walk.dump();
    EXPECT_EQ(walk["outcome"], "arrived");
    Send({{"cmd", "step"}, {"seconds", 1.5}});
    state = State();
    EXPECT_TRUE(state["player"]["isPlayerAtCounter"]);
    EXPECT_NE(state["activeVirtualCamera"], walkingCamera);

    // The start panel is gone, so pressing it again is refused with the reason.
    const Json again = Send({{"cmd", "tap"}, {"target", "playButton"}});
    EXPECT_FALSE(again["ok"]);
    EXPECT_NE(again["error"].get<std::string>().find("not pressed"), std::string::npos);
}

TEST_F(Protocol, ScreenshotsOfTheOffscreenFrameArePngFiles) {
    // The process is built directly so that it runs with --offscreen, as a screenshot is refused
    // without it.
    game = std::make_unique<GameProcess>(
        SUPERETTE_BINARY, std::vector<std::string>{"--offscreen", "--control", "--screen", "640x360", "--data-dir",
                                                   data.string(), "--content-dir", SUPERETTE_CONTENT});
    Json step;
    // A process that could not set up its drawing shows itself at the first command, as an
    // exception. The test is then skipped rather than failed, since a machine may have no such
    // context.
    try {
        step = Send({{"cmd", "step"}, {"seconds", 1}});
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no offscreen drawing context here: " << e.what();
    }
    ASSERT_TRUE(step["ok"]) << step.dump();
    const auto path = data / "shot.png";
    const Json shot = Send({{"cmd", "screenshot"}, {"path", path.string()}});
    ASSERT_TRUE(shot["ok"]) << shot.dump();
    std::ifstream png(path, std::ios::binary);
    // A PNG file starts with the byte 0x89 and then the letters PNG, so the comparison skips one
    // byte. The zero fill makes a failed read compare unequal.
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_FALSE(Send({{"cmd", "screenshot"}, {"path", (data / "no" / "such" / "folder.png").string()}})["ok"]);
    // Files that open but take no image: every write is checked, not only the opening.
    for (const char* device : {"/dev/full", "/proc/self/mem"}) {
        const Json refused = Send({{"cmd", "screenshot"}, {"path", device}});
        EXPECT_FALSE(refused["ok"]) << device;
        EXPECT_NE(refused.value("error", std::string()).find("could not write"), std::string::npos) << refused.dump();
    }
}

namespace {

// One way to run without a window. The name becomes the end of the test's name, so it must be made
// of letters, digits or underscores; frontEnd holds the flags that choose the mode.
struct SignalledRun {
    const char* name;
    std::vector<std::string> frontEnd;
};

class Signals : public AppFixture, public ::testing::WithParamInterface<SignalledRun> {};

}  // namespace

// Nothing reads a quit event where there is no window, so a terminate signal must keep its usual
// meaning there: a script or a supervisor stopping a run must not find it still playing.
TEST_P(Signals, ATerminateSignalEndsARunWithoutAWindow) {
    std::vector<std::string> args = GetParam().frontEnd;
    for (const std::string& a : {std::string("--autoplay"), std::string("--data-dir"), data.string(),
                                 std::string("--content-dir"), std::string(SUPERETTE_CONTENT)})
        args.push_back(a);
    // No --control is passed: the game plays by itself in real time, which is why the test sleeps
    // instead of sending steps.
    game = std::make_unique<GameProcess>(SUPERETTE_BINARY, args);
    // Long enough to be past the start and playing.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    if (game->Ended()) GTEST_SKIP() << "the game did not start here (no offscreen drawing context?)";
    const int code = game->SignalAndWait(SIGTERM, 20);
    // 128 plus the signal number is the usual shell code for a process ended by a signal: SIGTERM
    // is 15, so 143.
    EXPECT_EQ(code, 128 + SIGTERM) << "-1: still running 20 s after the signal";
}

// Each value gives its own test, ending in /Headless or /Offscreen, so one can be skipped while
// the other runs.
INSTANTIATE_TEST_SUITE_P(FrontEnds, Signals,
                         ::testing::Values(SignalledRun{"Headless", {"--headless"}},
                                           SignalledRun{"Offscreen", {"--offscreen"}}),
                         [](const auto& info) { return std::string(info.param.name); });
