// The store's light: a key light from above, slanted so that shelves, carts and people cast
// their shadows on the floor, and point lights hung under the ceiling's light panels.
#include <algorithm>
#include <cmath>

#include "platform/scene/Light.h"
#include "scenes/store/StoreSectionBuilders.h"

namespace sup::store_sections {

namespace {

constexpr Color kKeyColor{1.0f, 0.97f, 0.92f, 1};
constexpr Color kPanelColor{1.0f, 0.96f, 0.88f, 1};
constexpr float kPanelSpacing = 6;  // metres between the point lights
constexpr float kBelowCeiling = 0.35f;

}  // namespace

void BuildLighting(StorePieces& pieces, const BuildingLayout& building) {
    const LayoutBox& floor = building.floor;
    const float ceilingY = building.ceiling
                               ? building.ceiling->position.y - building.ceiling->size.y / 2
                               : 3.0f;
    GameObject& key = pieces.Point("keyLight", Vec3{floor.position.x, ceilingY, floor.position.z});
    key.transform().SetRotation(Quat::LookRotation(Vec3{-0.28f, -0.9f, 0.33f}));
    auto& light = key.AddComponent<Light>();
    light.kind = LightKind::Directional;
    light.color = kKeyColor;
    light.intensity = 1.0f;
    light.castShadows = true;
    // Everything between the floor and the ceiling, the apron outside included.
    const float top = ceilingY, bottom = floor.position.y - floor.size.y / 2;
    const float front = std::min(floor.position.z - floor.size.z / 2,
                                 building.apron.position.z - building.apron.size.z / 2);
    const float back = floor.position.z + floor.size.z / 2;
    light.shadowCenter = {floor.position.x, (top + bottom) / 2, (front + back) / 2};
    light.shadowHalfExtents = {floor.size.x / 2, (top - bottom) / 2, (back - front) / 2};

    if (!building.ceiling) return;
    const LayoutBox& ceiling = *building.ceiling;
    const int nx = std::max(1, int(std::round(ceiling.size.x / kPanelSpacing)));
    const int nz = std::max(1, int(std::round(ceiling.size.z / kPanelSpacing)));
    int index = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const Vec3 at{ceiling.position.x - ceiling.size.x / 2 + (i + 0.5f) * ceiling.size.x / nx,
                          ceilingY - kBelowCeiling,
                          ceiling.position.z - ceiling.size.z / 2 + (j + 0.5f) * ceiling.size.z / nz};
            GameObject& lamp = pieces.Point(StorePieces::Indexed("ceilingLights", std::size_t(index++)), at);
            auto& point = lamp.AddComponent<Light>();
            point.kind = LightKind::Point;
            point.color = kPanelColor;
            point.intensity = 0.55f;
            point.range = kPanelSpacing * 1.6f;
        }
}

}  // namespace sup::store_sections
