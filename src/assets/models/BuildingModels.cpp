// The building round the store: the ceiling with its light panels, the entrance with its glass
// doors, the apron with the street beyond, the store's sign, and the laptop's desk.
#include <algorithm>
#include <cmath>

#include "assets/models/StoreModelParts.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup::models {

namespace {

// Alpha short of 1 makes a surface glow (see MeshData).
constexpr Color Glowing(Color c, float glow) {
    return {c.r, c.g, c.b, 1 - glow};
}

constexpr float kDoorway = 2.5f;  // clear height under the entrance's header
const Color kAluminium{0.72f, 0.74f, 0.76f, 1};
const Color kGlass = Glowing({0.62f, 0.78f, 0.86f, 1}, 0.25f);
const Color kPanelLight = Glowing({1.0f, 0.98f, 0.93f, 1}, 1.0f);

}  // namespace

ModelMeshes Ceiling(Vec3 size) {
    // Acoustic tiles seen from below, a light panel in every other tile of a 2 m grid.
    MeshMerger slab, fixed;
    slab.Add(shapes::Box(size));
    const float under = -size.y / 2 - 0.004f;
    const Quat down = Quat::AngleAxis(180, Vec3::Right());
    const int nx = std::clamp(int(size.x / 2), 1, 60), nz = std::clamp(int(size.z / 2), 1, 60);
    const float sx = size.x / nx, sz = size.z / nz;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const Vec3 at{-size.x / 2 + (i + 0.5f) * sx, under, -size.z / 2 + (j + 0.5f) * sz};
            if ((i + j) % 2 == 0) {
                fixed.Add(shapes::Box({1.3f, 0.03f, 0.62f}), at + Vec3{0, 0.01f, 0}, Quat{},
                          Vec3::One(), kAluminium);
                fixed.Add(shapes::Plane(1.2f, 0.54f), at + Vec3{0, -0.008f, 0}, down, Vec3::One(),
                          kPanelLight);
            }
        }
    // The grid of the suspended ceiling.
    for (int i = 1; i < nx; ++i)
        fixed.Add(shapes::Box({0.03f, 0.01f, size.z}), Vec3{-size.x / 2 + i * sx, under, 0}, Quat{},
                  Vec3::One(), {0.8f, 0.8f, 0.8f, 1});
    for (int j = 1; j < nz; ++j)
        fixed.Add(shapes::Box({size.x, 0.01f, 0.03f}), Vec3{0, under, -size.z / 2 + j * sz}, Quat{},
                  Vec3::One(), {0.8f, 0.8f, 0.8f, 1});
    return {slab.Build(), fixed.Build()};
}

ModelMeshes Entrance(Vec3 size) {
    // The header over the doorway in the renderer's colour; below it aluminium posts and two
    // glass doors slid open to the sides.
    MeshMerger header, fixed;
    header.Add(shapes::Box(size));
    const float floorY = -size.y / 2 - kDoorway;
    const float postW = 0.12f;
    for (float side : {-1.0f, 1.0f}) {
        fixed.Add(shapes::Box({postW, kDoorway, size.z}),
                  Vec3{side * (size.x / 2 - postW / 2), floorY + kDoorway / 2, 0}, Quat{},
                  Vec3::One(), kAluminium);
        const float doorW = size.x * 0.25f;
        const Vec3 door{side * (size.x / 2 - postW - doorW / 2), floorY + kDoorway / 2,
                        size.z / 2 + 0.05f};
        fixed.Add(shapes::Box({doorW, kDoorway - 0.05f, 0.03f}), door, Quat{}, Vec3::One(), kGlass);
        for (float edge : {-1.0f, 1.0f}) {
            fixed.Add(shapes::Box({0.05f, kDoorway - 0.05f, 0.05f}),
                      door + Vec3{edge * doorW / 2, 0, 0}, Quat{}, Vec3::One(), kAluminium);
            fixed.Add(shapes::Box({doorW, 0.06f, 0.05f}),
                      door + Vec3{0, edge * (kDoorway / 2 - 0.05f), 0}, Quat{}, Vec3::One(),
                      kAluminium);
        }
    }
    // The door rail under the header and a mat at the threshold.
    fixed.Add(shapes::Box({size.x, 0.08f, size.z + 0.12f}), Vec3{0, -size.y / 2 - 0.04f, 0.06f},
              Quat{}, Vec3::One(), kAluminium);
    fixed.Add(shapes::Box({size.x * 0.7f, 0.012f, 1.2f}), Vec3{0, floorY + 0.006f, 0.9f}, Quat{},
              Vec3::One(), {0.2f, 0.22f, 0.25f, 1});
    return {header.Build(), fixed.Build()};
}

