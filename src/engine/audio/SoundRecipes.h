#pragma once
// The recipe of every built-in clip: each draws its sound with ClipSynth at a sample rate.

#include <span>
#include <string_view>
#include <vector>

namespace sup {

struct SoundRecipe {
    std::string_view name;
    std::vector<float> (*make)(int sampleRate);
    bool looping = false;
};

// Every built-in clip, in the order of BuiltInClipNames().
std::span<const SoundRecipe> BuiltInRecipes();

namespace recipes {

float NoteFrequency(int midiNote);

// Interface sounds.
std::vector<float> MakeGenericButton(int sampleRate);
std::vector<float> MakeBackButton(int sampleRate);
std::vector<float> MakeAlert(int sampleRate);
std::vector<float> MakeLevelUp(int sampleRate);
std::vector<float> MakeUnlockShelfPanel(int sampleRate);
std::vector<float> MakeNotEnoughCash(int sampleRate);
std::vector<float> MakeCashDeduction(int sampleRate);
std::vector<float> MakeCashAddition(int sampleRate);

// Things landing, bags and products in the store.
std::vector<float> MakeDropItemsAtCounter(int sampleRate);
std::vector<float> MakeShelfDrop(int sampleRate);
std::vector<float> MakeItemsAdding(int sampleRate);
std::vector<float> MakeCartDrop(int sampleRate);
std::vector<float> MakeBagClose(int sampleRate);
std::vector<float> MakeBagToCustomer(int sampleRate);
std::vector<float> MakeProductScan(int sampleRate);
std::vector<float> MakeWrongProduct(int sampleRate);
std::vector<float> MakeBasketDrop(int sampleRate);
std::vector<float> MakeItemDropInCart(int sampleRate);

// Customers muttering while they wait.
std::vector<float> MakeMaleHum(int sampleRate);
std::vector<float> MakeMaleSigh(int sampleRate);
std::vector<float> MakeFemaleHum(int sampleRate);
std::vector<float> MakeFemaleSigh(int sampleRate);

// The store's looping tune.
std::vector<float> MakeBackgroundMusic(int sampleRate);

}  // namespace recipes
}  // namespace sup
