// Low-poly people: a part per bone of the humanoid rig, so a rigged figure walks with its
// bones, and the same parts at the rest pose for a figure without a rig.
#include <array>
#include <optional>

#include "assets/models/StoreModelParts.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup::models {

namespace {

using B = HumanoidBone;

const Color kShoes{0.14f, 0.12f, 0.11f, 1};
const Color kEyes{0.08f, 0.08f, 0.1f, 1};

constexpr Color kSkins[] = {{0.96f, 0.8f, 0.69f, 1},  {0.88f, 0.7f, 0.56f, 1},
                            {0.76f, 0.57f, 0.42f, 1}, {0.6f, 0.42f, 0.3f, 1},
                            {0.45f, 0.3f, 0.2f, 1},   {0.33f, 0.22f, 0.15f, 1}};
constexpr Color kHairs[] = {{0.08f, 0.07f, 0.07f, 1}, {0.24f, 0.16f, 0.1f, 1},
                            {0.45f, 0.3f, 0.16f, 1},  {0.78f, 0.62f, 0.35f, 1},
                            {0.6f, 0.25f, 0.12f, 1},  {0.72f, 0.72f, 0.7f, 1}};
constexpr Color kTrousers[] = {{0.2f, 0.24f, 0.34f, 1},  {0.12f, 0.12f, 0.13f, 1},
                               {0.42f, 0.36f, 0.27f, 1}, {0.28f, 0.35f, 0.5f, 1},
                               {0.35f, 0.33f, 0.3f, 1},  {0.55f, 0.5f, 0.42f, 1}};

enum class HairStyle { Short, Long, Bun, Bald };

// One customer's look, spread over the palettes so neighbouring variants differ in every part.
struct Look {
    Color skin, hair, legs;
    HairStyle style = HairStyle::Short;
    float girth = 1;  // width of the torso and limbs
};

Look LookOf(int variant, bool cleaner) {
    const auto pick = [variant](int stride, int count) {
        return (variant * stride + variant / count) % count;
    };
    Look look;
    look.skin = kSkins[pick(1, 6)];
    look.hair = kHairs[pick(5, 6)];
    look.legs = cleaner ? Color{0.85f, 0.85f, 0.85f, 1} : kTrousers[pick(7, 6)];
    look.style = static_cast<HairStyle>(pick(3, 4));
    constexpr float kGirths[] = {1.0f, 1.12f, 0.92f, 1.2f, 0.96f};
    look.girth = kGirths[variant % 5];
    if (cleaner) look = {kSkins[1], kHairs[1], look.legs, HairStyle::Short, 1.05f};
    return look;
}

// How finely the parts are rounded: close by, or far off, where a figure is a few dozen pixels
// tall and the same silhouette takes a third of the triangles; coarsest in the key light's
// shadow map, whose texels (about 4 cm across the store) are as wide as a limb's rounding.
struct Detail {
    int bevel;  // rounding steps of the torso's boxes (0: square boxes)
    int limbRings, limbSides;
    int headRings, headSides;
    int smallRings, smallSides;  // hands, the bun
    int neckSides;
    bool roundFeet;
    bool features;  // eyes, the bun, the bib's pocket: too small for the shadow map
};
constexpr Detail kNear{2, 3, 8, 6, 10, 4, 8, 8, true, true};
constexpr Detail kFar{1, 1, 6, 4, 8, 2, 6, 6, false, true};
constexpr Detail kShadow{0, 1, 4, 3, 6, 2, 4, 4, false, false};

const Detail& DetailOf(PartDetail detail) {
    switch (detail) {
        case PartDetail::Far:
            return kFar;
        case PartDetail::Shadow:
            return kShadow;
        case PartDetail::Near:
            break;
    }
    return kNear;
}

// A block of the torso (or the long hair), its edges rounded as finely as the detail asks.
MeshData Block(const Detail& d, Vec3 size, float radius) {
    return d.bevel > 0 ? shapes::RoundedBox(size, radius, d.bevel) : shapes::Box(size);
}

// A limb segment hanging down from the joint: a capsule `length` long.
void Limb(MeshMerger& m, const Detail& d, float radius, float length,
          Color color = Color::White()) {
    m.Add(shapes::Capsule(radius, length + radius, d.limbRings, d.limbSides),
          Vec3{0, -length / 2, 0}, Quat{}, Vec3::One(), color);
}

}  // namespace

