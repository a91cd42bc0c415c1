#pragma once
// The game's own sounds, synthesised at start: the sound effects of the sound-effect
// enumeration, product and customer sounds, and the looping background music.

#include <span>
#include <string_view>

namespace sup {

class AudioEngine;

// Every built-in clip name; the first 14 follow the order of the sound-effect enumeration.
std::span<const std::string_view> BuiltInClipNames();

// Registers every built-in clip under its name.
void LoadBuiltInClips(AudioEngine& engine);

}  // namespace sup
