// Products as they sit on shelves, in carts and on the counter, and the shopping bag whose
// blend shape closes its mouth.
#include <algorithm>
#include <cmath>

#include "engine/scenedraw/ModelBuilders.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup::models {

namespace {

// Trim parts each name their own colour, while body parts are added without one. SceneDrawer draws
// the labelled part with a white tint, so these shades stay the same whatever colour the product
// has.
const Color kLabel{0.96f, 0.96f, 0.93f, 1};
const Color kCapGrey{0.55f, 0.57f, 0.6f, 1};

// The band spans from 0.1 of the height below the centre to 0.2 above it. Its extra 1 percent of
// width and depth keeps its faces off the body's, which would otherwise share a plane and flicker.
ModelMeshes BoxProduct(Vec3 s) {
    MeshMerger body, trim;
    body.Add(shapes::Box(s));
    // A label band round the middle, just proud of the faces.
    trim.Add(shapes::Box({s.x * 1.01f, s.y * 0.3f, s.z * 1.01f}), Vec3{0, s.y * 0.05f, 0}, Quat{},
             Vec3::One(), kLabel);
    return {body.Build(), trim.Build()};
}

ModelMeshes Bottle(Vec3 s) {
    MeshMerger body, trim;
    // Half the smaller side, so the round body stays inside the footprint when width and depth
    // differ.
    const float r = std::min(s.x, s.z) / 2;
    // These four fractions must add up to 1 (0.62 + 0.12 + 0.18 + 0.08), or the cap's top no
    // longer lands on the top of the box given by s.
    const float bodyH = s.y * 0.62f, shoulder = s.y * 0.12f, neckH = s.y * 0.18f,
                capH = s.y * 0.08f;
    // y is the underside of the next part and climbs from the bottom as parts are stacked; shapes
    // are centred on their position, hence the half heights added below.
    float y = -s.y / 2;
    body.Add(shapes::Cylinder(r, bodyH, 12), Vec3{0, y + bodyH / 2, 0});
    y += bodyH;
    // The cone is twice the shoulder's height, so it has narrowed to half of r where the neck
    // starts, and its tip ends hidden inside the neck.
    body.Add(shapes::Cone(r, shoulder * 2, 12), Vec3{0, y + shoulder, 0});
    // Placed from the bottom again, because y has already moved on to the top of the body.
    trim.Add(shapes::Cylinder(r * 1.02f, bodyH * 0.4f, 12), Vec3{0, -s.y / 2 + bodyH * 0.5f, 0},
             Quat{}, Vec3::One(), kLabel);
    y += shoulder;
    body.Add(shapes::Cylinder(r * 0.35f, neckH, 8), Vec3{0, y + neckH / 2, 0});
    y += neckH;
    trim.Add(shapes::Cylinder(r * 0.42f, capH, 8), Vec3{0, y + capH / 2, 0}, Quat{}, Vec3::One(),
             kCapGrey);
    return {body.Build(), trim.Build()};
}

ModelMeshes Can(Vec3 s) {
    MeshMerger body, trim;
    const float r = std::min(s.x, s.z) / 2;
    const float rim = s.y * 0.06f;
    // Shortened by both rims, so body and rims together fill s.y exactly: 0.88 + 2 * 0.06 = 1.
    body.Add(shapes::Cylinder(r, s.y - 2 * rim, 14));
    for (float side : {-1.0f, 1.0f})
        trim.Add(shapes::Cylinder(r * 0.96f, rim, 14), Vec3{0, side * (s.y / 2 - rim / 2), 0},
                 Quat{}, Vec3::One(), kCapGrey);
    return {body.Build(), trim.Build()};
}

ModelMeshes Jar(Vec3 s) {
    MeshMerger body, trim;
    const float r = std::min(s.x, s.z) / 2;
    const float lid = s.y * 0.16f;
    // Lowered by half the lid, so the base stays at -s.y / 2 and the top meets the lid's underside
    // at 0.34 of the height. The label below shares this centre.
    body.Add(shapes::Cylinder(r, s.y - lid, 14), Vec3{0, -lid / 2, 0});
    trim.Add(shapes::Cylinder(r * 0.9f, lid, 14), Vec3{0, s.y / 2 - lid / 2, 0}, Quat{},
             Vec3::One(), {0.8f, 0.7f, 0.2f, 1});
    trim.Add(shapes::Cylinder(r * 1.02f, s.y * 0.3f, 14), Vec3{0, -lid / 2, 0}, Quat{}, Vec3::One(),
             kLabel);
    return {body.Build(), trim.Build()};
}

ModelMeshes SoftBag(Vec3 s) {
    MeshMerger body, trim;
    // The top tenth is the flat seal; the body shrinks by that much and drops by half of it, so
    // the two meet without a gap.
    const float seal = s.y * 0.1f;
    body.Add(shapes::RoundedBox({s.x, s.y - seal, s.z}, std::min(s.x, s.z) * 0.3f, 2),
             Vec3{0, -seal / 2, 0});
    trim.Add(shapes::Box({s.x * 0.9f, seal, s.z * 0.3f}), Vec3{0, s.y / 2 - seal / 2, 0}, Quat{},
             Vec3::One(), {0.85f, 0.85f, 0.85f, 1});
    return {body.Build(), trim.Build()};
}

ModelMeshes Carton(Vec3 s) {
    MeshMerger body, trim;
    // The box takes the lower four fifths and the roof the top fifth. Width and depth must not be
    // zero, since the roof's scale divides by the smaller of them.
    const float gable = s.y * 0.2f;
    body.Add(shapes::Box({s.x, s.y - gable, s.z}), Vec3{0, -gable / 2, 0});
    // Gable roof: a square pyramid turned to sit on the box's top edges.
    body.Add(shapes::Cone(std::min(s.x, s.z) * 0.7071f, gable, 4), Vec3{0, s.y / 2 - gable / 2, 0},
             Quat::AngleAxis(45, Vec3::Up()),
             Vec3{s.x / std::min(s.x, s.z), 1, s.z / std::min(s.x, s.z)});
    trim.Add(shapes::Box({s.x * 1.01f, (s.y - gable) * 0.35f, s.z * 1.01f}), Vec3{0, -gable / 2, 0},
             Quat{}, Vec3::One(), kLabel);
    return {body.Build(), trim.Build()};
}

ModelMeshes Tube(Vec3 s) {
    // Lies along x: a flattened body with a crimped end and a cap.
    MeshMerger body, trim;
    const float cap = s.x * 0.12f;
    // The quarter turn lays the shape's y axis along x. Scale applies before the turn, which is
    // why the length s.x - cap stands in the y place below.
    const Quat lying = Quat::AngleAxis(90, Vec3::Forward());
    body.Add(shapes::Capsule(0.5f, 1.0f, 3, 10), Vec3{cap / 2, 0, 0}, lying,
             Vec3{s.y, s.x - cap, s.z});
    trim.Add(shapes::Cylinder(std::min(s.y, s.z) * 0.3f, cap, 8), Vec3{-s.x / 2 + cap / 2, 0, 0},
             lying, Vec3::One(), Color::White());
    return {body.Build(), trim.Build()};
}

ModelMeshes Fruit(Vec3 s) {
    MeshMerger body, trim;
    // A sphere of diameter 1 scaled to size. At 0.92 of the height and lowered by 0.04 it rests on
    // the bottom and leaves the top 0.08 for the stem, which starts slightly inside the fruit.
    body.Add(shapes::Sphere(0.5f, 6, 10), Vec3{0, -s.y * 0.04f, 0}, Quat{},
             Vec3{s.x, s.y * 0.92f, s.z});
    trim.Add(shapes::Cylinder(std::min(s.x, s.z) * 0.04f, s.y * 0.16f, 5), Vec3{0, s.y * 0.46f, 0},
             Quat{}, Vec3::One(), {0.4f, 0.26f, 0.12f, 1});
    trim.Add(shapes::Sphere(0.5f, 3, 5), Vec3{s.x * 0.12f, s.y * 0.46f, 0},
             Quat::AngleAxis(30, Vec3::Forward()), Vec3{s.x * 0.22f, s.y * 0.05f, s.z * 0.12f},
             {0.25f, 0.6f, 0.22f, 1});
    return {body.Build(), trim.Build()};
}

}  // namespace

