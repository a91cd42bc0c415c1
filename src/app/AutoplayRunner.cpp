#include "app/AutoplayRunner.h"

#include <iostream>

#include "app/autoplay/AutoplayBot.h"

namespace sup {

int RunAutoplay(GameHost& host, const CaptureSink& logs, std::function<bool()> stop) {
    AutoplayBot bot(host, logs);
    AutoplayGoal goal;
    goal.cancelled = std::move(stop);
    const AutoplayResult result = bot.Run(goal);
    if (result.reached) {
        std::cout << Describe(result) << "\n";
        return 0;
    }
    std::cerr << "error: " << Describe(result) << "\n";
    return 1;
}

}  // namespace sup
