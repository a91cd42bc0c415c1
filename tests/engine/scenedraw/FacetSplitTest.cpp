// Splitting a distant look into the planes of its faces: what is kept for an eye must be every
// triangle the rasteriser would show from there (a face left out is a hole in a shelf's
// goods), the eye found in the model's frame however it is turned and scaled, and shapes too
// round to gain left whole.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scenedraw/FacetSplit.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup {
namespace {

// Whether the triangle's winding turns it towards the eye: what culling keeps.
bool FacesEye(const MeshData& m, std::size_t t, Vec3 eye) {
    const Vec3 a = m.positions[m.indices[t * 3]], b = m.positions[m.indices[t * 3 + 1]],
               c = m.positions[m.indices[t * 3 + 2]];
    return Dot(Cross(b - a, c - a), eye - a) > 1e-6f;
}

std::vector<Vec3> EyesAround() {
    std::vector<Vec3> eyes;
    for (float x : {-6.0f, -0.01f, 0.0f, 3.0f})
        for (float y : {-2.0f, 0.02f, 5.0f})
            for (float z : {-7.0f, 0.0f, 0.03f, 4.0f}) eyes.push_back({x, y, z});
    return eyes;
}

// The kept mesh holds exactly the triangles facing the eye, nothing turned clearly away.
void ExpectKeepsWhatFacesTheEye(const MeshData& mesh, const char* what) {
    const auto split = FacetSplit::Of(mesh);
    ASSERT_TRUE(split) << what;
    for (const Vec3 eye : EyesAround()) {
        const MeshData kept = split->Keep(mesh, split->FacingMask(eye));
        std::size_t facing = 0;
        for (std::size_t t = 0; t < mesh.triangleCount(); ++t) facing += FacesEye(mesh, t, eye);
        std::size_t keptFacing = 0;
        for (std::size_t t = 0; t < kept.triangleCount(); ++t) keptFacing += FacesEye(kept, t, eye);
        EXPECT_EQ(keptFacing, facing) << what << ": a face towards (" << eye.x << ", " << eye.y
                                      << ", " << eye.z << ") was left out";
        EXPECT_LE(kept.triangleCount(), mesh.triangleCount() / 2 + 2)
            << what << ": at most the near half of a closed shape is kept";
        EXPECT_EQ(kept.colors.size(), kept.positions.size());
        EXPECT_EQ(kept.normals.size(), kept.positions.size());
    }
}

TEST(FacetSplitTest, KeepsEveryFaceTurnedToTheEyeOfABoxAPrismAndALabelledBox) {
    ExpectKeepsWhatFacesTheEye(shapes::Box({0.3f, 0.5f, 0.2f}), "box");
    ExpectKeepsWhatFacesTheEye(shapes::Cylinder(0.1f, 0.4f, 6), "prism");
    // A label patch a millimetre in front of the box's face is a facet of its own.
    MeshMerger labelled;
    labelled.Add(shapes::Box({0.3f, 0.5f, 0.2f}));
    labelled.Add(shapes::Plane(0.2f, 0.2f), Vec3{0, 0, 0.101f}, Quat::AngleAxis(90, Vec3::Right()));
    const MeshData both = labelled.Build();
    ASSERT_EQ(FacetSplit::Of(both)->facetCount(), 7u);
    ExpectKeepsWhatFacesTheEye(both, "labelled box");
}

TEST(FacetSplitTest, RoundShapesAndBlendShapesAreLeftWhole) {
    EXPECT_FALSE(FacetSplit::Of(shapes::Sphere(0.2f, 6, 10))) << "too many planes to gain";
    MeshData bending = shapes::Box({1, 1, 1});
    bending.blendTargetPositions = bending.positions;
    EXPECT_FALSE(FacetSplit::Of(bending)) << "a blend shape moves its faces off their planes";
}

TEST(FacetSplitTest, FindsTheEyeInTheModelsFrameUnlessTheModelMirrors) {
    const Mat4 model = Mat4::TRS(
        {2, 0.5f, -3}, Quat::AngleAxis(35, Vec3{0.2f, 1, 0.1f}.Normalized()), {0.5f, 2, 1.5f});
    const Vec3 eye{4, 1.6f, 7};
    const auto local = FacetSplit::EyeInModel(model, eye);
    ASSERT_TRUE(local);
    const Vec3 back = model.TransformPoint(*local);
    EXPECT_NEAR(back.x, eye.x, 1e-4f);
    EXPECT_NEAR(back.y, eye.y, 1e-4f);
    EXPECT_NEAR(back.z, eye.z, 1e-4f);
    EXPECT_FALSE(FacetSplit::EyeInModel(Mat4::TRS({}, Quat{}, {-1, 1, 1}), eye))
        << "a mirrored model winds its faces the other way round on screen";
}

}  // namespace
}  // namespace sup
