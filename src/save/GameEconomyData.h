#pragma once
// The player's economy record, stored as one object in the save file "GameEconomy": level,
// cash, respect points, the two volume settings and the tutorial progress.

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
        v("totalCash", totalCash);
        v("totalRP", totalRP);
        v("musicValue", musicValue);
        v("soundValue", soundValue);
        v("isTutorialCompleted", isTutorialCompleted);
        v("isGameCompleted", isGameCompleted);
        v("tutorialCompletionState", tutorialCompletionState);
    }
};

}  // namespace sup
