#pragma once
// The player's input state: walk and look values the input controller writes each frame and
// the first-person controller reads, plus the control scheme the look rate depends on.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/window/InputState.h"

namespace sup {

class PlayerInput : public Component {
  public:
    static constexpr std::string_view kKeyboardMouse = "KeyboardMouse";

    Vec2 move;  // x strafe, y forward
    Vec2 look;  // x yaw input, y pitch input
    bool jump = false;
    bool sprint = false;
    bool analogMovement = false;  // the joystick's deflection scales the speed

    // Where the last input came from: follows the device unless switching is frozen.
    std::string currentControlScheme() const {
        if (frozenScheme_) return *frozenScheme_;
        const InputState* input = world().services().input;
        return input ? input->controlScheme : std::string(kKeyboardMouse);
    }
    // Keeps the scheme in use now, whatever device speaks next (a phone's touch controls would
    // otherwise hand over to any paired keyboard or pad).
    void SetNeverAutoSwitchControlSchemes(bool never) {
        if (!never) {
            frozenScheme_.reset();
            return;
        }
        if (!frozenScheme_) frozenScheme_ = currentControlScheme();
    }
    bool neverAutoSwitchControlSchemes() const { return frozenScheme_.has_value(); }

  private:
    std::optional<std::string> frozenScheme_;
};

}  // namespace sup
