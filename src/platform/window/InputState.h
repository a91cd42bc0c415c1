#pragma once
// What the game reads of its input each frame: a snapshot built by MapInput from the previous
// snapshot and the frame's events.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/window/InputEvent.h"

namespace sup {

struct PointerState {
    int id = 0;
    PointerSource source = PointerSource::Mouse;
    Vec2 position;
    Vec2 pressPosition;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

struct InputState {
    // Walk input: x right, y forward, length at most 1 (WASD, arrows, left stick).
    Vec2 move;
    // Look delta this frame in pixels, x right, y down (captured mouse, right stick, drag).
    Vec2 look;
    Vec2 wheel;
    // Pointers down this frame or released during it; released ones drop out next frame.
    std::vector<PointerState> pointers;
    // "KeyboardMouse", "Touch" or "Gamepad": where the last input came from.
    std::string controlScheme = "KeyboardMouse";

    std::array<bool, static_cast<std::size_t>(Key::Count)> keysDown{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysPressed{};  // went down this frame
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};
    std::array<bool, static_cast<std::size_t>(GamepadButton::Count)> buttonsDown{};

    bool focused = true;
    bool quitRequested = false;

    bool KeyDown(Key k) const { return keysDown[static_cast<std::size_t>(k)]; }
    bool KeyPressed(Key k) const { return keysPressed[static_cast<std::size_t>(k)]; }
    float AxisValue(GamepadAxis a) const { return axes[static_cast<std::size_t>(a)]; }
    bool ButtonDown(GamepadButton b) const { return buttonsDown[static_cast<std::size_t>(b)]; }
    const PointerState* FindPointer(int id, PointerSource source) const {
        for (const PointerState& p : pointers)
            if (p.id == id && p.source == source) return &p;
        return nullptr;
    }
};

}  // namespace sup