ModelMeshes Apron(Vec3 size) {
    // Paving in the renderer's colour; beyond its far (-z) edge the kerb, the street with its
    // lane marks, the far pavement and a row of houses, lamp posts and trees.
    MeshMerger paving, fixed;
    paving.Add(shapes::Box(size));
    const float top = size.y / 2;
    const int nx = std::clamp(int(size.x / 0.6f), 1, 80), nz = std::clamp(int(size.z / 0.6f), 1, 80);
    for (int i = 1; i < nx; ++i)
        fixed.Add(shapes::Box({0.02f, 0.004f, size.z}),
                  Vec3{-size.x / 2 + i * size.x / nx, top, 0}, Quat{}, Vec3::One(),
                  {0.5f, 0.5f, 0.5f, 1});
    for (int j = 1; j < nz; ++j)
        fixed.Add(shapes::Box({size.x, 0.004f, 0.02f}),
                  Vec3{0, top, -size.z / 2 + j * size.z / nz}, Quat{}, Vec3::One(),
                  {0.5f, 0.5f, 0.5f, 1});
    const float edge = -size.z / 2;
    constexpr float kStreetW = 60, kRoad = 8, kFarWalk = 3;
    const Color asphalt{0.22f, 0.23f, 0.25f, 1}, kerb{0.7f, 0.7f, 0.68f, 1};
    // Pavement left and right of the apron along the front of the building.
    fixed.Add(shapes::Box({kStreetW, size.y, size.z}), Vec3{0, -0.01f, 0}, Quat{}, Vec3::One(),
              {0.6f, 0.6f, 0.58f, 1});
    fixed.Add(shapes::Box({kStreetW, 0.15f, 0.25f}), Vec3{0, top - 0.05f, edge - 0.125f}, Quat{},
              Vec3::One(), kerb);
    fixed.Add(shapes::Box({kStreetW, 0.1f, kRoad}), Vec3{0, top - 0.15f, edge - 0.25f - kRoad / 2},
              Quat{}, Vec3::One(), asphalt);
    for (float x = -kStreetW / 2 + 1; x < kStreetW / 2; x += 4)
        fixed.Add(shapes::Box({2, 0.01f, 0.15f}), Vec3{x + 1, top - 0.095f, edge - 0.25f - kRoad / 2},
                  Quat{}, Vec3::One(), {0.92f, 0.92f, 0.88f, 1});
    const float far = edge - 0.25f - kRoad;
    fixed.Add(shapes::Box({kStreetW, 0.2f, kFarWalk}), Vec3{0, top - 0.1f, far - kFarWalk / 2},
              Quat{}, Vec3::One(), {0.6f, 0.6f, 0.58f, 1});
    // Houses across the street, their windows lit.
    const Color walls[] = {{0.78f, 0.6f, 0.48f, 1}, {0.86f, 0.82f, 0.7f, 1},
                           {0.6f, 0.64f, 0.7f, 1},  {0.82f, 0.7f, 0.55f, 1}};
    const float houseZ = far - kFarWalk;
    int k = 0;
    for (float x = -kStreetW / 2 + 4; x < kStreetW / 2 - 4; x += 8.5f, ++k) {
        const float w = 7.6f, h = 6.0f + float((k * 7) % 4) * 1.5f, d = 6;
        fixed.Add(shapes::Box({w, h, d}), Vec3{x, top + h / 2 - 0.1f, houseZ - d / 2}, Quat{},
                  Vec3::One(), walls[k % 4]);
        for (float wy = 1.6f; wy < h - 0.8f; wy += 2.2f)
            for (float wx = -w / 2 + 1.2f; wx < w / 2 - 0.8f; wx += 1.8f)
                fixed.Add(shapes::Box({0.9f, 1.1f, 0.05f}), Vec3{x + wx + 0.45f, top + wy, houseZ + 0.02f},
                          Quat{}, Vec3::One(), Glowing({0.55f, 0.7f, 0.8f, 1}, 0.3f));
    }
    // Lamp posts and trees along the kerb, clear of the entrance.
    for (float x = -kStreetW / 2 + 5; x < kStreetW / 2; x += 10) {
        if (std::fabs(x) < 3) continue;
        const Vec3 base{x, top, edge - 0.6f};
        fixed.Add(shapes::Cylinder(0.06f, 4.2f, 8), base + Vec3{0, 2.1f, 0}, Quat{}, Vec3::One(),
                  {0.25f, 0.27f, 0.3f, 1});
        fixed.Add(shapes::Box({0.5f, 0.12f, 0.25f}), base + Vec3{0, 4.2f, -0.2f}, Quat{},
                  Vec3::One(), Glowing({1, 0.95f, 0.8f, 1}, 0.6f));
        const Vec3 tree = base + Vec3{5, 0, 0};
        fixed.Add(shapes::Cylinder(0.12f, 1.6f, 8), tree + Vec3{0, 0.8f, 0}, Quat{}, Vec3::One(),
                  {0.4f, 0.28f, 0.18f, 1});
        fixed.Add(shapes::Sphere(1.1f, 6, 10), tree + Vec3{0, 2.4f, 0}, Quat{}, Vec3{1, 1.15f, 1},
                  {0.3f, 0.55f, 0.26f, 1});
    }
    return {paving.Build(), fixed.Build()};
}

