#pragma once
// The recipe of every built-in clip: what each sound is made of (the engine draws it).

#include <span>
#include <string_view>

#include "platform/audio/ClipRecipe.h"

namespace sup {

struct SoundRecipe {
    std::string_view name;
    ClipRecipe (*make)();
};

// Every built-in clip, in the order of BuiltInClipNames().
std::span<const SoundRecipe> BuiltInRecipes();

namespace recipes {

float NoteFrequency(int midiNote);

// Interface sounds.
ClipRecipe MakeGenericButton();
ClipRecipe MakeBackButton();
ClipRecipe MakeAlert();
ClipRecipe MakeLevelUp();
ClipRecipe MakeUnlockShelfPanel();
ClipRecipe MakeNotEnoughCash();
ClipRecipe MakeCashDeduction();
ClipRecipe MakeCashAddition();

// Things landing, bags and products in the store.
ClipRecipe MakeDropItemsAtCounter();
ClipRecipe MakeShelfDrop();
ClipRecipe MakeItemsAdding();
ClipRecipe MakeCartDrop();
ClipRecipe MakeBagClose();
ClipRecipe MakeBagToCustomer();
ClipRecipe MakeProductScan();
ClipRecipe MakeWrongProduct();
ClipRecipe MakeBasketDrop();
ClipRecipe MakeItemDropInCart();

// Customers muttering while they wait.
ClipRecipe MakeMaleHum();
ClipRecipe MakeMaleSigh();
ClipRecipe MakeFemaleHum();
ClipRecipe MakeFemaleSigh();

// The store's looping tune.
ClipRecipe MakeBackgroundMusic();

}  // namespace recipes
}  // namespace sup