ModelMeshes BonePart(HumanoidBone bone, float h, bool cleaner, int variant, PartDetail detail) {
    const Detail& d = DetailOf(detail);
    MeshMerger shirt, own;
    // The cleaner's coveralls take the renderer's colour on the legs too.
    MeshMerger& legs = cleaner ? shirt : own;
    const Look look = LookOf(variant, cleaner);
    const Color legColor = look.legs;
    const Color skin = look.skin, hair = look.hair;
    const float g = look.girth;
    switch (bone) {
        case B::Hips:
            legs.Add(Block(d, {0.19f * h * g, 0.09f * h, 0.11f * h * g}, 0.02f * h),
                     Vec3{0, -0.01f * h, 0}, Quat{}, Vec3::One(), legColor);
            break;
        case B::Spine:
            shirt.Add(Block(d, {0.18f * h * g, 0.13f * h, 0.1f * h * g}, 0.025f * h),
                      Vec3{0, 0.06f * h, 0});
            break;
        case B::Chest:
            shirt.Add(Block(d, {0.235f * h * g, 0.13f * h, 0.115f * h * g}, 0.03f * h),
                      Vec3{0, 0.06f * h, 0});
            if (cleaner && d.features)  // bib pocket of the coveralls
                own.Add(shapes::Box({0.08f * h, 0.05f * h, 0.01f * h}),
                        Vec3{0, 0.07f * h, 0.06f * h}, Quat{}, Vec3::One(), {0.95f, 0.8f, 0.2f, 1});
            break;
        case B::Neck:
            own.Add(shapes::Cylinder(0.03f * h, 0.06f * h, d.neckSides), Vec3{0, 0.02f * h, 0},
                    Quat{}, Vec3::One(), skin);
            break;
        case B::Head:
            own.Add(shapes::Sphere(0.065f * h, d.headRings, d.headSides), Vec3{0, 0.065f * h, 0},
                    Quat{}, Vec3{1, 1.1f, 1}, skin);
            if (look.style != HairStyle::Bald || cleaner)
                own.Add(shapes::Sphere(0.069f * h, d.headRings - 1, d.headSides),
                        Vec3{0, 0.085f * h, -0.008f * h}, Quat{}, Vec3{1, 0.85f, 1}, hair);
            else  // a fringe of hair round the back
                own.Add(shapes::Sphere(0.068f * h, d.headRings - 1, d.headSides),
                        Vec3{0, 0.06f * h, -0.012f * h}, Quat{}, Vec3{1, 0.55f, 1}, hair);
            if (!cleaner && look.style == HairStyle::Long)
                own.Add(Block(d, {0.12f * h, 0.12f * h, 0.04f * h}, 0.015f * h),
                        Vec3{0, 0.03f * h, -0.055f * h}, Quat{}, Vec3::One(), hair);
            if (!cleaner && look.style == HairStyle::Bun && d.features)
                own.Add(shapes::Sphere(0.03f * h, d.smallRings, d.smallSides),
                        Vec3{0, 0.13f * h, -0.05f * h}, Quat{}, Vec3::One(), hair);
            if (d.features)
                for (float side : {-1.0f, 1.0f})
                    own.Add(shapes::Box({0.012f * h, 0.012f * h, 0.01f * h}),
                            Vec3{side * 0.024f * h, 0.07f * h, 0.06f * h}, Quat{}, Vec3::One(),
                            kEyes);
            if (cleaner) {
                shirt.Add(shapes::Cylinder(0.072f * h, 0.03f * h, d.headSides),
                          Vec3{0, 0.125f * h, -0.004f * h});
                shirt.Add(shapes::Box({0.09f * h, 0.008f * h, 0.06f * h}),
                          Vec3{0, 0.112f * h, 0.06f * h});
            }
            break;
        case B::LeftUpperArm:
        case B::RightUpperArm:
            Limb(shirt, d, 0.032f * h * g, 0.17f * h);
            break;
        case B::LeftLowerArm:
        case B::RightLowerArm:
            Limb(own, d, 0.027f * h, 0.15f * h, skin);
            break;
        case B::LeftHand:
        case B::RightHand:
            own.Add(shapes::Sphere(0.032f * h, d.smallRings, d.smallSides), Vec3{0, -0.03f * h, 0},
                    Quat{}, Vec3{0.8f, 1.2f, 1}, skin);
            break;
        case B::LeftUpperLeg:
        case B::RightUpperLeg:
            Limb(legs, d, 0.046f * h * g, 0.225f * h, legColor);
            break;
        case B::LeftLowerLeg:
        case B::RightLowerLeg:
            Limb(legs, d, 0.038f * h, 0.225f * h, legColor);
            break;
        case B::LeftFoot:
        case B::RightFoot:
            own.Add(d.roundFeet
                        ? shapes::RoundedBox({0.06f * h, 0.045f * h, 0.15f * h}, 0.015f * h, 2)
                        : shapes::Box({0.06f * h, 0.045f * h, 0.15f * h}),
                    Vec3{0, -0.018f * h, 0.035f * h}, Quat{}, Vec3::One(), kShoes);
            break;
    }
    if (detail != PartDetail::Shadow) return {shirt.Build(), own.Build()};
    // The map keeps depth only: one mesh without colours, shared by every figure of a build.
    MeshMerger shape;
    shape.Add(shirt.Build()).Add(own.Build());
    MeshData caster = shape.Build();
    caster.colors.clear();
    caster.tintWeights.clear();
    return {std::move(caster), {}};
}

ModelMeshes Person(Vec3 size, bool cleaner, int variant) {
    // The rest pose, arms a little away from the body, feet at the origin.
    const float h = size.y > 0 ? size.y : 1.75f;
    std::array<Vec3, kHumanoidBoneCount> at{};
    std::array<Quat, kHumanoidBoneCount> turn{};
    MeshMerger shirt, own;
    for (const HumanoidBoneLayout& r : HumanoidLayout()) {
        const std::size_t i = Index(r.bone);
        const Vec3 parentAt = r.parent ? at[Index(*r.parent)] : Vec3{};
        const Quat parentTurn = r.parent ? turn[Index(*r.parent)] : Quat{};
        at[i] = parentAt + parentTurn * (r.offset * h);
        turn[i] = parentTurn;
        if (r.bone == B::LeftUpperArm) turn[i] = Quat::AngleAxis(-8, Vec3::Forward());
        if (r.bone == B::RightUpperArm) turn[i] = Quat::AngleAxis(8, Vec3::Forward());
        const ModelMeshes part = BonePart(r.bone, h, cleaner, variant);
        const Mat4 place = Mat4::TRS(at[i], turn[i], Vec3::One());
        shirt.Add(part.tinted, place);
        own.Add(part.fixed, place);
    }
    return {shirt.Build(), own.Build()};
}

}  // namespace sup::models
