/*
 * Folds one frame's input events into the previous frame's state and returns the new state.
 * MapInput first clears what lasts a single frame, then applies the events in order, and last
 * works out movement and stick look from the keys and axes still held. It changes nothing but its
 * own copy, so the caller must pass each result back in as `previous` on the next frame. Held
 * keys, pointers and axes survive only through that.
 */
#include "platform/window/InputMapping.h"

#include <algorithm>
#include <cmath>

namespace sup {
namespace {

std::size_t Index(Key k) {
    return static_cast<std::size_t>(k);
}

// Radial dead zone, rescaled so that output starts at 0 just outside it.
Vec2 DeadZone(Vec2 v, float zone) {
    const float length = v.Length();
    if (length <= zone || length < 1e-6f) return {};
    // With a zone of 0.2, a length of 0.6 gives 0.4 / 0.8 = 0.5, and 1.0 gives 1. The cap holds
    // diagonal corners, longer than 1, to 1; the floor under the divisor covers a zone of 1 or
    // more.
    const float scaled = std::min((length - zone) / std::max(1.0f - zone, 1e-6f), 1.0f);
    return v / length * scaled;
}

Vec2 ClampLength(Vec2 v, float max) {
    const float length = v.Length();
    return length > max ? v / length * max : v;
}

// Source is part of the match, so mouse pointer 0 and touch pointer 0 are separate. The result
// points into the vector and may be invalid once that grows.
PointerState* Find(InputState& s, int id, PointerSource source) {
    for (PointerState& p : s.pointers)
        if (p.id == id && p.source == source) return &p;
    return nullptr;
}

const char* SchemeOf(PointerSource source) {
    return source == PointerSource::Touch ? "Touch" : "KeyboardMouse";
}

}  // namespace

InputState MapInput(const InputState& previous, std::span<const InputEvent> events,
                    const InputMappingSettings& settings) {
    InputState s = previous;
    s.look = {};
    s.wheel = {};
    s.keysPressed.fill(false);
    // A released pointer stays in the list for the frame of its release and is dropped here at the
    // start of the next.
    std::erase_if(s.pointers, [](const PointerState& p) { return !p.down; });
    for (PointerState& p : s.pointers) p.pressedThisFrame = p.releasedThisFrame = false;

    using T = InputEvent::Type;
    for (const InputEvent& e : events) {
        switch (e.type) {
            case T::PointerDown: {
                PointerState* p = Find(s, e.pointerId, e.source);
                if (!p) p = &s.pointers.emplace_back();
                p->id = e.pointerId;
                p->source = e.source;
                p->position = p->pressPosition = e.position;
                p->down = p->pressedThisFrame = true;
                s.controlScheme = SchemeOf(e.source);
                break;
            }
            case T::PointerMove: {
                s.controlScheme = SchemeOf(e.source);
                PointerState* p = Find(s, e.pointerId, e.source);
                if (!p || !p->down) break;
                // A captured mouse already turns the view through MouseMotion; counting its drag
                // too would turn it twice.
                const bool mouseLooks = e.source == PointerSource::Mouse && settings.lookCaptured;
                if (settings.dragLooks && !mouseLooks) s.look += e.position - p->position;
                p->position = e.position;
                break;
            }
            case T::PointerUp: {
                PointerState* p = Find(s, e.pointerId, e.source);
                if (!p) break;
                p->position = e.position;
                p->down = false;
                p->releasedThisFrame = true;
                s.controlScheme = SchemeOf(e.source);
                break;
            }
            case T::MouseMotion:
                if (settings.lookCaptured) s.look += e.delta;
                s.controlScheme = "KeyboardMouse";
                break;
            case T::MouseWheel:
                s.wheel += e.delta;
                s.controlScheme = "KeyboardMouse";
                break;
            case T::KeyDown:
                if (e.key == Key::Unknown || e.key == Key::Count) break;
                // Only a change from up to down counts as a press. It stays set if the key goes up
                // in the same batch, so a quick tap is not lost.
                if (!e.repeat && !s.keysDown[Index(e.key)]) s.keysPressed[Index(e.key)] = true;
                s.keysDown[Index(e.key)] = true;
                s.controlScheme = "KeyboardMouse";
                break;
            case T::KeyUp:
                if (e.key == Key::Unknown || e.key == Key::Count) break;
                s.keysDown[Index(e.key)] = false;
                break;
            case T::GamepadAxisMotion:
                if (e.axis >= GamepadAxis::Count) break;
                s.axes[static_cast<std::size_t>(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
                // Small drift inside the dead zone must not take the scheme away from the device
                // in use.
                if (std::fabs(e.value) > settings.stickDeadZone) s.controlScheme = "Gamepad";
                break;
            case T::GamepadButtonDown:
            case T::GamepadButtonUp:
                if (e.button >= GamepadButton::Count) break;
                s.buttonsDown[static_cast<std::size_t>(e.button)] = e.type == T::GamepadButtonDown;
                if (e.type == T::GamepadButtonDown) s.controlScheme = "Gamepad";
                break;
            case T::FocusLost:
                // Releases that happen while unfocused never arrive: let go of everything now.
                s.focused = false;
                s.keysDown.fill(false);
                for (PointerState& p : s.pointers) {
                    if (!p.down) continue;
                    p.down = false;
                    p.releasedThisFrame = true;
                }
                break;
            case T::FocusGained:
                s.focused = true;
                break;
            case T::Quit:
                s.quitRequested = true;
                break;
            case T::Resized:
                break;
        }
    }

    Vec2 keys;
    if (s.KeyDown(Key::W) || s.KeyDown(Key::Up)) keys.y += 1;
    if (s.KeyDown(Key::S) || s.KeyDown(Key::Down)) keys.y -= 1;
    if (s.KeyDown(Key::D) || s.KeyDown(Key::Right)) keys.x += 1;
    if (s.KeyDown(Key::A) || s.KeyDown(Key::Left)) keys.x -= 1;
    // Pads report y down; forward is up on the stick.
    const Vec2 left = DeadZone({s.AxisValue(GamepadAxis::LeftX), -s.AxisValue(GamepadAxis::LeftY)},
                               settings.stickDeadZone);
    // W and D together give (1, 1), cut to about (0.71, 0.71), so diagonals are no faster;
    // opposite keys cancel.
    s.move = ClampLength(keys + left, 1.0f);
    const Vec2 right =
        DeadZone({s.AxisValue(GamepadAxis::RightX), s.AxisValue(GamepadAxis::RightY)},
                 settings.stickDeadZone);
    // A held stick is a rate, so it is multiplied by the frame time; mouse and drag deltas are
    // already distances.
    s.look += right * (settings.stickLookSpeed * settings.deltaTime);
    return s;
}

}  // namespace sup
