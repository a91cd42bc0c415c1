#pragma once
// The autoplay bot: plays the running game as a good player would, through the control
// protocol's commands only (taps, walks, looks, drags; reading the state and letting time
// pass), from wherever the game stands to the end of the last level. Each turn reads the state
// and lets the most urgent skill act.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/BotControls.h"
#include "app/autoplay/Skill.h"

namespace sup {

class GameHost;
class CaptureSink;

struct AutoplayGoal {
    // Stop with success once this holds (default: the last level is complete).
    std::function<bool(const BotView&)> reached;
    // Give up when the level, the served counts and the tutorial stand still this long.
    double patienceSeconds = 600;
    // Give up past this much game time in all.
    double maxGameSeconds = 6 * 3600;
    // Checked each turn: true ends the run at once (a window closed by the player watching).
    std::function<bool()> cancelled;
    // Each action as it is taken, with its game time (null: none written).
    std::ostream* trace = nullptr;
};

struct AutoplayResult {
    bool reached = false;
    std::string reason;  // why it gave up, or what it reached
    double gameSeconds = 0;
    int level = 0;
    int totalServed = 0;
    int cash = 0;
    int rp = 0;
    BotMemory memory;
    long long commands = 0;
};

class AutoplayBot {
  public:
    AutoplayBot(GameHost& host, const CaptureSink& logs);

    AutoplayResult Run(const AutoplayGoal& goal);
    // The last level is complete, stored in the economy record.
    static bool GameFinished(const BotView& view);
    BotControls& controls() { return controls_; }

  private:
    bool StartPlay(const BotView& view);
    std::string Stuck(const BotView& view, double since) const;

    BotControls controls_;
    BotMemory memory_;
    std::string lastDone_;  // the last action taken, for the reason of a give-up
    std::vector<std::unique_ptr<Skill>> skills_;
};

// One line for the player: what was reached, or why the bot gave up.
std::string Describe(const AutoplayResult& result);

}  // namespace sup
