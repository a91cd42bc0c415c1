/*
 * Creates the touch controls beneath one root canvas and returns references to them. The stick's
 * panel and the look area are siblings under that root, so either can be hidden without the other.
 * The input controller is a separate world object, made last because it takes the finished stick
 * and pad together with the player's input state. The player therefore has to be built first, and
 * its first-person controller is pointed at the new input controller at the end.
 */
#include "scenes/player/PlayerControlsBuilder.h"

#include "checkout/FirstPersonController.h"
#include "checkout/FixedJoystick.h"
#include "checkout/InputController.h"
#include "checkout/PlayerInput.h"
#include "checkout/TouchPad.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"

namespace sup {

namespace {
constexpr int kControlsSortingOrder = -10;  // every button of the screens takes touches first
constexpr Vec2 kReference{1920, 1080};
constexpr Vec2 kStickCentre{230, 230};  // from the bottom-left corner, canvas units
constexpr float kStickSize = 300;
constexpr float kKnobSize = 120;
// On a canvas 1920 units wide the area starts at 0.45 * 1920 = 864, well clear of the stick
// centred at 230.
constexpr float kLookAreaLeft = 0.45f;  // the look area covers the screen right of this

RectTransform& RectOf(GameObject& o) {
    return *o.GetComponent<RectTransform>();
}

// With a zero size delta the rectangle is exactly the box between its anchors; any other value
// would add or cut a margin. The default anchors cover the whole parent.
void Fill(GameObject& o, Vec2 anchorMin = {0, 0}, Vec2 anchorMax = {1, 1}) {
    RectTransform& rect = RectOf(o);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

GameObject& OwnCanvas(World& world) {
    GameObject& o = CreateElement(world, "PlayerControlsCanvas");
    o.AddComponent<Canvas>().sortingOrder = kControlsSortingOrder;
    auto& scaler = o.AddComponent<CanvasScaler>();
    scaler.referenceResolution = kReference;
    scaler.matchWidthOrHeight = 0.5f;
    return o;
}

Image& Picture(GameObject& o, Color color, float cornerRadius) {
    auto& image = o.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}
}  // namespace

PlayerControls BuildPlayerControls(World& world, const PlayerObjects& player, GameObject* canvas) {
    PlayerControls out;
    // A canvas passed in keeps its own sorting order and scaling; the constants above apply to the
    // fallback canvas only.
    GameObject& root = canvas ? *canvas : OwnCanvas(world);
    out.canvas = root;

    GameObject& panel = CreateElement(world, "JoyStick", &root);
    Fill(panel);
    panel.AddComponent<CanvasGroup>();
    out.joyStickPanel = panel;

    GameObject& stick = CreateElement(world, "fixedJoystick", &panel);
    RectTransform& stickRect = RectOf(stick);
    // Both anchors sit on one corner, so the size delta is the full size and the position is an
    // offset from that corner.
    stickRect.SetAnchors({0, 0}, {0, 0});
    stickRect.SetSizeDelta({kStickSize, kStickSize});
    stickRect.SetAnchoredPosition(kStickCentre);
    // A radius of half the side, 300 / 2 = 150, turns the square into a disc.
    Picture(stick, {1, 1, 1, 0.35f}, kStickSize / 2);
    auto& joystick = stick.AddComponent<FixedJoystick>();
    GameObject& handle = CreateElement(world, "Handle", &stick);
    RectOf(handle).SetSizeDelta({kKnobSize, kKnobSize});
    // The handle lies over the stick, so it must not catch touches itself: they have to reach the
    // stick's image, whose object carries the joystick.
    Picture(handle, {1, 1, 1, 0.8f}, kKnobSize / 2).raycastTarget = false;
    joystick.handle = RectOf(handle);
    out.fixedJoystick = joystick;

    // The look control: hiding it (scanning view, customer button) stops looking by touch.
    GameObject& knob = CreateElement(world, "knob", &root);
    Fill(knob, {kLookAreaLeft, 0}, {1, 1});
    out.knob = knob;
    // The pad is a child of the look area, so switching that off takes the pad with it.
    GameObject& pad = CreateElement(world, "touchPad", &knob);
    Fill(pad);
    Picture(pad, Color::Clear(), 0);  // invisible, but catches the finger
    out.touchPad = pad.AddComponent<TouchPad>();

    GameObject& controllerObject = world.CreateObject("InputController");
    auto& controller = controllerObject.AddComponent<InputController>();
    controller.playerInput = player.playerInput;
    controller.fixedJoystick = joystick;
    controller.touchPad = out.touchPad;
    out.inputController = controller;
    // The link runs both ways, but a player without a first-person controller is accepted and
    // simply skips this half.
    if (player.firstPersonController) player.firstPersonController->inputController = controller;
    return out;
}

}  // namespace sup
