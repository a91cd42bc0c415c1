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

const Color kSkin{0.88f, 0.7f, 0.56f, 1};
const Color kHair{0.24f, 0.16f, 0.1f, 1};
const Color kTrousers{0.2f, 0.24f, 0.34f, 1};
const Color kShoes{0.14f, 0.12f, 0.11f, 1};
const Color kEyes{0.08f, 0.08f, 0.1f, 1};


// A limb segment hanging down from the joint: a capsule `length` long.
void Limb(MeshMerger& m, float radius, float length, Color color = Color::White()) {
    m.Add(shapes::Capsule(radius, length + radius, 3, 8), Vec3{0, -length / 2, 0}, Quat{},
          Vec3::One(), color);
}

}  // namespace

ModelMeshes BonePart(HumanoidBone bone, float h, bool cleaner) {
    MeshMerger shirt, own;
    // The cleaner's coveralls take the renderer's colour on the legs too.
    MeshMerger& legs = cleaner ? shirt : own;
    const Color legColor = cleaner ? Color{0.85f, 0.85f, 0.85f, 1} : kTrousers;
    switch (bone) {
        case B::Hips:
            legs.Add(shapes::RoundedBox({0.19f * h, 0.09f * h, 0.11f * h}, 0.02f * h, 2),
                     Vec3{0, -0.01f * h, 0}, Quat{}, Vec3::One(), legColor);
            break;
        case B::Spine:
            shirt.Add(shapes::RoundedBox({0.18f * h, 0.13f * h, 0.1f * h}, 0.025f * h, 2),
                      Vec3{0, 0.06f * h, 0});
            break;
        case B::Chest:
            shirt.Add(shapes::RoundedBox({0.235f * h, 0.13f * h, 0.115f * h}, 0.03f * h, 2),
                      Vec3{0, 0.06f * h, 0});
            if (cleaner)  // bib pocket of the coveralls
                own.Add(shapes::Box({0.08f * h, 0.05f * h, 0.01f * h}),
                        Vec3{0, 0.07f * h, 0.06f * h}, Quat{}, Vec3::One(), {0.95f, 0.8f, 0.2f, 1});
            break;
        case B::Neck:
            own.Add(shapes::Cylinder(0.03f * h, 0.06f * h, 8), Vec3{0, 0.02f * h, 0}, Quat{},
                    Vec3::One(), kSkin);
            break;
        case B::Head:
            own.Add(shapes::Sphere(0.065f * h, 6, 10), Vec3{0, 0.065f * h, 0}, Quat{},
                    Vec3{1, 1.1f, 1}, kSkin);
            own.Add(shapes::Sphere(0.069f * h, 5, 10), Vec3{0, 0.085f * h, -0.008f * h}, Quat{},
                    Vec3{1, 0.85f, 1}, kHair);
            for (float side : {-1.0f, 1.0f})
                own.Add(shapes::Box({0.012f * h, 0.012f * h, 0.01f * h}),
                        Vec3{side * 0.024f * h, 0.07f * h, 0.06f * h}, Quat{}, Vec3::One(), kEyes);
            if (cleaner) {
                shirt.Add(shapes::Cylinder(0.072f * h, 0.03f * h, 10),
                          Vec3{0, 0.125f * h, -0.004f * h});
                shirt.Add(shapes::Box({0.09f * h, 0.008f * h, 0.06f * h}),
                          Vec3{0, 0.112f * h, 0.06f * h});
            }
            break;
        case B::LeftUpperArm:
        case B::RightUpperArm:
            Limb(shirt, 0.032f * h, 0.17f * h);
            break;
        case B::LeftLowerArm:
        case B::RightLowerArm:
            Limb(own, 0.027f * h, 0.15f * h, kSkin);
            break;
        case B::LeftHand:
        case B::RightHand:
            own.Add(shapes::Sphere(0.032f * h, 4, 8), Vec3{0, -0.03f * h, 0}, Quat{},
                    Vec3{0.8f, 1.2f, 1}, kSkin);
            break;
        case B::LeftUpperLeg:
        case B::RightUpperLeg:
            Limb(legs, 0.046f * h, 0.225f * h, legColor);
            break;
        case B::LeftLowerLeg:
        case B::RightLowerLeg:
            Limb(legs, 0.038f * h, 0.225f * h, legColor);
            break;
        case B::LeftFoot:
        case B::RightFoot:
            own.Add(shapes::RoundedBox({0.06f * h, 0.045f * h, 0.15f * h}, 0.015f * h, 2),
                    Vec3{0, -0.018f * h, 0.035f * h}, Quat{}, Vec3::One(), kShoes);
            break;
    }
    return {shirt.Build(), own.Build()};
}

ModelMeshes Person(Vec3 size, bool cleaner) {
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
        const ModelMeshes part = BonePart(r.bone, h, cleaner);
        const Mat4 place = Mat4::TRS(at[i], turn[i], Vec3::One());
        shirt.Add(part.tinted, place);
        own.Add(part.fixed, place);
    }
    return {shirt.Build(), own.Build()};
}

}  // namespace sup::models
