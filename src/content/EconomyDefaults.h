#pragma once
// First-run values of the economy record that the store sets (data/economy.json); the level,
// cash and respect points of a first run are fixed by the economy owner itself.

namespace sup {

struct EconomyDefaults {
    float musicValue = 0;
    float soundValue = 0;
    bool isTutorialCompleted = false;
    bool isGameCompleted = false;
    int tutorialCompletionState = 1;
};

}  // namespace sup
