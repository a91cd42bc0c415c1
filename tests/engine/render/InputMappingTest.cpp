// Mapping input events to the per-frame snapshot, with no window.

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/InputMapping.h"

namespace sup {
namespace {

using E = InputEvent;
using T = InputEvent::Type;

// Maps one frame of events. With the defaults there is no earlier state, so whatever shows up in
// the result comes from the events alone. Passing the last result back in as previous plays
// several frames in a row.
InputState Map(const std::vector<InputEvent>& events, const InputState& previous = {},
               InputMappingSettings settings = {}) {
    return MapInput(previous, events, settings);
}

TEST(InputMappingTest, KeysAndStickGiveAMoveOfAtMostUnitLength) {
    struct Case {
        std::vector<InputEvent> events;
        Vec2 move;
    };
    // A diagonal of length 1 has sqrt(0.5), about 0.707, on each axis. Unlimited, W and D together
    // would give (1, 1) with length 1.414 and move faster than a single key.
    const float d = std::sqrt(0.5f);
    // Opposite keys cancel, two keys for the same direction count once, and a key and a stick on
    // different axes are joined before the length is limited. The last case gives the same (d, d)
    // as W with D for that reason.
    const Case cases[] = {
        {{}, {0, 0}},
        {{E::KeyEvent(Key::W, true)}, {0, 1}},
        {{E::KeyEvent(Key::S, true)}, {0, -1}},
        {{E::KeyEvent(Key::A, true)}, {-1, 0}},
        {{E::KeyEvent(Key::W, true), E::KeyEvent(Key::D, true)}, {d, d}},
        {{E::KeyEvent(Key::Down, true), E::KeyEvent(Key::Left, true)}, {-d, -d}},
        {{E::KeyEvent(Key::W, true), E::KeyEvent(Key::S, true)}, {0, 0}},
        {{E::KeyEvent(Key::W, true), E::KeyEvent(Key::Up, true)}, {0, 1}},
        {{E::KeyEvent(Key::W, true), E::KeyEvent(Key::W, false)}, {0, 0}},
        {{E::Axis(GamepadAxis::LeftY, -1)}, {0, 1}},    // pads report up as negative
        {{E::Axis(GamepadAxis::LeftX, 0.1f)}, {0, 0}},  // inside the dead zone
        {{E::KeyEvent(Key::D, true), E::Axis(GamepadAxis::LeftY, -1)}, {d, d}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const InputState s = Map(cases[i].events);
        EXPECT_NEAR(s.move.x, cases[i].move.x, 1e-5f) << "case " << i;
        EXPECT_NEAR(s.move.y, cases[i].move.y, 1e-5f) << "case " << i;
        // The small slack allows for rounding when a diagonal is scaled to length 1.
        EXPECT_LE(s.move.Length(), 1.0f + 1e-6f) << "case " << i;
    }
}

TEST(InputMappingTest, HeldKeysAndAxesCarryOverFrames) {
    const InputState first = Map({E::KeyEvent(Key::D, true), E::Axis(GamepadAxis::RightX, 1)});
    EXPECT_TRUE(first.KeyPressed(Key::D));
    // No events arrive in this frame, so all that is still held or moving must come from the
    // previous state.
    const InputState second = Map({}, first);
    EXPECT_TRUE(second.KeyDown(Key::D));
    EXPECT_FALSE(second.KeyPressed(Key::D)) << "pressed only on the frame it went down";
    EXPECT_FLOAT_EQ(second.move.x, 1);
    EXPECT_GT(second.look.x, 0) << "a held right stick keeps turning";
    // D is already down in the second state, so a further down event with the repeat argument set
    // must not count as a new press.
    const InputState repeated = Map({E::KeyEvent(Key::D, true, true)}, second);
    EXPECT_FALSE(repeated.KeyPressed(Key::D));
}

TEST(InputMappingTest, ControlSchemeFollowsTheLastInput) {
    struct Step {
        InputEvent event;
        const char* scheme;
    };
    // The order matters, because each step starts from the scheme the one before it left. The
    // stick noise step can only show that it is ignored because the scheme was already Touch.
    const Step steps[] = {
        {E::KeyEvent(Key::W, true), "KeyboardMouse"},
        {E::Pointer(T::PointerDown, 0, {10, 10}, PointerSource::Touch), "Touch"},
        {E::Axis(GamepadAxis::LeftX, 0.05f), "Touch"},  // stick noise does not count
        {E::Axis(GamepadAxis::LeftX, 0.9f), "Gamepad"},
        {E::Motion({3, 0}), "KeyboardMouse"},
        {E::Button(GamepadButton::South, true), "Gamepad"},
        {E::Pointer(T::PointerDown, 0, {5, 5}), "KeyboardMouse"},
    };
    InputState s;
    for (const Step& step : steps) {
        // The result becomes the next previous state; mapping each event from an empty state would
        // lose the scheme to be kept.
        s = Map({step.event}, s);
        EXPECT_EQ(s.controlScheme, step.scheme);
    }
}

TEST(InputMappingTest, TouchFingersAreTrackedByTheirIds) {
    InputState s = Map({E::Pointer(T::PointerDown, 0, {10, 10}, PointerSource::Touch),
                        E::Pointer(T::PointerDown, 1, {100, 50}, PointerSource::Touch)});
    ASSERT_EQ(s.pointers.size(), 2u);
    EXPECT_TRUE(s.FindPointer(1, PointerSource::Touch)->pressedThisFrame);
    // Finger 0 is in the list, yet the lookup finds nothing: id and source have to match together,
    // as a mouse and a finger can share an id.
    EXPECT_EQ(s.FindPointer(0, PointerSource::Mouse), nullptr) << "a finger is not the mouse";

    // Finger 0 lifts in the same frame in which finger 1 moves, and the lifted one must stay
    // listed for this frame so that its release can be seen.
    s = Map({E::Pointer(T::PointerMove, 1, {110, 60}, PointerSource::Touch),
             E::Pointer(T::PointerUp, 0, {12, 10}, PointerSource::Touch)},
            s);
    const PointerState* zero = s.FindPointer(0, PointerSource::Touch);
    const PointerState* one = s.FindPointer(1, PointerSource::Touch);
    // Stops here if either pointer is missing, since the lines below dereference both.
    ASSERT_TRUE(zero && one);
    EXPECT_TRUE(zero->releasedThisFrame);
    EXPECT_FALSE(zero->down);
    EXPECT_TRUE(one->down);
    EXPECT_EQ(one->position, (Vec2{110, 60}));
    // The press position stays where the finger first landed, while the position follows it.
    EXPECT_EQ(one->pressPosition, (Vec2{100, 50}));

    s = Map({}, s);
    EXPECT_EQ(s.FindPointer(0, PointerSource::Touch), nullptr) << "released fingers drop out";
    EXPECT_NE(s.FindPointer(1, PointerSource::Touch), nullptr);
}

TEST(InputMappingTest, LookComesFromCapturedMouseDragOrRightStick) {
    InputMappingSettings captured;
    captured.lookCaptured = true;
    EXPECT_EQ(Map({E::Motion({4, -2})}, {}, captured).look, (Vec2{4, -2}));
    EXPECT_EQ(Map({E::Motion({4, -2})}).look, (Vec2{0, 0})) << "a free mouse does not look";

    InputState dragging = Map({E::Pointer(T::PointerDown, 3, {50, 50}, PointerSource::Touch)});
    // The look is the step since the last frame: (60 - 50, 45 - 50) = (10, -5).
    dragging = Map({E::Pointer(T::PointerMove, 3, {60, 45}, PointerSource::Touch)}, dragging);
    EXPECT_EQ(dragging.look, (Vec2{10, -5}));
    InputMappingSettings noDrag;
    noDrag.dragLooks = false;
    // Starts again from a fresh press at (50, 50). The dragging state already sits at (60, 45), so
    // the same move from there would give no look with any setting.
    InputState still = Map({E::Pointer(T::PointerDown, 3, {50, 50}, PointerSource::Touch)});
    EXPECT_EQ(
        Map({E::Pointer(T::PointerMove, 3, {60, 45}, PointerSource::Touch)}, still, noDrag).look,
        (Vec2{0, 0}));

    // A full push for half a second at speed 600 gives 1 * 600 * 0.5 = 300. The dead zone is 0 so
    // that it cannot alter the number.
    InputMappingSettings stick;
    stick.stickLookSpeed = 600;
    stick.deltaTime = 0.5f;
    stick.stickDeadZone = 0;
    const InputState s = Map({E::Axis(GamepadAxis::RightX, 1)}, {}, stick);
    EXPECT_FLOAT_EQ(s.look.x, 300);
}

TEST(InputMappingTest, LosingFocusLetsGoOfEverything) {
    InputState s = Map({E::KeyEvent(Key::W, true), E::Pointer(T::PointerDown, 0, {1, 1})});
    // No key-up or pointer-up comes with the lost focus, so the mapping has to release everything
    // itself or W would stay held.
    s = Map({E::Simple(T::FocusLost)}, s);
    EXPECT_FALSE(s.focused);
    EXPECT_FALSE(s.KeyDown(Key::W));
    EXPECT_EQ(s.move, (Vec2{0, 0}));
    // The pointer stays in the list for this one frame, marked as released, just like a lifted
    // finger.
    ASSERT_EQ(s.pointers.size(), 1u);
    EXPECT_TRUE(s.pointers[0].releasedThisFrame);
    // Two events in one frame must both take effect.
    s = Map({E::Simple(T::FocusGained), E::Simple(T::Quit)}, s);
    EXPECT_TRUE(s.focused);
    EXPECT_TRUE(s.quitRequested);
}

TEST(InputMappingTest, KeyNamesAreReadable) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare the pointers.
    EXPECT_STREQ(ToString(Key::F11), "F11");
    EXPECT_STREQ(ToString(Key::Digit7), "7");
    EXPECT_STREQ(ToString(Key::Escape), "Escape");
}

}  // namespace
}  // namespace sup
