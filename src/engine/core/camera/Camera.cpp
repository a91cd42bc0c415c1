/*
 * Maps between world space and the pixels of the device's screen, and picks the camera that counts
 * as the main one. The projections share the vertical field of view, the aspect ratio from the
 * screen size, and the object's transform. Nothing is cached, so a change to any of these shows in
 * the next call.
 */
#include "platform/core/Camera.h"

#include "platform/core/CameraBrain.h"

#include "platform/core/DeviceInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace sup {

// An enabled camera that sits beside a CameraBrain wins over a plain one. The result is null when
// no camera is enabled.
Camera* Camera::Main(World& world) {
    for (CameraBrain* brain : world.FindComponents<CameraBrain>())
        if (Camera* camera = brain->GetComponent<Camera>(); camera && camera->enabled()) return camera;
    for (Camera* camera : world.FindComponents<Camera>())
        if (camera->enabled()) return camera;
    return nullptr;
}

int Camera::pixelWidth() const {
    const DeviceInfo* d = world().services().device;
    return d ? d->screenWidth : 1920;
}

int Camera::pixelHeight() const {
    const DeviceInfo* d = world().services().device;
    return d ? d->screenHeight : 1080;
}

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? float(pixelWidth()) / float(h) : 1.0f;
}

// The camera looks along its +z with +x on the right of the screen; GL's view space looks
// down -z, so the camera's z is flipped.
Mat4 Camera::ViewMatrix() const {
    return Mat4::TRS(transform().position(), transform().rotation(), {1, 1, -1}).Inverse();
}

Mat4 Camera::ProjectionMatrix() const {
    return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// Pixel y grows downwards, hence the flipped ndcY. On a 1920x1080 screen, pixel (1440, 270) gives
// ndc (0.5, 0.5).
Ray Camera::ScreenPointToRay(Vec2 p) const {
    const float w = float(pixelWidth()), h = float(pixelHeight());
    const float ndcX = (p.x / w) * 2.0f - 1.0f;
    const float ndcY = 1.0f - (p.y / h) * 2.0f;
    const float tanHalf = std::tan(fieldOfView * maths::Deg2Rad * 0.5f);
    const Vec3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
    return Ray{transform().position(), (transform().rotation() * local).Normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = transform().InverseTransformDirection(world - transform().position());
    const float tanHalf = std::tan(fieldOfView * maths::Deg2Rad * 0.5f);
    const float z = local.z;
    // A point level with the camera has no projection, and dividing by its depth would blow up.
    if (std::fabs(z) < 1e-6f) return {0, 0, 0};
    const float ndcX = local.x / (z * tanHalf * aspect());
    const float ndcY = local.y / (z * tanHalf);
    // The returned z is the depth along the camera's forward, negative for points behind it;
    // ScreenToWorldPoint takes the same depth back.
    return {(ndcX + 1) * 0.5f * float(pixelWidth()), (1 - ndcY) * 0.5f * float(pixelHeight()), z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
    const Ray ray = ScreenPointToRay({p.x, p.y});
    // The distance is along the camera's forward, not along the ray.
    const float cosAngle = Dot(ray.direction, transform().forward());
    // A depth of 10 seen 60 degrees off axis has cosine 0.5, so the point lies 20 along the ray.
    return ray.GetPoint(cosAngle > 1e-6f ? p.z / cosAngle : p.z);
}

}  // namespace sup
