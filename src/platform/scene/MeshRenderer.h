#pragma once
// What an object looks like: a named procedural model of the game ("box", "cylinder",
// "sphere", "capsule", "plane", or a model such as "shelf", "cart", "customer", "bag") sized
// and tinted. The renderer builds and caches the meshes; a disabled renderer or an inactive
// object is not drawn.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sup {

class MeshRenderer : public Component {
public:
    std::string model = "box";
    Vec3 size{1, 1, 1};  // model units are metres before the object's scale
    Color color = Color::White();
    float blendShapeWeight = 0;  // 0..100, for models with a shape key (the bag closes)
    bool castShadow = true;
};

}  // namespace sup
