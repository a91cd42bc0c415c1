#pragma once
// Turns a frame's input events into the InputState snapshot the game reads: a pure function
// of the previous snapshot, the events and the settings, so it is tested without a window.

#include <span>

#include "platform/window/InputEvent.h"
#include "platform/window/InputState.h"

namespace sup {

struct InputMappingSettings {
    // Mouse motion turns the view (the pointer is captured for first-person look).
    bool lookCaptured = false;
    // A held pointer that moves turns the view (touch look pad, mouse drag when not captured).
    bool dragLooks = true;
    // Stick deflections below this count as rest.
    float stickDeadZone = 0.2f;
    // Look in pixels per second at full right-stick deflection.
    float stickLookSpeed = 600;
    // Frame time in seconds, for the stick's look rate.
    float deltaTime = 1.0f / 60.0f;
};

InputState MapInput(const InputState& previous, std::span<const InputEvent> events,
                    const InputMappingSettings& settings);

}  // namespace sup
