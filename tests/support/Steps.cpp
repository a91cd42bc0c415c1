/*
 * Turns seconds into whole frames and calls a step once for each, with the same frame time. The
 * World overloads wrap the world's tick in a step and share these loops.
 */
#include "support/Steps.h"

#include <cmath>

namespace sup::test {

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * 60.0f));
}

void StepFrames(const Step& step, int frames) {
    for (int i = 0; i < frames; ++i) step(kFrame);
}

void StepSeconds(const Step& step, float seconds) {
    StepFrames(step, FramesIn(seconds));
}

// The condition is asked only after a frame, so one that already holds still costs one step.
bool StepUntil(const Step& step, const std::function<bool()>& done, float maxSeconds) {
    const int frames = FramesIn(maxSeconds);
    for (int i = 0; i < frames; ++i) {
        step(kFrame);
        if (done()) return true;
    }
    return false;
}

namespace {
Step TickOf(World& world) {
    // The step holds a reference, so the world must outlive it.
    return [&world](float dt) { world.Tick(dt); };
}
}  // namespace

void StepFrames(World& world, int frames) {
    StepFrames(TickOf(world), frames);
}

void StepSeconds(World& world, float seconds) {
    StepSeconds(TickOf(world), seconds);
}

bool StepUntil(World& world, const std::function<bool()>& done, float maxSeconds) {
    return StepUntil(TickOf(world), done, maxSeconds);
}

}  // namespace sup::test
