#pragma once
// One input event from the front end, in the game's own terms (no SDL types).
//
// Pointers: the mouse's buttons are pointers 0 (left), 1 (right) and 2 (middle); each touch
// finger gets the smallest free id while it is down. Positions are drawable pixels, top-left
// origin, y down. Gamepad axes are -1..1 with y positive down, as pads report them.

#include <cstdint>

#include "platform/core/Math.h"

namespace sup {

enum class Key : std::uint8_t {
    Unknown,
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Space,
    Escape,
    F11,
    Enter,
    Tab,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Count
};

enum class GamepadAxis : std::uint8_t {
    LeftX,
    LeftY,
    RightX,
    RightY,
    TriggerLeft,
    TriggerRight,
    Count
};

enum class GamepadButton : std::uint8_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class PointerSource : std::uint8_t { Mouse, Touch };

struct InputEvent {
    enum class Type : std::uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        MouseMotion,  // relative motion in `delta`, also while the pointer is captured
        MouseWheel,   // `delta`: x right, y away from the user
        KeyDown,
        KeyUp,
        GamepadAxisMotion,
        GamepadButtonDown,
        GamepadButtonUp,
        FocusLost,
        FocusGained,
        Resized,  // `position` holds the new drawable size
        Quit,
    };

    Type type = Type::Quit;
    int pointerId = 0;
    PointerSource source = PointerSource::Mouse;
    Vec2 position;
    Vec2 delta;
    Key key = Key::Unknown;
    bool repeat = false;  // a key held down that the system repeats
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
    GamepadButton button = GamepadButton::South;

    static InputEvent Pointer(Type t, int id, Vec2 pos, PointerSource src = PointerSource::Mouse) {
        InputEvent e;
        e.type = t;
        e.pointerId = id;
        e.position = pos;
        e.source = src;
        return e;
    }
    static InputEvent Motion(Vec2 d) {
        InputEvent e;
        e.type = Type::MouseMotion;
        e.delta = d;
        return e;
    }
    static InputEvent Wheel(Vec2 d) {
        InputEvent e;
        e.type = Type::MouseWheel;
        e.delta = d;
        return e;
    }
    static InputEvent KeyEvent(Key k, bool down, bool repeated = false) {
        InputEvent e;
        e.type = down ? Type::KeyDown : Type::KeyUp;
        e.key = k;
        e.repeat = repeated;
        return e;
    }
    static InputEvent Axis(GamepadAxis a, float v) {
        InputEvent e;
        e.type = Type::GamepadAxisMotion;
        e.axis = a;
        e.value = v;
        return e;
    }
    static InputEvent Button(GamepadButton b, bool down) {
        InputEvent e;
        e.type = down ? Type::GamepadButtonDown : Type::GamepadButtonUp;
        e.button = b;
        return e;
    }
    static InputEvent Simple(Type t) {
        InputEvent e;
        e.type = t;
        return e;
    }
};

const char* ToString(Key key);

}  // namespace sup
