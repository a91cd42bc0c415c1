// Products as they sit on shelves, in carts and on the counter, each in a shape of its kind
// with its name on a printed label, and the shopping bag whose blend shape closes its mouth.
#include <algorithm>
#include <cmath>
#include <optional>
#include <numbers>

#include "assets/models/ProductModels.h"
#include "assets/models/StoreModelParts.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup::models {

namespace {

const Color kLabel{0.96f, 0.96f, 0.93f, 1};
const Color kCapGrey{0.55f, 0.57f, 0.6f, 1};
const Color kLabelAverage{0.9f, 0.9f, 0.9f, 1};  // times half the tint: the label seen from afar

// A label facing +z, `w` wide and `h` high, the whole label image on it. Seen from the front
// (looking along -z) the viewer's right is -x, so the image runs from +x to -x.
MeshData LabelQuad(float w, float h) {
    MeshData m;
    m.positions = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
    m.normals.assign(4, Vec3::Forward());
    m.colors.assign(4, Color::White());
    m.uvs = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

// A band round an upright cylinder; the label shows once on the front half, once on the back,
// each read left to right by a viewer facing it.
MeshData LabelBand(float r, float h, int segments = 4) {
    MeshData m;
    for (int half = 0; half < 2; ++half) {
        const auto first = std::uint32_t(m.positions.size());
        for (int i = 0; i <= segments; ++i) {
            const float t = float(i) / float(segments);
            const float a = std::numbers::pi_v<float> * (float(half) + t);
            const Vec3 n{std::cos(a), 0, std::sin(a)};
            for (float side : {-1.0f, 1.0f}) {
                m.positions.push_back(Vec3{n.x * r, side * h / 2, n.z * r});
                m.normals.push_back(n);
                m.colors.push_back(Color::White());
                m.uvs.push_back({t, side < 0 ? 1.0f : 0.0f});
            }
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t b = first + std::uint32_t(i * 2), t = b + 1;
            const std::uint32_t b2 = b + 2, t2 = b + 3;
            m.indices.insert(m.indices.end(), {b, t, t2, b, t2, b2});
        }
    }
    return m;
}

std::optional<LabelRecipe> Recipe(const ProductRecipe& look) {
    if (look.name.empty()) return std::nullopt;
    LabelRecipe r;
    r.text = look.name;
    r.band = look.color;
    r.paper = Lerp(look.color, Color::White(), 0.82f);
    r.ink = Lerp(look.color, Color::Black(), 0.7f);
    return r;
}

// The front and back faces' label, just proud of a box `s` big.
MeshData FaceLabels(Vec3 s, float y, float width, float height) {
    MeshMerger label;
    for (float side : {-1.0f, 1.0f})
        label.Add(LabelQuad(width, height), Vec3{0, y, side * (s.z / 2 + 0.002f)},
                  side > 0 ? Quat{} : Quat::AngleAxis(180, Vec3::Up()));
    return label.Build();
}

ModelMeshes BoxProduct(Vec3 s) {
    MeshMerger body;
    body.Add(shapes::Box(s));
    ModelMeshes m;
    m.tinted = body.Build();
    m.labelled = FaceLabels(s, s.y * 0.05f, s.x * 0.9f, std::min(s.y * 0.55f, s.x * 0.45f));
    return m;
}

ModelMeshes Bottle(Vec3 s) {
    MeshMerger body, trim;
    const float r = std::min(s.x, s.z) / 2;
    const float bodyH = s.y * 0.62f, shoulder = s.y * 0.12f, neckH = s.y * 0.18f,
                capH = s.y * 0.08f;
    float y = -s.y / 2;
    body.Add(shapes::Cylinder(r, bodyH, 8), Vec3{0, y + bodyH / 2, 0});
    y += bodyH;
    body.Add(shapes::Cone(r, shoulder * 2, 8), Vec3{0, y + shoulder, 0});
    y += shoulder;
    body.Add(shapes::Cylinder(r * 0.35f, neckH, 5), Vec3{0, y + neckH / 2, 0});
    y += neckH;
    trim.Add(shapes::Cylinder(r * 0.42f, capH, 5), Vec3{0, y + capH / 2, 0}, Quat{}, Vec3::One(),
             kCapGrey);
    MeshMerger label;
    label.Add(LabelBand(r * 1.02f, bodyH * 0.5f), Vec3{0, -s.y / 2 + bodyH * 0.5f, 0});
    return {body.Build(), trim.Build(), label.Build()};
}

ModelMeshes Can(Vec3 s) {
    MeshMerger body, trim;
    const float r = std::min(s.x, s.z) / 2;
    const float rim = s.y * 0.06f;
    body.Add(shapes::Cylinder(r, s.y - 2 * rim, 8));
    for (float side : {-1.0f, 1.0f})
        trim.Add(shapes::Cylinder(r * 0.96f, rim, 6), Vec3{0, side * (s.y / 2 - rim / 2), 0},
                 Quat{}, Vec3::One(), kCapGrey);
    return {body.Build(), trim.Build(), LabelBand(r * 1.01f, (s.y - 2 * rim) * 0.7f)};
}

ModelMeshes Jar(Vec3 s) {
    MeshMerger body, trim;
    const float r = std::min(s.x, s.z) / 2;
    const float lid = s.y * 0.16f;
    body.Add(shapes::Cylinder(r, s.y - lid, 8), Vec3{0, -lid / 2, 0});
    trim.Add(shapes::Cylinder(r * 0.9f, lid, 8), Vec3{0, s.y / 2 - lid / 2, 0}, Quat{},
             Vec3::One(), {0.8f, 0.7f, 0.2f, 1});
    MeshMerger label;
    label.Add(LabelBand(r * 1.02f, s.y * 0.45f), Vec3{0, -lid / 2, 0});
    return {body.Build(), trim.Build(), label.Build()};
}

ModelMeshes SoftBag(Vec3 s) {
    MeshMerger body, trim;
    const float seal = s.y * 0.1f;
    body.Add(shapes::RoundedBox({s.x, s.y - seal, s.z}, std::min(s.x, s.z) * 0.3f, 2),
             Vec3{0, -seal / 2, 0});
    trim.Add(shapes::Box({s.x * 0.9f, seal, s.z * 0.3f}), Vec3{0, s.y / 2 - seal / 2, 0}, Quat{},
             Vec3::One(), {0.85f, 0.85f, 0.85f, 1});
    return {body.Build(), trim.Build(),
            FaceLabels(s, -seal / 2, s.x * 0.8f, std::min(s.y * 0.4f, s.x * 0.4f))};
}

ModelMeshes Carton(Vec3 s) {
    MeshMerger body, trim;
    const float gable = s.y * 0.2f;
    body.Add(shapes::Box({s.x, s.y - gable, s.z}), Vec3{0, -gable / 2, 0});
    // Gable roof: a square pyramid turned to sit on the box's top edges.
    body.Add(shapes::Cone(std::min(s.x, s.z) * 0.7071f, gable, 4), Vec3{0, s.y / 2 - gable / 2, 0},
             Quat::AngleAxis(45, Vec3::Up()),
             Vec3{s.x / std::min(s.x, s.z), 1, s.z / std::min(s.x, s.z)});
    return {body.Build(), trim.Build(),
            FaceLabels(s, -gable / 2, s.x * 0.92f, std::min((s.y - gable) * 0.5f, s.x * 0.46f))};
}

ModelMeshes Tube(Vec3 s) {
    // Lies along x: a flattened body with a crimped end and a cap.
    MeshMerger body, trim;
    const float cap = s.x * 0.12f;
    const Quat lying = Quat::AngleAxis(90, Vec3::Forward());
    body.Add(shapes::Capsule(0.5f, 1.0f, 2, 8), Vec3{cap / 2, 0, 0}, lying,
             Vec3{s.y, s.x - cap, s.z});
    trim.Add(shapes::Cylinder(std::min(s.y, s.z) * 0.3f, cap, 8), Vec3{-s.x / 2 + cap / 2, 0, 0},
             lying, Vec3::One(), Color::White());
    return {body.Build(), trim.Build()};
}

ModelMeshes Fruit(Vec3 s) {
    MeshMerger body, trim;
    body.Add(shapes::Sphere(0.5f, 5, 8), Vec3{0, -s.y * 0.04f, 0}, Quat{},
             Vec3{s.x, s.y * 0.92f, s.z});
    trim.Add(shapes::Cylinder(std::min(s.x, s.z) * 0.04f, s.y * 0.16f, 5), Vec3{0, s.y * 0.46f, 0},
             Quat{}, Vec3::One(), {0.4f, 0.26f, 0.12f, 1});
    trim.Add(shapes::Sphere(0.5f, 3, 5), Vec3{s.x * 0.12f, s.y * 0.46f, 0},
             Quat::AngleAxis(30, Vec3::Forward()), Vec3{s.x * 0.22f, s.y * 0.05f, s.z * 0.12f},
             {0.25f, 0.6f, 0.22f, 1});
    return {body.Build(), trim.Build()};
}

}  // namespace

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

ModelMeshes DistantProduct(const ProductRecipe& look, Vec3 s) {
    // Seen down an aisle: a round product as a six-sided prism, any other as a box, and the
    // label on the front and back faces as a patch of its average colour. The name cannot be
    // read from there, and without a texture every product of a shape is one mesh, one draw.
    ModelMeshes m;
    const bool round = look.shape == "bottle" || look.shape == "can" || look.shape == "jar";
    MeshMerger body;
    body.Add(round ? shapes::Cylinder(std::min(s.x, s.z) / 2, s.y, 6) : shapes::Box(s));
    if (look.shape != "fruit" && look.shape != "tube") {
        const float w = round ? std::min(s.x, s.z) * 0.8f : s.x * 0.9f;
        MeshData patch = FaceLabels(round ? Vec3{s.x, s.y, std::min(s.x, s.z) * 0.9f} : s, 0, w,
                                    std::min(s.y * 0.45f, w * 0.5f));
        // The painted label averages to about 0.45 + 0.45 x its colour: mostly paper (its
        // colour towards white), the two bands in its colour, a little dark ink.
        patch.colors.assign(patch.positions.size(), kLabelAverage);
        patch.tintWeights.assign(patch.positions.size(), 0.5f);
        patch.uvs.clear();
        body.Add(patch);
    }
    m.tinted = body.Build();
    return m;
}

ModelMeshes Product(const ProductRecipe& look, Vec3 size) {
    ModelMeshes m = Product(look.shape, size);
    // Fruit and tubes carry no label; the rest print the name.
    if (auto label = Recipe(look); label && !m.labelled.positions.empty())
        m.labels = {*label};
    else
        m.labelled = {};  // no name, no label
    return m;
}

ModelMeshes Bag(Vec3 s) {
    // An open paper bag: a floor and four walls. Its blend-shape target folds the walls' top
    // edges in to a ridge, which is what closing the bag looks like.
    MeshMerger bag;
    const float t = std::max(0.004f, std::min(s.x, s.z) * 0.03f);
    bag.Add(shapes::Box({s.x, t, s.z}), Vec3{0, -s.y / 2 + t / 2, 0}, Quat{}, Vec3::One(),
            {0.9f, 0.9f, 0.9f, 1});
    for (float side : {-1.0f, 1.0f}) {
        bag.Add(shapes::Box({t, s.y, s.z}), Vec3{side * (s.x / 2 - t / 2), 0, 0});
        bag.Add(shapes::Box({s.x, s.y, t}), Vec3{0, 0, side * (s.z / 2 - t / 2)}, Quat{},
                Vec3::One(), {0.94f, 0.94f, 0.94f, 1});
    }
    MeshData mesh = bag.Build();
    mesh.blendTargetPositions = mesh.positions;
    for (Vec3& p : mesh.blendTargetPositions) {
        // Each point moves towards the centre line (x = 0) the higher it is; the top meets it.
        const float up = maths::Clamp01((p.y + s.y / 2) / s.y);
        const float pull = up * up;
        p.x *= 1 - 0.92f * pull;
        p.y -= s.y * 0.08f * pull;
    }
    ModelMeshes m;
    m.tinted = std::move(mesh);
    return m;
}

}  // namespace sup::models

