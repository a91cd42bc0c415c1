/*
 * Registers the bag's template under a fixed name and returns that name for later use. The builder
 * captures nothing and reads only constants, so it can run long after registration.
 */
#include "scenes/customers/ShoppingBagTemplate.h"

#include "platform/anim/BlendShapes.h"
#include "platform/core/GameObject.h"
#include "platform/scene/MeshRenderer.h"

namespace sup {

namespace {
constexpr const char* kBagTemplate = "ShoppingBag";
constexpr Vec3 kBagSize{0.32f, 0.36f, 0.22f};
constexpr Color kBagColor{0.93f, 0.89f, 0.78f, 1};
}  // namespace

std::string RegisterShoppingBagTemplate(World& world) {
    world.RegisterTemplate(kBagTemplate, [](GameObject& root) {
        auto& look = root.AddComponent<MeshRenderer>();
        look.model = "bag";
        look.size = kBagSize;
        look.color = kBagColor;
        // Code that drives the closing must use this shape's name or index.
        root.AddComponent<BlendShapes>().AddBlendShape("close");
    });
    return kBagTemplate;
}

}  // namespace sup
