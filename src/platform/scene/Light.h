#pragma once
// A light of the scene. A directional light shines along its object's forward (+z) and, with
// castShadows, shadows what lies in its box of the world; a point light shines from its
// object's position out to its range. The scene drawer lights each frame with the first
// enabled directional light and the point lights nearest the camera.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

enum class LightKind { Directional, Point };

class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color = Color::White();
    float intensity = 1;
    float range = 8;  // point lights, metres
    bool castShadows = false;  // directional lights
    Vec3 shadowCenter;         // world box the shadow covers
    Vec3 shadowHalfExtents;
};

}  // namespace sup
