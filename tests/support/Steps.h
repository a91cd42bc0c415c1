#pragma once
// Stepping by hand at the game's fixed 60 Hz frame, as the game loop does. A step is anything
// that advances by one frame's time: a world's tick, a host's frame, a navigation update.

#include <functional>

#include "platform/core/World.h"

namespace sup::test {

inline constexpr float kFrame = 1.0f / 60.0f;

using Step = std::function<void(float dt)>;

// Whole frames in `seconds`, to the nearest.
int FramesIn(float seconds);

void StepFrames(const Step& step, int frames);
void StepSeconds(const Step& step, float seconds);
// Steps until done() holds after a frame, for at most maxSeconds; true when it held.
bool StepUntil(const Step& step, const std::function<bool()>& done, float maxSeconds);

void StepFrames(World& world, int frames);
void StepSeconds(World& world, float seconds);
bool StepUntil(World& world, const std::function<bool()>& done, float maxSeconds);

}  // namespace sup::test
