#pragma once
// Frame timing as the game reads it: scaled and real deltas, the time scale and the fixed step.

#include <cstdint>

namespace sup {

struct Time {
    float deltaTime = 0;           // scaled; the fixed step while physics steps run
    float unscaledDeltaTime = 0;   // real
    float timeScale = 1;           // 0 pauses scaled time; real-time waits still run
    float fixedDeltaTime = 0.02f;  // physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not simulated in one go
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start
    double fixedTime = 0;          // scaled time of the last physics step
    std::int64_t frameCount = 0;
};

}  // namespace sup
