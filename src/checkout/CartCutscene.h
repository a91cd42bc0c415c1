#pragma once
// A parked cart slides into the row every time it is switched on: bought, shown at the start of
// a level, or brought back by a customer.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

struct CartPosition {
    Vec3 cartStartPosition;  // local positions
    Vec3 cartEndPosition;
};

class CartCutscene : public Component {
  public:
    static constexpr float kSlideSeconds = 1.1f;

    int cartIds = 0;   // the model's place in its type's row
    int cartType = 0;  // zero-based type index
    CartPosition cartPosition;

    void OnEnable() override;
};

}  // namespace sup
