#pragma once
// What the player's builders made, for the scene builder to wire into the managers: the player
// with its camera target and virtual camera, the main camera, and the on-screen controls.

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/VirtualCamera.h"

namespace sup {

class FirstPersonController;
class FixedJoystick;
class GroundCheck;
class InputController;
class PlayerInput;
class TouchPad;

struct PlayerObjects {
    Ref<GameObject> player;        // tag "Player": capsule, input state, controller, ground check
    Ref<GameObject> cameraTarget;  // at eye height, pitched by look; carries the virtual camera
    Ref<VirtualCamera> playerVirtualCamera;
    Ref<FirstPersonController> firstPersonController;
    Ref<PlayerInput> playerInput;
    Ref<GroundCheck> groundCheck;
    Ref<Camera> mainCamera;  // the camera the brain drives (made here when the scene had none)
};

struct PlayerControls {
    Ref<GameObject> canvas;
    Ref<GameObject> joyStickPanel;  // UIPanels[JoyStick]: faded by the scanning view
    Ref<FixedJoystick> fixedJoystick;
    Ref<GameObject> knob;  // the look control
    Ref<TouchPad> touchPad;
    Ref<InputController> inputController;
};

}  // namespace sup
