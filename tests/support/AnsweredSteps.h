#pragma once
// Stepping a world whose answers come from other threads (a local web server, curl's threads):
// each frame of 1/30 s leaves them 2 ms to arrive.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/World.h"

namespace sup::test {

// Steps until done() holds, at most `frames` frames; true when it held.
inline bool StepUntilAnswered(World& world, const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        world.Tick(1.0f / 30.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// Steps `seconds` of the real (unscaled) clock.
inline void StepRealSecondsAnswered(World& world, double seconds) {
    const double end = world.time().unscaledTime + seconds;
    StepUntilAnswered(world, [&] { return world.time().unscaledTime >= end; }, 100000);
}

}  // namespace sup::test
