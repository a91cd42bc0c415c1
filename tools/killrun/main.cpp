// killrun: kills the headless game at random moments of its play and checks its saves.
//
//   killrun [--kills N] [--seed S] [--game-seed N] [--autoplay] [--data-dir DIR]
//           [--delay-ms MIN:MAX] [--max-commands N] [--game BINARY] [--content-dir DIR]
//           [-- game options...]
//
// Without --autoplay the first level is played through the control protocol (its tutorial,
// then its customers) and each kill comes during one of the driver's commands. With --autoplay
// the child plays the whole game by itself and each kill comes after a random delay; by default
// the delays are drawn from a first uninterrupted run, so the kills spread over the game.
// Exit status 0 when every save read whole after every kill, nothing saved went back, nothing
// was logged as an error, and the game reached its end.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "KillRounds.h"

namespace {

int Usage() {
    std::cerr << "usage: killrun [--kills N] [--seed S] [--game-seed N] [--autoplay] [--data-dir DIR]\n"
                 "               [--delay-ms MIN:MAX] [--max-commands N] [--game BINARY]\n"
                 "               [--content-dir DIR] [-- game options...]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    killrun::RunOptions o;
#ifdef SUPERETTE_BINARY
    o.binary = SUPERETTE_BINARY;
    o.contentDir = SUPERETTE_CONTENT;
#endif
    // Two runs at once never share a folder.
    o.data = std::filesystem::temp_directory_path() / ("superette-killrun-" + std::to_string(::getpid()));
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--") {
            for (++i; i < argc; ++i) o.extraArgs.push_back(argv[i]);
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--kills" && more) {
            o.kills = std::atoi(argv[++i]);
        } else if (a == "--seed" && more) {
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--game-seed" && more) {
            o.gameSeed = std::atoi(argv[++i]);
        } else if (a == "--max-commands" && more) {
            o.maxCommands = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--data-dir" && more) {
            o.data = std::filesystem::absolute(argv[++i]);
        } else if (a == "--game" && more) {
            o.binary = argv[++i];
        } else if (a == "--content-dir" && more) {
            o.contentDir = argv[++i];
        } else if (a == "--delay-ms" && more) {
            const std::string range = argv[++i];
            const auto colon = range.find(':');
            if (colon == std::string::npos) return Usage();
            o.minDelayMs = std::atoi(range.substr(0, colon).c_str());
            o.maxDelayMs = std::atoi(range.substr(colon + 1).c_str());
        } else {
            return Usage();
        }
    }
    if (o.binary.empty() || o.contentDir.empty() || o.kills < 0) return Usage();

    const killrun::RunReport report = killrun::RunKillRounds(o);
    if (report.calibrationSeconds > 0)
        std::printf("uninterrupted run: %.1f s\n", report.calibrationSeconds);
    std::printf("%-6s %-34s %s\n", "round", "killed at", "saves after it");
    int failed = 0;
    for (const killrun::RoundReport& r : report.rounds) {
        std::printf("%-6s %-34s %s\n", r.round < 0 ? "end" : std::to_string(r.round).c_str(),
                    r.killedAt.c_str(), r.progress.c_str());
        for (const std::string& f : r.failures) std::printf("       FAIL: %s\n", f.c_str());
        failed += r.failures.empty() ? 0 : 1;
    }
    for (const std::string& f : report.failures) std::printf("FAIL: %s\n", f.c_str());
    std::printf("%d kills, %d rounds with a fault, %s\n", report.kills, failed,
                report.finished ? "the game reached its end" : "the game did not reach its end");
    return report.ok() ? 0 : 1;
}
