#pragma once
// One pointer (finger or mouse) as the UI handlers see it. Positions are screen pixels with the
// origin at the top-left, y down.

#include "platform/core/Math.h"

namespace sup {

class GameObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;              // now
    Vec2 pressPosition;         // where it went down
    Vec2 delta;                 // since the previous event of this pointer
    GameObject* hit = nullptr;  // topmost element under the pointer now (may be null)
};

}  // namespace sup
