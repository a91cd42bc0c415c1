/*
 * Builds the camera's view matrix as the inverse of its pose, and the projection through Mat4. The
 * rotation must be of unit length, because the inverse is taken by writing the rotated axes as
 * rows.
 */
#include "platform/render/CameraMatrices.h"

namespace sup {

Mat4 ViewMatrixFromPose(Vec3 position, Quat rotation) {
    const Vec3 right = rotation * Vec3::Right();
    const Vec3 up = rotation * Vec3::Up();
    const Vec3 back = -(rotation * Vec3::Forward());
    Mat4 v;
    v.at(0, 0) = right.x;
    v.at(0, 1) = right.y;
    v.at(0, 2) = right.z;
    v.at(1, 0) = up.x;
    v.at(1, 1) = up.y;
    v.at(1, 2) = up.z;
    v.at(2, 0) = back.x;
    v.at(2, 1) = back.y;
    v.at(2, 2) = back.z;
    // Minus the position measured along each axis, so the camera's own position maps to the
    // origin.
    v.at(0, 3) = -Dot(right, position);
    v.at(1, 3) = -Dot(up, position);
    v.at(2, 3) = -Dot(back, position);
    return v;
}

Mat4 ProjectionMatrix(float verticalFovDeg, float aspect, float nearZ, float farZ) {
    return Mat4::Perspective(verticalFovDeg, aspect, nearZ, farZ);
}

}  // namespace sup
