#include "content/EconomyReader.h"

namespace sup {

namespace {

// Tutorial markers a first run may start from (1 = the very start).
constexpr IntRange kTutorialState{1, 4};

}  // namespace

EconomyDefaults ReadEconomyDefaults(const Json& root, ContentReader& in) {
    EconomyDefaults economy;
    economy.musicValue = in.Float(root, "", "musicValue", FloatRange{0, 1});
    economy.soundValue = in.Float(root, "", "soundValue", FloatRange{0, 1});
    economy.isTutorialCompleted = in.Bool(root, "", "isTutorialCompleted");
    economy.isGameCompleted = in.Bool(root, "", "isGameCompleted");
    economy.tutorialCompletionState = in.Int(root, "", "tutorialCompletionState", kTutorialState);
    return economy;
}

}  // namespace sup
