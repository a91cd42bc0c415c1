#pragma once
// The player's economy record, stored as one object in the save file "GameEconomy": level,
// cash, respect points, the two volume settings and the tutorial progress.

#include "save/JsonFields.h"

namespace sup {

struct GameEconomyData {
    int levelNumber = 0;  // zero-based, 0 to 12
    int totalCash = 0;
    int totalRP = 0;
    float musicValue = 0;
    float soundValue = 0;
    bool isTutorialCompleted = false;
    bool isGameCompleted = false;
    int tutorialCompletionState = 1;

    template <class V>
    void Fields(V& v) {
        v("levelNumber", levelNumber);
        v("totalCash", totalCash, Within{0});
        v("totalRP", totalRP, Within{0});
        v("musicValue", musicValue, Within{0, 1});
        v("soundValue", soundValue, Within{0, 1});
        v("isTutorialCompleted", isTutorialCompleted);
        v("isGameCompleted", isGameCompleted);
        // Past the first cart each tap to continue raises it again, so it has no upper bound.
        v("tutorialCompletionState", tutorialCompletionState, Within{1});
    }
    bool operator==(const GameEconomyData&) const = default;
};

}  // namespace sup
