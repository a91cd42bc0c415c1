// soak: the autoplay bot plays the whole game, from a fresh data folder to the end of the last
// level, again and again in one process (ten times by default). Built with the sanitizers
// (`./run soak`), it fails on anything they find, on an error in the game's log, on a run the bot
// does not finish, and on resident memory that grows from run to run; LeakSanitizer checks what
// is left at the end.
//
//   soak [--runs N] [--seed S] [--content-dir DIR]

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "app/autoplay/AutoplayBot.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"

namespace {

// Memory settles over the first half of the runs (the allocator's pools and, under ASan, its
// quarantine of freed blocks fill up); over the second half it must stay within this.
constexpr double kAllowedGrowthMegabytes = 8;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct RunFigures {
    bool finished = false;
    std::string outcome;
    double gameSeconds = 0, cpuSeconds = 0, residentAfter = 0;
    int served = 0;
    std::vector<std::string> errors;
};

RunFigures PlayOnce(const std::string& contentDir, int seed, const std::filesystem::path& data) {
    RunFigures figures;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    auto logs = std::make_shared<sup::CaptureSink>();
    sup::log::AddSink(logs);
    {
        sup::AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.contentDir = contentDir;
        options.seed = seed;
        std::string error;
        auto host = sup::GameHost::Create(options, sup::AudioDeviceKind::Null, error);
        if (!host) {
            figures.outcome = error;
        } else {
            const double cpu0 = CpuSeconds();
            sup::AutoplayBot bot(*host, *logs);
            const sup::AutoplayResult result = bot.Run(sup::AutoplayGoal{});
            figures.cpuSeconds = CpuSeconds() - cpu0;
            figures.finished = result.reached;
            figures.outcome = sup::Describe(result);
            figures.gameSeconds = result.gameSeconds;
            figures.served = result.totalServed;
        }
    }
    for (const sup::LogLine& line : logs->Lines(sup::LogLevel::Error)) figures.errors.push_back(line.text);
    sup::log::RemoveSink(logs);
    std::filesystem::remove_all(data);
    figures.residentAfter = ResidentMegabytes();
    return figures;
}

int Usage() {
    std::fprintf(stderr, "usage: soak [--runs N] [--seed S] [--content-dir DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    int seed = 3;
    std::string contentDir = SUPERETTE_CONTENT;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--seed" && i + 1 < argc)
            seed = std::atoi(argv[++i]);
        else if (a == "--content-dir" && i + 1 < argc)
            contentDir = argv[++i];
        else
            return Usage();
    }
    if (runs < 1) return Usage();
    sup::log::SetConsoleLevel(sup::LogLevel::Error);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("superette-soak-" + std::to_string(::getpid()));

    std::printf("%-4s %-9s %-8s %-7s %-7s %s\n", "run", "game s", "cpu s", "served", "errors", "resident MB after");
    std::vector<RunFigures> all;
    bool ok = true;
    for (int run = 0; run < runs; ++run) {
        RunFigures f = PlayOnce(contentDir, seed, data);
        std::printf("%-4d %-9.0f %-8.1f %-7d %-7zu %.1f\n", run + 1, f.gameSeconds, f.cpuSeconds, f.served,
                    f.errors.size(), f.residentAfter);
        std::fflush(stdout);
        if (!f.finished) {
            std::printf("     FAIL: the bot did not finish: %s\n", f.outcome.c_str());
            ok = false;
        }
        for (std::size_t e = 0; e < f.errors.size() && e < 5; ++e) std::printf("     FAIL: logged: %s\n", f.errors[e].c_str());
        ok = ok && f.errors.empty();
        all.push_back(std::move(f));
    }
    const int settled = std::max(1, runs / 2);
    if (runs > settled) {
        const double from = all[static_cast<std::size_t>(settled - 1)].residentAfter;
        const double last = all.back().residentAfter;
        std::printf("resident after run %d: %.1f MB, after run %d: %.1f MB (growth %.1f MB, allowed %.0f)\n",
                    settled, from, runs, last, last - from, kAllowedGrowthMegabytes);
        if (last - from > kAllowedGrowthMegabytes) {
            std::printf("FAIL: resident memory grows from run to run\n");
            ok = false;
        }
    }
    std::printf("%s\n", ok ? "soak passed" : "soak FAILED");
    return ok ? 0 : 1;
}
