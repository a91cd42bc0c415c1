#pragma once
// A fresh data folder and a headless game under protocol control.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "PlayerSteps.h"

namespace sup::testing {

inline std::filesystem::path FreshFolder(const std::string& tag) {
    static std::mt19937_64 rng{std::random_device{}()};
    auto dir = std::filesystem::temp_directory_path() / ("superette-" + tag + "-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    return dir;
}

struct AppFixture : ::testing::Test {
    std::filesystem::path data = FreshFolder("app");
    std::unique_ptr<GameProcess> game;

    void Start(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--control", "--data-dir", data.string(),
                                         "--content-dir", SUPERETTE_CONTENT, "--seed", "3"};
        args.insert(args.end(), extra.begin(), extra.end());
        game = std::make_unique<GameProcess>(SUPERETTE_BINARY, args);
    }
    GameProcess::Json Send(const GameProcess::Json& c) { return game->Send(c); }
    GameProcess::Json State() { return Send({{"cmd", "state"}})["state"]; }
    // A save file of the data folder as the game wrote it; throws if it is not JSON.
    GameProcess::Json ReadSave(const std::string& name) const {
        std::ifstream in(data / name);
        return GameProcess::Json::parse(in);
    }
    // Steps a second at a time until a customer's products lie on the counter with its clock
    // running; its state entry, or null.
    GameProcess::Json UntilSomeoneAtTheCounter(int maxSeconds) {
        return PlayerSteps(*game).UntilSomeoneAtTheCounter(maxSeconds);
    }
    void TearDown() override {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

}  // namespace sup::testing
