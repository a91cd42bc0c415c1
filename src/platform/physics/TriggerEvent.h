#pragma once
// One change or continuation of an overlap between a trigger volume and another body or
// character, reported after a physics step.

#include <cstdint>

#include "platform/physics/PhysicsHandle.h"

namespace sup {

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    BodyId trigger;
    std::uint64_t triggerUserData = 0;
    BodyId otherBody;            // valid when the other is a body
    CharacterId otherCharacter;  // valid when the other is a character
    std::uint64_t otherUserData = 0;
};

}  // namespace sup