namespace sup {

void AddProductModels(ModelLibrary& library, const std::vector<ProductRecipe>& products) {
    // Small and many on a stocked shelf: their shadows would cost more than they show.
    constexpr ModelTraits kSmall{.castsShadow = false, .farDistance = 4.5f};
    for (std::string_view shape : {"box", "bottle", "can", "jar", "bag", "carton", "tube", "fruit"}) {
        ProductRecipe plain;
        plain.shape = shape;
        library.AddWithDistantLook(
            "product:" + std::string(shape),
            [plain](Vec3 size) { return models::Product(plain, size); },
            [plain](Vec3 size) { return models::DistantProduct(plain, size); }, kSmall);
    }
    // A product's own model is its label; the body in its colour is its shape's, shared by
    // every product of that shape, so a stocked store draws one body mesh per shape.
    const auto labelOnly = [](ModelMeshes m) {
        m.tinted = {};
        m.fixed = {};
        return m;
    };
    for (const ProductRecipe& look : products)
        library.AddWithDistantLook(
            ProductModelName(look.shelfId, look.itemId),
            [look, labelOnly](Vec3 size) { return labelOnly(models::Product(look, size)); },
            [look, labelOnly](Vec3 size) { return labelOnly(models::DistantProduct(look, size)); },
            kSmall, "product:" + look.shape);
}

}  // namespace sup