ModelMeshes StoreSign(Vec3 size) {
    // A lit board: frame in the renderer's colour, the name on the face (+z) and the back.
    MeshMerger frame, face;
    frame.Add(shapes::Box(size));
    for (float side : {-1.0f, 1.0f}) {
        MeshData quad;
        const float w = size.x * 0.94f, h = size.y * 0.84f;
        quad.positions = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
        quad.normals.assign(4, Vec3::Forward());
        quad.colors.assign(4, Glowing(Color::White(), 0.35f));
        quad.uvs = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        quad.indices = {0, 1, 2, 0, 2, 3};
        face.Add(quad, Vec3{0, 0, side * (size.z / 2 + 0.004f)},
                 side > 0 ? Quat{} : Quat::AngleAxis(180, Vec3::Up()));
    }
    ModelMeshes m;
    m.tinted = frame.Build();
    m.labelled = face.Build();
    LabelRecipe label;
    label.text = "SUPERETTE";
    label.paper = {0.1f, 0.42f, 0.22f, 1};
    label.band = {0.95f, 0.62f, 0.12f, 1};
    label.ink = {1, 1, 1, 1};
    m.labels = {label};
    return m;
}

ModelMeshes Desk(Vec3 size) {
    MeshMerger wood, fixed;
    const float top = std::min(0.05f, size.y * 0.1f);
    wood.Add(shapes::Box({size.x, top, size.z}), Vec3{0, size.y / 2 - top / 2, 0});
    const float leg = 0.05f;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            fixed.Add(shapes::Box({leg, size.y - top, leg}),
                      Vec3{sx * (size.x / 2 - leg), -top / 2, sz * (size.z / 2 - leg)}, Quat{},
                      Vec3::One(), {0.2f, 0.2f, 0.22f, 1});
    // A drawer block under one end.
    wood.Add(shapes::Box({size.x * 0.8f, size.y * 0.3f, size.z * 0.35f}),
             Vec3{0, size.y / 2 - top - size.y * 0.15f, size.z * 0.25f}, Quat{}, Vec3::One(),
             {0.85f, 0.85f, 0.85f, 1});
    return {wood.Build(), fixed.Build()};
}

}  // namespace sup::models
