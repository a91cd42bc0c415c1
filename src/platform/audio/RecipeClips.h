#pragma once
// Clips made from recipes and registered under their names.

#include <span>
#include <string>
#include <string_view>

#include "platform/audio/ClipRecipe.h"

namespace sup {

class AudioEngine;

struct NamedClipRecipe {
    std::string_view name;
    ClipRecipe recipe;
};

enum class ClipSamples {
    Synthesised,  // drawn from the recipe (or read back from the cache folder)
    Silent,       // silence of the recipe's length: nothing is heard, playing keeps its timing
};

// Registers one clip per recipe; a name already loaded is warned about and kept. With a cache
// folder, synthesised samples are read from it when a file for the same recipe is there, and
// written to it otherwise (a changed recipe has another file name; stale files are removed).
void CreateRecipeClips(AudioEngine& engine, std::span<const NamedClipRecipe> recipes,
                       ClipSamples samples, const std::string& cacheFolder = {});

}  // namespace sup
