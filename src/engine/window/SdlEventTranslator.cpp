/*
 * Turns each SDL event into zero or more InputEvents appended to the caller's list. The helper
 * functions map SDL's key, mouse button, pad button and axis codes to the game's; codes without a
 * counterpart yield no event, except extra mouse buttons, which keep an id of their own. Translate
 * switches on the event type and keeps two things between calls: the finger ids and the open
 * controllers. Events must therefore arrive in SDL's order and go through the same translator, or
 * fingers and pads lose their track.
 */
#include "engine/window/SdlEventTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace sup {
namespace {

// Scancodes name physical positions, so W, A, S, D keep their places on other keyboard layouts.
Key KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_0:
            return Key::Digit0;
        default:
            break;
    }
    // SDL's codes run 1 to 9 and then 0, which is why 0 has its own case. SDL_SCANCODE_4 is 3 past
    // SDL_SCANCODE_1 and gives Digit1 + 3, so the nine digit keys must stay consecutive in Key.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    return Key::Unknown;
}

// SDL numbers buttons 1 left, 2 middle, 3 right; the game's pointers are 0 left, 1 right, 2 middle.
int PointerOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // The side buttons 4 and 5 become 3 and 4, clear of the three ids above.
            return button - 1;
    }
}

// Face buttons go by place, A being the lower one. On false `out` is left untouched and must not
// be read.
bool ButtonOf(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

bool AxisOf(Uint8 a, GamepadAxis& out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = GamepadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = GamepadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = GamepadAxis::TriggerLeft;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = GamepadAxis::TriggerRight;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Runs when a map entry is erased or replaced, or when the translator is destroyed.
void SdlEventTranslator::ControllerCloser::operator()(_SDL_GameController* c) const {
    SDL_GameControllerClose(c);
}

SdlEventTranslator::SdlEventTranslator() = default;
SdlEventTranslator::~SdlEventTranslator() = default;

void SdlEventTranslator::Translate(const SDL_Event& ev, Vec2 scale, Vec2 drawable,
                                   std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    const auto pixels = [&](float x, float y) { return Vec2{x * scale.x, y * scale.y}; };
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL marks mouse events made from touches with this id; the finger cases below report
            // those touches.
            if (ev.button.which == SDL_TOUCH_MOUSEID) return;
            out.push_back(InputEvent::Pointer(
                ev.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                PointerOf(ev.button.button), pixels(float(ev.button.x), float(ev.button.y))));
            return;
        case SDL_MOUSEMOTION: {
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
            // One SDL motion gives a relative Motion for mouse look plus at least one PointerMove
            // with the absolute position.
            out.push_back(InputEvent::Motion(pixels(float(ev.motion.xrel), float(ev.motion.yrel))));
            const Vec2 at = pixels(float(ev.motion.x), float(ev.motion.y));
            const Uint32 held = ev.motion.state;
            bool any = false;
            for (Uint8 b :
                 {Uint8(SDL_BUTTON_LEFT), Uint8(SDL_BUTTON_MIDDLE), Uint8(SDL_BUTTON_RIGHT)}) {
                // SDL_BUTTON(b) is 1 << (b - 1). A state of 5 is left (1) plus right (4), so
                // pointers 0 and 1 both get a move.
                if (!(held & SDL_BUTTON(b))) continue;
                out.push_back(InputEvent::Pointer(T::PointerMove, PointerOf(b), at));
                any = true;
            }
            if (!any) out.push_back(InputEvent::Pointer(T::PointerMove, 0, at));  // hover
            return;
        }
        case SDL_MOUSEWHEEL:
            out.push_back(InputEvent::Wheel({ev.wheel.preciseX, ev.wheel.preciseY}));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so 0.5 on a 1920 wide
            // drawable is 960 and `scale` plays no part.
            const Vec2 at{ev.tfinger.x * drawable.x, ev.tfinger.y * drawable.y};
            int id = -1;
            T type = T::PointerMove;
            if (ev.type == SDL_FINGERDOWN) {
                id = fingers_.Press(ev.tfinger.fingerId);
                type = T::PointerDown;
            } else if (ev.type == SDL_FINGERUP) {
                id = fingers_.Release(ev.tfinger.fingerId);
                type = T::PointerUp;
            } else {
                id = fingers_.Find(ev.tfinger.fingerId);
            }
            // A negative id means no pointer to report, and the event is dropped.
            if (id >= 0) out.push_back(InputEvent::Pointer(type, id, at, PointerSource::Touch));
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = KeyOf(ev.key.keysym.scancode);
            if (key != Key::Unknown)
                out.push_back(
                    InputEvent::KeyEvent(key, ev.type == SDL_KEYDOWN, ev.key.repeat != 0));
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) {
                // An added event carries a device index, but removal and input events carry the
                // instance id, so the map is keyed by the latter. SDL sends pad events only for
                // opened controllers, and the map entry keeps this one open.
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                controllers_[id].reset(c);
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Erasing the entry closes the controller through ControllerCloser.
            controllers_.erase(ev.cdevice.which);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis axis;
            if (!AxisOf(ev.caxis.axis, axis)) return;
            // The raw range is -32768 to 32767: 32767 gives 1, and -32768 gives slightly below -1,
            // which the clamp brings back.
            out.push_back(
                InputEvent::Axis(axis, std::clamp(ev.caxis.value / 32767.0f, -1.0f, 1.0f)));
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton button;
            if (ButtonOf(ev.cbutton.button, button))
                out.push_back(InputEvent::Button(button, ev.type == SDL_CONTROLLERBUTTONDOWN));
            return;
        }
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(InputEvent::Simple(T::FocusGained));
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(InputEvent::Simple(T::FocusLost));
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back(InputEvent::Simple(T::Quit));
                    return;
                // Size changes are taken by SdlWindowFrontEnd::PollEvents before they get here.
                default:
                    return;
            }
        case SDL_QUIT:
            // Closing the last window can bring both a close and a quit event; MapInput only sets
            // a flag, so two are the same as one.
            out.push_back(InputEvent::Simple(T::Quit));
            return;
        default:
            return;
    }
}

}  // namespace sup
