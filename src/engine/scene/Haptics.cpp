#include "platform/scene/Haptics.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sup {

namespace {
// The pulse count lives on a marker component of a root object of the world, not in a global.
struct HapticCounter : Component {
    int count = 0;
};
HapticCounter& CounterOf(World& world) {
    if (auto* c = world.FindComponent<HapticCounter>(true)) return *c;
    GameObject& o = world.CreateObject("Haptics");
    world.KeepAcrossScenes(o);
    return o.AddComponent<HapticCounter>();
}
}  // namespace

void Haptics::LightImpact(World& world) { ++CounterOf(world).count; }

int Haptics::Count(const World& world) {
    const auto* c = world.FindComponent<HapticCounter>(true);
    return c ? c->count : 0;
}

}  // namespace sup
