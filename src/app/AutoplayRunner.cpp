#include "app/AutoplayRunner.h"

#include <cstdlib>
#include <iostream>

#include "app/autoplay/AutoplayBot.h"

namespace sup {

int RunAutoplay(GameHost& host, const CaptureSink& logs, std::function<bool()> stop) {
    AutoplayBot bot(host, logs);
    AutoplayGoal goal;
    goal.cancelled = std::move(stop);
    // Each action on standard error, to see what the bot did before it gave up.
    if (const char* trace = std::getenv("SUPERETTE_AUTOPLAY_TRACE"); trace && *trace && *trace != '0')
        goal.trace = &std::cerr;
    const AutoplayResult result = bot.Run(goal);
    if (result.reached) {
        std::cout << Describe(result) << "\n";
        return 0;
    }
    std::cerr << "error: " << Describe(result) << "\n";
    return 1;
}

}  // namespace sup
