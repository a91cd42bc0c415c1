#pragma once
// Feeds the player's input state from the on-screen controls every frame: the walk stick's
// direction (sideways damped, forward slightly amplified) and the look pad's two axes. It also
// runs the exit from the scanning view, during which it feeds nothing.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace sup {

class FixedJoystick;
class PlayerInput;
class TouchPad;

class InputController : public Component {
  public:
    static constexpr float kStrafeDivisor = 1.4f;
    static constexpr float kForwardFactor = 1.1f;
    static constexpr float kExitSeconds = 0.5f;

    Ref<PlayerInput> playerInput;
    Ref<FixedJoystick> fixedJoystick;
    Ref<TouchPad> touchPad;
    bool exitFromScanView = false;  // true while the exit from the scanning view runs
    float touchPadSensitivity = 0.3f;

    // An entry point for an on-screen touch zone: the look for this frame, until the next update.
    void TouchLookInput(Vec2 look);
    // The exit button of the scanning view: the player stands outside the counter at once and
    // walks again kExitSeconds later.
    void StartExitFromScanningView();
    bool IsExitRunning() const { return IsRoutineRunning(exitRoutine_); }

    void Update() override;

  private:
    Routine ExitFromScanningView();

    RoutineHandle exitRoutine_;
};

}  // namespace sup
