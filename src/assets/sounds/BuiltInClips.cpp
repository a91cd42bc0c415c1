/*
 * Ties each clip name to the function that makes its recipe, and passes the full set to the audio
 * engine. The name list is derived from the recipe table, so both keep one order. The two
 * accessors return views of these constant tables, which stay valid for the whole run.
 */
#include "assets/sounds/BuiltInClips.h"

#include <array>
#include <cmath>
#include <vector>

#include "assets/sounds/SoundRecipes.h"

namespace sup {

namespace {

// The size is written by hand: raise it with each added row. A row too many fails to compile, and
// a row too few leaves an entry whose make is null, which LoadBuiltInClips would call.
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
    {"BackgroundMusic", recipes::MakeBackgroundMusic},
}};

// Filled at compile time, so a renamed recipe can't leave an old name behind.
constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
    std::array<std::string_view, kRecipes.size()> names{};
    for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
    return names;
}();

}  // namespace

std::span<const SoundRecipe> BuiltInRecipes() {
    return kRecipes;
}

std::span<const std::string_view> BuiltInClipNames() {
    return kNames;
}

// Equal temperament: twelve notes double the frequency, counted from note 69 at 440 Hz. Note 81
// gives 880 Hz and note 72 about 523 Hz.
float recipes::NoteFrequency(int midiNote) {
    return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f);
}

void LoadBuiltInClips(AudioEngine& engine, ClipSamples samples, const std::string& cacheFolder) {
    std::vector<NamedClipRecipe> named;
    named.reserve(kRecipes.size());
    // Every recipe is made before the single call that turns them into clips.
    for (const SoundRecipe& recipe : kRecipes) named.push_back({recipe.name, recipe.make()});
    CreateRecipeClips(engine, named, samples, cacheFolder);
}

}  // namespace sup
