#pragma once
// What a data folder holds after a kill: every save file checked to be whole, and the player's
// progress read from them. Progress only grows between two kills: the level, the tutorial, the
// served and refused counts, the unlocked shelves, the carts owned, the analytics events; respect
// points change in steps of 10.

#include <filesystem>
#include <string>
#include <vector>

namespace killrun {

struct Progress {
    int level = 0;
    int tutorialState = 0;
    bool tutorialCompleted = false;
    bool gameCompleted = false;
    int rp = 0;
    int cash = 0;
    std::vector<int> served;   // per level
    std::vector<int> refused;  // per level
    int unlockedShelves = 0;   // shelves whose lock is off in the shelves file
    std::vector<int> cartsOwned;  // per cart type
    int analyticsEvents = 0;
    bool started = false;  // the game has written its economy file

    int totalServed() const;
    int totalRefused() const;
};

struct Inspection {
    Progress progress;
    std::vector<std::string> problems;  // files that are torn, unreadable or kept aside
};

// Reads the four saves, the preferences, the notification plan and the analytics log.
Inspection Inspect(const std::filesystem::path& data);

// The ways `now` went back from `before`; empty when nothing saved was lost.
std::vector<std::string> Regressions(const Progress& before, const Progress& now);

// One line: level, served, RP, cash, tutorial state.
std::string Describe(const Progress& p);

}  // namespace killrun
