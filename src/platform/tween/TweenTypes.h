#pragma once
// Small settings shared by tweens, sequences and paths: loop kinds, path kinds and path options.

#include <functional>

#include "platform/core/Math.h"

namespace sup {

// Restart: every loop replays start -> end. Yoyo: odd loops play end -> start.
// Incremental: every loop starts where the previous one ended (end - start added per loop).
enum class LoopType { Restart, Yoyo, Incremental };

enum class PathType { CatmullRom, CubicBezier };

struct PathOptions {
    PathType type = PathType::CatmullRom;
    bool closed = false;  // the path returns to its start point at the end
    int resolution = 10;  // samples per segment for the arc-length table
    // When set, receives on every update a rotation looking along the path (forward = tangent).
    std::function<void(Quat)> orientation;
    Vec3 up = Vec3::Up();
};

}  // namespace sup
