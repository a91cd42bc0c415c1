#pragma once
// The built-in motions of the humanoid rig, as pure functions of a motion sample.
//
// Bone conventions: in the bind pose every bone's rotation is identity, arms hang at the sides
// and the character faces +z. A positive turn about +x swings a hanging limb backwards.

#include "platform/anim/HumanoidMotion.h"
#include "platform/anim/HumanoidPose.h"

namespace sup::motions {

// The bind pose: every rotation identity.
HumanoidPose Rest(const MotionSample& sample);
// Standing: slow breathing in the chest, a light sway of the spine and arms.
HumanoidPose Idle(const MotionSample& sample);
// One walk cycle (left step, then right step): legs swing in opposition, arms swing against
// the legs, knees bend while a leg swings through, the hips bob twice per cycle.
HumanoidPose Walk(const MotionSample& sample);
// Walking behind a cart: a shorter stride, the body leaning in, both arms forward holding.
HumanoidPose WalkWithCart(const MotionSample& sample);

}  // namespace sup::motions
