#pragma once
// The rounds of a kill run: the game started on one data folder, killed with SIGKILL at a random
// moment, its saves inspected, started again from them, N times; then played to the end without
// a kill. Every save must read as a whole file after every kill, no damaged file may be kept
// aside, no error may be logged, and progress must never go back past what was saved.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace killrun {

struct RunOptions {
    std::string binary;
    std::string contentDir;
    std::filesystem::path data;     // the data folder the rounds share (emptied first)
    int kills = 20;
    std::uint64_t seed = 1;
    int gameSeed = 3;
    bool autoplay = false;          // the bot in the child (--autoplay); else the tutorial driver
    std::vector<std::string> extraArgs;  // passed to the game as they are
    // With autoplay: the kill comes this many milliseconds after the start, drawn at random;
    // zero picks them from a first uninterrupted run, so the kills spread over the whole game.
    int minDelayMs = 0;
    int maxDelayMs = 0;
    int maxCommands = 150;          // the tutorial driver: a kill during one of its first N commands
};

struct RoundReport {
    int round = 0;
    std::string killedAt;  // how far into the round the kill came
    std::string progress;  // what the saves held after it
    std::vector<std::string> failures;
};

struct RunReport {
    std::vector<RoundReport> rounds;
    std::vector<std::string> failures;  // of the whole run (the finishing play included)
    int kills = 0;
    bool finished = false;     // the final play reached its end
    double calibrationSeconds = 0;
    bool ok() const;
};

RunReport RunKillRounds(const RunOptions& options);

}  // namespace killrun
