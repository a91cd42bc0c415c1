#pragma once
// Tweens of game objects: move, local move, scale, rotation and paths. Each is linked to its
// object, so it ends quietly when the object is destroyed.

#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"

namespace sup {

class GameObject;

namespace tween {
TweenHandle Move(GameObject& object, Vec3 worldEnd, float duration);
TweenHandle LocalMove(GameObject& object, Vec3 localEnd, float duration);
TweenHandle LocalMoveX(GameObject& object, float localX, float duration);
TweenHandle Scale(GameObject& object, Vec3 localScaleEnd, float duration);
TweenHandle Rotate(GameObject& object, Quat worldEnd, float duration);
TweenHandle LocalRotate(GameObject& object, Quat localEnd, float duration);
// Along waypoints in world space, from where the object is.
TweenHandle Path(GameObject& object, std::vector<Vec3> waypoints, float duration, PathOptions options = {});
TweenHandle LocalPath(GameObject& object, std::vector<Vec3> waypoints, float duration,
                      PathOptions options = {});
// Kills every tween linked to the object.
int Kill(GameObject& object, bool complete = false);
}  // namespace tween

}  // namespace sup
