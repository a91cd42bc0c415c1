#pragma once
// Tuning shared by the parts of the Detour navigation world.

#include "engine/nav/DetourConvert.h"

namespace sup::nav {

inline constexpr int kMaxCrowdAgents = 1024;
// The crowd is split into this many shards that step side by side, each on its own thread. Every
// agent walks in one shard and stands in the others as it stood when the step began, so it is
// steered around there as in its own; only the pushing apart of agents in different shards
// works from where they stood. A fixed number, so every machine walks the crowd alike.
inline constexpr int kCrowdShards = 2;
// Below this many agents in the crowd, handing its update to other threads costs more than it
// saves: the calling thread steps the shards one after another (to the same result).
inline constexpr int kAgentsWorthAThread = 64;
// Sizes the crowd's neighbour grid; larger agents still work, only their lookups cost more.
inline constexpr float kCrowdAgentRadius = 1.0f;
inline constexpr int kQueryNodes = 2048;
// How far from the mesh an agent or a destination may be placed and still be snapped onto it.
inline constexpr Float3 kSnapHalfExtents = {1.5f, 2.0f, 1.5f};
// The crowd stops steering within a centimetre of a path's end; closer than that is there.
inline constexpr float kEndTolerance = 0.011f;
// A braking agent pushed this far beyond its stopping distance walks back.
inline constexpr float kResumeMargin = 0.25f;
// How much shorter than the straight line to its end a corridor's measured length can come out
// (the end is clamped onto the last polygon's edge); beyond that an agent cannot be braking.
inline constexpr float kStraightLineSlack = 1.0f;
// Longer frames are split so fast agents cannot cut corners through obstacles.
inline constexpr float kMaxCrowdStep = 0.05f;
// Below this planar speed the facing is left alone.
inline constexpr float kTurnMinSpeed = 0.05f;

}  // namespace sup::nav
