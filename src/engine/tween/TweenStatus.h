#pragma once
// What a handle knows of its tween: where the record lives while it runs, and how it ended.
// Shared by the record and its handles, so a handle stays safe after the tween is gone.

#include <cstdint>

namespace sup {

class TweenEngine;

struct TweenStatus {
    TweenEngine* engine = nullptr;  // null once the tween ended or its manager is gone
    std::uint32_t index = 0;        // slot in the engine's running or pending records
    bool pending = true;
    bool ended = false;
    bool completed = false;
    float elapsed = 0;  // kept from the record when it ends
    float duration = 0;
};

}  // namespace sup
