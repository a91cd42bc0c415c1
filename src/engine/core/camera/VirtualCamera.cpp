/*
 * Computes the pose a virtual camera asks for, from its follow and look-at targets or else its own
 * transform, and stamps priority changes so that ties can be ordered.
 */
#include "platform/core/VirtualCamera.h"

#include "platform/core/GameObject.h"

namespace sup {

namespace {
std::uint64_t NextStamp() {
    static std::uint64_t stamp = 0;  // only orders priority changes; no game state
    return ++stamp;
}
}  // namespace

void VirtualCamera::SetPriority(int priority) {
    // Setting the same value again keeps the old stamp, so it does not win a tie.
    if (priority == priority_) return;
    priority_ = priority;
    stamp_ = NextStamp();
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose;
    pose.fieldOfView = fieldOfView;
    if (GameObject* f = follow.get())
        pose.position = f->transform().TransformPoint(followOffset);
    else
        pose.position = transform().position();

    if (GameObject* target = lookAt.get()) {
        const Vec3 dir = target->transform().position() + lookAtOffset - pose.position;
        // A target almost at the camera gives no usable direction.
        pose.rotation = dir.LengthSquared() > 1e-10f ? Quat::LookRotation(dir) : transform().rotation();
    } else if (GameObject* f = follow.get()) {
        pose.rotation = f->transform().rotation();
    } else {
        pose.rotation = transform().rotation();
    }
    // Added after the rotation is settled, so it shifts the view sideways without turning it back
    // to the target.
    pose.position += pose.rotation * shoulderOffset;
    return pose;
}

}  // namespace sup
