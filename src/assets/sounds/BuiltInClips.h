#pragma once
// The game's own sounds, made from recipes at start: the sound effects of the sound-effect
// enumeration, product and customer sounds, and the looping background music.

#include <span>
#include <string>
#include <string_view>

#include "platform/audio/RecipeClips.h"

namespace sup {

class AudioEngine;

// Every built-in clip name; the first 14 follow the order of the sound-effect enumeration.
std::span<const std::string_view> BuiltInClipNames();

// Registers every built-in clip under its name: synthesised (read from and kept in the cache
// folder when one is given), or silent stand-ins of the same lengths when nothing is heard.
void LoadBuiltInClips(AudioEngine& engine, ClipSamples samples = ClipSamples::Synthesised,
                      const std::string& cacheFolder = {});

}  // namespace sup
