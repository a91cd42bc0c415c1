#include "customers/WasherMan.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace sup {

void WasherMan::Update() {
    GameObject* sign = hireMe.get();
    GameObject* target = player.get();
    if (sign == nullptr || target == nullptr) return;
    Vec3 toPlayer = target->transform().position() - sign->transform().position();
    toPlayer.y = 0;
    // Straight above or below the sign there is no heading to take.
    if (toPlayer.LengthSquared() < 1e-10f) return;
    sign->transform().SetRotation(Quat::LookRotation(toPlayer.Normalized()));
}

}  // namespace sup
