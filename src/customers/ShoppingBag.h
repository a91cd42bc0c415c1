#pragma once
// An object that runs the bag's own path: 3 s around the bag waypoints of the cart row, a closed
// cubic Bezier path.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sup {

class ShoppingBag : public Component {
  public:
    static constexpr float kPathSeconds = 3;
    static constexpr int kPathResolution = 10;

    float time = 0;
    std::vector<Ref<GameObject>> waypoints;

    // The world positions of the waypoints, in order (missing ones left out).
    std::vector<Vec3> GetWaypoints() const;

    void Start() override;
};

}  // namespace sup
