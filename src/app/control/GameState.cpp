#include "app/control/GameState.h"

#include <cmath>

#include "boot/StaticVariables.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sup {

namespace {

nlohmann::ordered_json Vec(Vec3 v) { return {v.x, v.y, v.z}; }

nlohmann::ordered_json Player(World& world) {
    GameObject* player = world.FindWithTag(StaticVariables::tagPlayer);
    if (!player) return nullptr;
    const Vec3 f = player->transform().forward();
    nlohmann::ordered_json p;
    p["position"] = Vec(player->transform().position());
    p["yaw"] = std::atan2(f.x, f.z) * mathf::Rad2Deg;
    return p;
}

}  // namespace

void AddGameState(World& world, nlohmann::ordered_json& state) { state["player"] = Player(world); }

}  // namespace sup
