#pragma once
// Names of cached clip files: the clip's name and a hash of every parameter of its recipe, the
// sample rate and the synthesiser's version, so a changed recipe never reads old samples.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/ClipRecipe.h"

namespace sup {

std::uint64_t RecipeHash(const ClipRecipe& recipe, int sampleRate);
// "<name>-<16 hex digits>.f32"
std::string CacheFileName(std::string_view name, const ClipRecipe& recipe, int sampleRate);
// Whether a file name is a cache file of that clip (from any recipe).
bool IsCacheFileOf(std::string_view file, std::string_view name);

}  // namespace sup
