#pragma once
// Which shelf's floor zone the player stands on, by a short ray straight down from the feet,
// once the game has started. The answer goes to the game manager for the shelf cutscene.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/scene/Physics.h"

namespace sup {

class GroundCheck : public Component {
  public:
    static constexpr float kRayLift = 0.001f;  // the ray starts just above the feet
    static constexpr int kNoShelf = -1;

    float distanceThreshold = 0.15f;  // the ray is twice as long
    bool isGrounded = true;
    std::uint32_t shelfDetectorLayer = physics::kAllLayers;
    bool isShelfGround = false;

    bool IsCageGround() const { return isShelfGround; }

    void LateUpdate() override;
};

}  // namespace sup
