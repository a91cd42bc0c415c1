#pragma once
// A plain camera: vertical field of view, aspect from the screen, clip planes and the
// conversions between screen pixels (top-left origin, y down) and the world.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

class World;

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 200;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layer bits drawn by this camera
    int depth = 0;                            // cameras draw in depth order
    Color backgroundColor{0.55f, 0.72f, 0.86f, 1};

    // Screen size in pixels; the front end keeps it current from the device.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Ray ScreenPointToRay(Vec2 screenPixel) const;
    // x, y in pixels (top-left origin); z is the distance in front of the camera (negative behind).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPixelAndDistance) const;

    // The camera the player sees through: the enabled one the camera brain drives, else the
    // first enabled camera; null when the scene has none.
    static Camera* Main(World& world);
};

}  // namespace sup