// Names must match exactly; an empty or unknown one gives the plain box. ProductSilhouette picks
// its picture by the same names, so a new shape needs a branch in both.
ModelMeshes Product(std::string_view shape, Vec3 size) {
    if (shape == "bottle") return Bottle(size);
    if (shape == "can") return Can(size);
    if (shape == "jar") return Jar(size);
    if (shape == "bag") return SoftBag(size);
    if (shape == "carton") return Carton(size);
    if (shape == "tube") return Tube(size);
    if (shape == "fruit") return Fruit(size);
    return BoxProduct(size);
}

ModelMeshes Bag(Vec3 s) {
    // An open paper bag: a floor and four walls. Its blend-shape target folds the walls' top
    // edges in to a ridge, which is what closing the bag looks like.
    MeshMerger bag;
    // Walls are 3 percent of the smaller side but at least 0.004 thick: a side of 0.2 gives 0.006,
    // while 0.1 would give 0.003 and is raised.
    const float t = std::max(0.004f, std::min(s.x, s.z) * 0.03f);
    bag.Add(shapes::Box({s.x, t, s.z}), Vec3{0, -s.y / 2 + t / 2, 0}, Quat{}, Vec3::One(),
            {0.9f, 0.9f, 0.9f, 1});
    for (float side : {-1.0f, 1.0f}) {
        bag.Add(shapes::Box({t, s.y, s.z}), Vec3{side * (s.x / 2 - t / 2), 0, 0});
        bag.Add(shapes::Box({s.x, s.y, t}), Vec3{0, 0, side * (s.z / 2 - t / 2)}, Quat{},
                Vec3::One(), {0.94f, 0.94f, 0.94f, 1});
    }
    MeshData mesh = bag.Build();
    // Starting from a copy keeps one target for each vertex, in the same order.
    mesh.blendTargetPositions = mesh.positions;
    for (Vec3& p : mesh.blendTargetPositions) {
        // Each point moves towards the centre line (x = 0) the higher it is; the top meets it.
        const float up = maths::Clamp01((p.y + s.y / 2) / s.y);
        // Squaring keeps the lower part nearly still: at mid-height pull is 0.25, so x shrinks to
        // 0.77 of itself, while at the top it shrinks to 0.08 and the point sinks by 0.08 of the
        // height. The height must not be zero, as it is divided by above.
        const float pull = up * up;
        p.x *= 1 - 0.92f * pull;
        p.y -= s.y * 0.08f * pull;
    }
    ModelMeshes m;
    // The whole bag goes into the tinted mesh, because AddParts in SceneDrawer resets the blend
    // weight to 0 before the labelled part.
    m.tinted = std::move(mesh);
    return m;
}

}  // namespace sup::models
