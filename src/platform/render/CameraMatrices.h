#pragma once
// Builds a frame's camera matrices from a pose, in GL conventions (clip z in [-1, 1]).
//
// The game's frame has +x right, +y up and +z forward; the view matrix maps the camera's
// forward (rotation * +z) to GL's -z and keeps rotation * +x on the right of the screen, so a
// pixel and the ray through it agree with Camera::ScreenPointToRay.

#include "platform/core/Math.h"

namespace sup {

Mat4 ViewMatrixFromPose(Vec3 position, Quat rotation);
Mat4 ProjectionMatrix(float verticalFovDeg, float aspect, float nearZ, float farZ);

}  // namespace sup
