#include "KillRounds.h"

#include <chrono>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>

#include "ChildGame.h"
#include "SavedProgress.h"
#include "TutorialDriver.h"

namespace killrun {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Killed {};

// Error lines of a child's log (and what the sanitizers print), at most a few of them.
std::vector<std::string> ErrorLines(const fs::path& log) {
    std::vector<std::string> found;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line) && found.size() < 5)
        if (line.starts_with("[error]") || line.find("ERROR: AddressSanitizer") != std::string::npos ||
            line.find("runtime error:") != std::string::npos ||
            line.find("ERROR: LeakSanitizer") != std::string::npos)
            found.push_back(line);
    return found;
}

std::vector<std::string> GameArgs(const RunOptions& o, bool control) {
    std::vector<std::string> args{"--headless", "--data-dir", o.data.string(), "--content-dir",
                                  o.contentDir, "--seed", std::to_string(o.gameSeed)};
    args.push_back(control ? "--control" : "--autoplay");
    // The driver does not close ads: in their test mode they show none.
    if (control && o.extraArgs.empty()) {
        const fs::path settings = o.data.parent_path() / (o.data.filename().string() + "-settings.json");
        std::ofstream(settings) << R"({"ads": {"dontshowAdInTesting": true}})";
        args.insert(args.end(), {"--settings", settings.string()});
    }
    args.insert(args.end(), o.extraArgs.begin(), o.extraArgs.end());
    return args;
}

fs::path LogOf(const RunOptions& o, const std::string& name) {
    return o.data.parent_path() / (o.data.filename().string() + "-" + name + ".log");
}

void Fresh(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

// After a kill or an end: the saves checked against the last ones.
void CheckSaves(const RunOptions& o, Progress& last, RoundReport& round, const fs::path& log) {
    const Inspection seen = Inspect(o.data);
    round.progress = Describe(seen.progress);
    round.failures.insert(round.failures.end(), seen.problems.begin(), seen.problems.end());
    const std::vector<std::string> lost = Regressions(last, seen.progress);
    round.failures.insert(round.failures.end(), lost.begin(), lost.end());
    for (const std::string& line : ErrorLines(log)) round.failures.push_back("logged: " + line);
    last = seen.progress;
}

// The tutorial driver killed during its command number `killAt`, `killAfter` into it.
RoundReport ProtocolRound(const RunOptions& o, int number, int killAt, std::chrono::microseconds killAfter,
                          Progress& last, bool& finished) {
    RoundReport round{number};
    const fs::path log = LogOf(o, "round");
    ChildGame game(o.binary, GameArgs(o, true), true, log.string());
    int sent = 0;
    TutorialDriver driver(
        [&](const ChildGame::Json& command) {
            if (++sent == killAt) {
                game.Post(command);
                std::this_thread::sleep_for(killAfter);
                game.Kill();
                round.killedAt = "command " + std::to_string(sent) + " (" + command.value("cmd", "") + ") +" +
                                 std::to_string(killAfter.count()) + " us";
                throw Killed{};
            }
            return game.Send(command);
        },
        o.data);
    try {
        finished = driver.PlayFirstLevel();
        game.Send({{"cmd", "quit"}});
        game.Finish();
        round.killedAt = "not killed (" + std::to_string(sent) + " commands)";
    } catch (const Killed&) {
    } catch (const std::exception& e) {
        round.failures.push_back(e.what());
    }
    CheckSaves(o, last, round, log);
    return round;
}

// The bot in the child, killed `delay` after its start unless it ends first.
RoundReport AutoplayRound(const RunOptions& o, int number, std::chrono::milliseconds delay, Progress& last,
                          bool& finished) {
    RoundReport round{number};
    const fs::path log = LogOf(o, "round");
    ChildGame game(o.binary, GameArgs(o, false), false, log.string());
    const std::optional<int> ended = game.Wait(delay);
    if (ended) {
        round.killedAt = "ended by itself with " + std::to_string(*ended);
        finished = *ended == 0;
        if (*ended != 0) round.failures.push_back("the game exited with " + std::to_string(*ended));
    } else {
        game.Kill();
        round.killedAt = std::to_string(delay.count()) + " ms";
    }
    CheckSaves(o, last, round, log);
    return round;
}

// An uninterrupted autoplay run on a folder of its own: its length, and when its first save came.
struct Calibration {
    double seconds = 0;
    double firstSave = 0;
    int served = 0;  // at the end of the game
    int exitCode = -1;
};

Calibration Calibrate(const RunOptions& o) {
    RunOptions own = o;
    own.data = o.data.parent_path() / (o.data.filename().string() + "-calibration");
    Fresh(own.data);
    const auto start = Clock::now();
    ChildGame game(own.binary, GameArgs(own, false), false, LogOf(o, "calibration").string());
    Calibration c;
    while (!game.Wait(std::chrono::milliseconds(5))) {
        if (c.firstSave == 0 && fs::exists(own.data / "GameEconomy"))
            c.firstSave = std::chrono::duration<double>(Clock::now() - start).count();
        if (Clock::now() - start > std::chrono::minutes(20)) {
            game.Kill();
            break;
        }
    }
    c.exitCode = game.Wait(std::chrono::milliseconds(0)).value_or(-1);
    c.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    c.served = Inspect(own.data).progress.totalServed();
    fs::remove_all(own.data);
    return c;
}

}  // namespace

