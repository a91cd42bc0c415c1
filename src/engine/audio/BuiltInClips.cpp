/*
 * Holds the table of synthesized sounds that ship with the engine and loads them into an
 * AudioEngine. LoadBuiltInClips walks the table, lets each recipe draw its samples and registers
 * them under the recipe's name. The two span functions expose the same table and its names, in the
 * same order.
 */
#include "platform/audio/BuiltInClips.h"

#include <array>
#include <cmath>

#include "engine/audio/SoundRecipes.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"

namespace sup {

namespace {

constexpr int kClipSampleRate = 44100;

// The size is written out: a longer list fails to compile, but a shorter one leaves default
// entries at the end that LoadBuiltInClips would still visit. Change the number with the list.
constexpr std::array<SoundRecipe, 23> kRecipes = {{
    {"playGenericButtonSound", recipes::MakeGenericButton},
    {"playBackButtonSound", recipes::MakeBackButton},
    {"DropItemsAtCounter", recipes::MakeDropItemsAtCounter},
    {"ShelfDropInCutScene", recipes::MakeShelfDrop},
    {"ItemsAddingInCutScene", recipes::MakeItemsAdding},
    {"AlertSound", recipes::MakeAlert},
    {"CartDropSound", recipes::MakeCartDrop},
    {"LevelUp", recipes::MakeLevelUp},
    {"UnlockShelfPanel", recipes::MakeUnlockShelfPanel},
    {"NotEnoughCashPanel", recipes::MakeNotEnoughCash},
    {"CashDeductionSound", recipes::MakeCashDeduction},
    {"shoppingBagClose", recipes::MakeBagClose},
    {"shoppingBagGoingToCustomerHand", recipes::MakeBagToCustomer},
    {"CashAdditionSound", recipes::MakeCashAddition},
    {"ProductScan", recipes::MakeProductScan},
    {"WrongProduct", recipes::MakeWrongProduct},
    {"BasketDrop", recipes::MakeBasketDrop},
    {"ItemDropInCart", recipes::MakeItemDropInCart},
    {"CustomerWaitingMale1", recipes::MakeMaleHum},
    {"CustomerWaitingMale2", recipes::MakeMaleSigh},
    {"CustomerWaitingFemale1", recipes::MakeFemaleHum},
    {"CustomerWaitingFemale2", recipes::MakeFemaleSigh},
    {"BackgroundMusic", recipes::MakeBackgroundMusic, true},
}};

// Built from kRecipes at compile time, so the names cannot fall out of step with the table.
constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
    std::array<std::string_view, kRecipes.size()> names{};
    for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
    return names;
}();

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const SoundRecipe> BuiltInRecipes() {
    return kRecipes;
}

std::span<const std::string_view> BuiltInClipNames() {
    return kNames;
}

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles it, so 81 gives 880 Hz and 60
// about 261.6 Hz.
float recipes::NoteFrequency(int midiNote) {
    return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f);
}

void LoadBuiltInClips(AudioEngine& engine) {
    for (const SoundRecipe& recipe : kRecipes) {
        // A clip already loaded under this name is kept and its recipe is not drawn, so a second
        // call only logs warnings.
        if (engine.FindClip(recipe.name).IsValid()) {
            log::Warning("Audio: built-in clip \"" + std::string(recipe.name) +
                         "\" is already loaded");
            continue;
        }
        // The same rate goes to the recipe and to CreateClip; if they differed, pitch and length
        // would be off.
        const std::vector<float> samples = recipe.make(kClipSampleRate);
        engine.CreateClip(samples, kClipSampleRate, std::string(recipe.name));
    }
}

}  // namespace sup
