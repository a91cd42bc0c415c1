// The shopping cart: a wire basket on a chassis with four wheels and a handle at the back (-z).
#include <algorithm>

#include "assets/models/StoreModelParts.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup::models {

namespace {

// A cart filling its box.
ModelMeshes CartAt(Vec3 size) {
    MeshMerger basket, metal;
    const Color steel{0.7f, 0.72f, 0.75f, 1};
    const Color rubber{0.1f, 0.1f, 0.11f, 1};
    const float w = size.x, h = size.y, d = size.z;
    const float wheelR = std::clamp(h * 0.07f, 0.02f, 0.08f);
    const float basketBottom = -h / 2 + h * 0.42f;
    const float basketH = h * 0.4f;
    const float wire = std::max(0.008f, w * 0.02f);

    // Basket: floor and four walls of bars in the cart's colour.
    const Vec3 bc{0, basketBottom + basketH / 2, d * 0.06f};
    const float bw = w * 0.92f, bd = d * 0.8f;
    basket.Add(shapes::Box({bw, wire, bd}), bc + Vec3{0, -basketH / 2, 0});
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {  // horizontal rails on the long sides
            const float y = -basketH / 2 + basketH * (i + 1) / 4.0f;
            basket.Add(shapes::Box({wire, wire, bd}), bc + Vec3{side * bw / 2, y, 0});
            basket.Add(shapes::Box({bw, wire, wire}), bc + Vec3{0, y, side * bd / 2});
        }
        for (int i = 0; i <= 4; ++i) {  // uprights
            const float z = -bd / 2 + bd * i / 4.0f;
            basket.Add(shapes::Box({wire, basketH, wire}), bc + Vec3{side * bw / 2, 0, z}, Quat{},
                       Vec3::One(), {0.85f, 0.85f, 0.85f, 1});
        }
        for (int i = 1; i < 4; ++i) {
            const float x = -bw / 2 + bw * i / 4.0f;
            basket.Add(shapes::Box({wire, basketH, wire}), bc + Vec3{x, 0, side * bd / 2}, Quat{},
                       Vec3::One(), {0.85f, 0.85f, 0.85f, 1});
        }
    }

    // Chassis: two rails from the wheels up to the basket, and a lower tray.
    const float floorY = -h / 2 + wheelR * 2;
    for (float side : {-1.0f, 1.0f}) {
        metal.Add(shapes::Box({wire * 1.5f, wire * 1.5f, d * 0.9f}),
                  Vec3{side * w * 0.4f, floorY, 0}, Quat{}, Vec3::One(), steel);
        metal.Add(shapes::Box({wire * 1.5f, basketBottom - floorY, wire * 1.5f}),
                  Vec3{side * w * 0.4f, (basketBottom + floorY) / 2, -d * 0.36f}, Quat{},
                  Vec3::One(), steel);
        metal.Add(shapes::Box({wire * 1.5f, basketBottom - floorY, wire * 1.5f}),
                  Vec3{side * w * 0.4f, (basketBottom + floorY) / 2, d * 0.36f}, Quat{},
                  Vec3::One(), steel);
        // Handle posts rising at the back.
        metal.Add(shapes::Box({wire * 1.5f, h * 0.25f, wire * 1.5f}),
                  Vec3{side * bw / 2, h / 2 - h * 0.125f, -d / 2 + wire}, Quat{}, Vec3::One(),
                  steel);
    }
    metal.Add(shapes::Box({w * 0.8f, wire, d * 0.7f}), Vec3{0, floorY + wire, 0}, Quat{},
              Vec3::One(), steel);
    // The handle bar with its grip.
    const Quat across = Quat::AngleAxis(90, Vec3::Forward());
    metal.Add(shapes::Cylinder(wire * 1.6f, w, 8), Vec3{0, h / 2 - wire * 2, -d / 2 + wire}, across,
              Vec3::One(), steel);
    metal.Add(shapes::Cylinder(wire * 2.2f, w * 0.7f, 8), Vec3{0, h / 2 - wire * 2, -d / 2 + wire},
              across, Vec3::One(), {0.85f, 0.15f, 0.12f, 1});
    // Wheels: discs turned to roll along z.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            metal.Add(shapes::Cylinder(wheelR, wheelR * 0.8f, 10),
                      Vec3{sx * w * 0.4f, -h / 2 + wheelR, sz * d * 0.38f}, across, Vec3::One(),
                      rubber);
    return {basket.Build(), metal.Build()};
}

}  // namespace

ModelMeshes Cart(Vec3 box, int type) {
    // Smaller types stand in the same box (the row's spacing and colliders stay), on its floor.
    const float k = 0.8f + 0.05f * float(std::clamp(type, 1, 5) - 1);
    const Vec3 size = box * k;
    const float lift = (size.y - box.y) / 2;
    ModelMeshes m = CartAt(size);
    for (MeshData* part : {&m.tinted, &m.fixed})
        for (Vec3& p : part->positions) p.y += lift;
    return m;
}

}  // namespace sup::models