bool RunReport::ok() const {
    if (!failures.empty() || !finished) return false;
    for (const RoundReport& r : rounds)
        if (!r.failures.empty()) return false;
    return true;
}

RunReport RunKillRounds(const RunOptions& o) {
    RunReport report;
    Fresh(o.data);
    std::mt19937_64 random(o.seed);
    Progress last;
    bool finished = false;

    int minDelay = o.minDelayMs, maxDelay = o.maxDelayMs;
    const bool steered = o.autoplay && maxDelay <= 0;
    int servedAtEnd = 0;
    if (steered) {
        const Calibration c = Calibrate(o);
        report.calibrationSeconds = c.seconds;
        if (c.exitCode != 0) {
            report.failures.push_back("the uninterrupted run exited with " + std::to_string(c.exitCode));
            return report;
        }
        // Each round gets past the start and plays on average 1/N of the game; a restart costs
        // more than the first start, which the steering below makes up for.
        servedAtEnd = std::max(1, c.served);
        minDelay = static_cast<int>(c.firstSave * 1000);
        maxDelay = minDelay + static_cast<int>(2000 * (c.seconds - c.firstSave) / std::max(1, o.kills));
    }

    for (int r = 0; r < o.kills && !finished; ++r) {
        RoundReport round;
        if (o.autoplay) {
            std::uniform_int_distribution<int> delay(minDelay, std::max(minDelay, maxDelay));
            round = AutoplayRound(o, r, std::chrono::milliseconds(delay(random)), last, finished);
        } else {
            std::uniform_int_distribution<int> command(1, o.maxCommands);
            std::uniform_int_distribution<int> after(0, 20000);
            round = ProtocolRound(o, r, command(random), std::chrono::microseconds(after(random)), last, finished);
        }
        if (round.killedAt.find("ms") != std::string::npos || round.killedAt.starts_with("command"))
            ++report.kills;
        report.rounds.push_back(std::move(round));
        // Kills spread over the whole game: longer rounds while the game lags behind the share
        // of kills made, shorter ones while it is ahead (by the customers served).
        if (steered) {
            const double played = static_cast<double>(last.totalServed()) / servedAtEnd;
            // Aimed a little past the last kill, so the game does not end before it.
            const double due = static_cast<double>(r + 1) / (o.kills * 1.1 + 5);
            const int spread = std::max(1, maxDelay - minDelay);
            maxDelay = minDelay + std::max(1, static_cast<int>(spread * (played < due ? 1.1 : 0.9)));
        }
    }

    // The end: played without a kill from the last saves.
    if (!finished) {
        RoundReport end;
        if (o.autoplay)
            end = AutoplayRound(o, o.kills, std::chrono::minutes(20), last, finished);
        else
            end = ProtocolRound(o, o.kills, -1, {}, last, finished);
        end.round = -1;
        report.rounds.push_back(std::move(end));
    }
    report.finished = finished;
    if (!finished) report.failures.push_back("the game did not reach its end after the kills");
    // The tutorial driver plays one level only, which may end before every kill came.
    if (o.autoplay && report.kills < o.kills)
        report.failures.push_back("the game ended after " + std::to_string(report.kills) + " of " +
                                  std::to_string(o.kills) + " kills");
    return report;
}

}  // namespace killrun
