#pragma once
// The analytic two-bone solver behind hand and foot goals: a root joint (shoulder, hip), a
// middle joint (elbow, knee) and an end (wrist, ankle), bent in the plane that holds the target
// and the hint so the middle joint points towards the hint.

#include "platform/core/Math.h"

namespace sup {

struct TwoBoneIKResult {
    // World-space rotations to apply: first rootDelta to the root bone (it carries the rest of
    // the chain), then midDelta to the middle bone as it stands after that.
    Quat rootDelta;
    Quat midDelta;
    // Where the middle joint and the end land.
    Vec3 midPosition;
    Vec3 endPosition;
    // The end lands on the target (false when it is out of reach or too close to the root).
    bool reached = false;
};

// Pure: no scene objects. Bone lengths are taken from the three joint positions. A target out of
// reach gives a straight chain pointing at it; degenerate input (zero-length bones, target on
// the root, hint on the line) gives finite results, never NaN.
TwoBoneIKResult SolveTwoBoneIK(Vec3 rootPos, Vec3 midPos, Vec3 endPos, Vec3 target, Vec3 hint);

// The shortest rotation that turns direction `from` into direction `to` (identity when either is
// zero). Used by the solver; handy for callers aiming bones.
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace sup
