// The 3D side of the scene drawer: models in their colours where the camera sees them, layers
// against the camera's mask, outlines, rigged people, blend shapes and the mesh cache.

#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/OutlineHighlight.h"
#include "platform/scene/ParticleSystem.h"
#include "support/Steps.h"

namespace sup::test {
namespace {

// Each test places objects in the fixture's world, makes its camera, and then either draws and
// counts pixels of one colour class or inspects the RenderFrame that BuildFrame returns. Counting
// against generous thresholds keeps the checks independent of exact shading. The four colour
// predicates are disjoint: no pixel can satisfy two of them, so a count for one kind of thing is
// never inflated by another. Tests about placement, blend weights and particles need no picture
// and stop at the frame.
constexpr Color kRedProduct{0.9f, 0.1f, 0.1f, 1};
constexpr Color kBlueShelf{0.1f, 0.2f, 0.8f, 1};
constexpr Color kFloor{0.85f, 0.83f, 0.78f, 1};

// kRedProduct is about (230, 26, 26) in bytes, so a face may lose about half its brightness to
// shading and still count.
bool Reddish(Rgb p) {
    return p.r > 110 && p.g < 60 && p.b < 60;
}
// Blue has to lead green by more than 30, which keeps grey and cyan pixels out.
bool Bluish(Rgb p) {
    return p.b > 90 && p.r < 60 && p.b > p.g + 30;
}
bool Greenish(Rgb p) {
    return p.g > 150 && p.r < 80 && p.b < 80;
}
// Red and blue must lie within 60 of each other: kFloor is about (217, 212, 199), a gap of 18,
// while the saturated colours fail.
bool FloorLike(Rgb p) {
    return p.r > 120 && p.g > 115 && p.b > 100 && std::abs(p.r - p.b) < 60;
}

class SceneDrawTest : public DrawFixture {
  protected:
    // A little aisle: floor, a blue shelf with red goods on it, seen from the front.
    void BuildAisle() {
        // The slab is 0.1 thick and centred at -0.05, so its top lies at y = 0; the shelf, 1.8
        // high and centred at 0.9, stands on it.
        MakeLook("floor", "floor", {0, -0.05f, 0}, {8, 0.1f, 8}, kFloor);
        GameObject& shelf =
            MakeLook("shelf", "shelf", {0, 0.9f, 2}, {2.4f, 1.8f, 0.6f}, kBlueShelf);
        // Half a turn about the vertical brings round to the camera the side that faced away from
        // it.
        shelf.transform().SetRotation(Quat::AngleAxis(180, Vec3::Up()));
        // The boxes stand at x = -0.75, -0.25, 0.25 and 0.75. Each is 0.4 wide, which leaves gaps
        // of 0.1 and keeps the row inside the shelf's 2.4.
        for (int i = 0; i < 4; ++i)
            MakeLook("goods", "product:box", {-0.75f + i * 0.5f, 0.62f, 1.95f}, {0.4f, 0.4f, 0.3f},
                     kRedProduct);
        MakeCamera({0, 1.3f, -1.2f}, {0, 0.7f, 2});
    }
};

TEST_F(SceneDrawTest, AisleShowsFloorBelowAndShelfWithRedGoodsInTheMiddle) {
    BuildAisle();
    TickAndDraw();
    EXPECT_GT(DistinctColours(), 4) << "the picture should not be blank or one colour";
    // The bottom quarter holds a quarter of all pixels, so a sixteenth of the picture means that
    // at least a quarter of that strip is floor.
    EXPECT_GT(Count(0, kHeight * 3 / 4, kWidth, kHeight, FloorLike), kWidth * kHeight / 16)
        << "the floor fills the bottom of the view";
    EXPECT_GT(Count(kWidth / 4, kHeight / 4, kWidth * 3 / 4, kHeight * 3 / 4, Reddish), 400)
        << "the goods show in their product colour in the middle";
    EXPECT_GT(Count(0, 0, kWidth, kHeight, Bluish), 400) << "the shelf shows in its colour";
    // The goods end at y = 0.82, well under the camera's height of 1.3, so red in the top eighth
    // would mean a misplaced picture.
    EXPECT_EQ(Count(0, 0, kWidth, kHeight / 8, Reddish), 0) << "no goods above the shelf";
}

// One layer and camera mask, with whether the box should appear; bit n of the mask stands for
// layer n.
struct LayerCase {
    const char* name;
    int layer;
    std::uint32_t mask;
    bool drawn;
};

class LayerMaskTest : public DrawFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMaskTest, DrawsOnlyLayersInTheCameraMask) {
    const LayerCase& c = GetParam();
    MakeLook("box", "box", {0, 0, 2}, {1, 1, 1}, kRedProduct, c.layer);
    MakeCamera({0, 0, -1}, {0, 0, 2}, c.mask);
    TickAndDraw();
    const int red = Count(0, 0, kWidth, kHeight, Reddish);
    if (c.drawn)
        EXPECT_GT(red, 1000);
    else
        EXPECT_EQ(red, 0);
    // The instance count shows that a masked box is dropped before it reaches the renderer, which
    // the missing red pixels alone would not prove.
    EXPECT_EQ(renderer().Stats().meshInstances, c.drawn ? 1u : 0u);
}

// The mask 1u << 8 has bit 0 clear, so it drops a box on layer 0. The names become test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Layers, LayerMaskTest,
                         ::testing::Values(LayerCase{"DefaultLayerAllLayers", 0, 0xFFFFFFFFu, true},
                                           LayerCase{"LayerInMask", 5, 1u << 5, true},
                                           LayerCase{"LayerOutsideMask", 5, ~(1u << 5), false},
                                           LayerCase{"CutsceneMaskHidesGeneralLayer", 0, 1u << 8,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneDrawTest, OutlineColourSurroundsAHighlightedBox) {
    GameObject& box = MakeLook("laptop", "box", {0, 0, 2}, {0.8f, 0.8f, 0.8f}, kRedProduct);
    MakeCamera({0, 0, -1}, {0, 0, 2});
    TickAndDraw();
    // With no green in the plain picture, every green pixel counted later comes from the outline.
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, Greenish), 0) << "no outline before the highlight";
    const int redBefore = Count(0, 0, kWidth, kHeight, Reddish);

    OutlineHighlight& outline = box.AddComponent<OutlineHighlight>();
    outline.color = Color::Green();
    outline.width = 5;
    TickAndDraw();
    const int green = Count(0, 0, kWidth, kHeight, Greenish);
    EXPECT_GT(green, 200) << "a green band around the box";
    EXPECT_TRUE(Reddish(At(kWidth / 2, kHeight / 2))) << "the box itself keeps its colour";
    // The band may cover a little of the box's rim, but at least eight tenths of the red must
    // survive.
    EXPECT_GE(Count(0, 0, kWidth, kHeight, Reddish), redBefore * 8 / 10);

    // The component stays attached, so the drawer has to heed its enabled state and not just its
    // presence.
    outline.SetEnabled(false);
    TickAndDraw();
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, Greenish), 0) << "a disabled highlight is gone";
}

TEST_F(SceneDrawTest, HiddenOrDisabledRenderersAreNotDrawn) {
    GameObject& a = MakeLook("a", "box", {-0.6f, 0, 2}, {0.5f, 0.5f, 0.5f}, kRedProduct);
    GameObject& b = MakeLook("b", "box", {0.6f, 0, 2}, {0.5f, 0.5f, 0.5f}, kRedProduct);
    MakeCamera({0, 0, -1}, {0, 0, 2});
    // One box is switched off as a whole object, the other only through its renderer; a red count
    // of zero covers both ways at once.
    a.SetActive(false);
    b.GetComponent<MeshRenderer>()->SetEnabled(false);
    TickAndDraw();
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, Reddish), 0);
}

TEST_F(SceneDrawTest, MeshCacheStaysTheSameSizeFrameAfterFrame) {
    BuildAisle();
    MakeLook("cart", "cart", {1.5f, 0.5f, 1}, {0.6f, 1, 0.9f}, {0.9f, 0.2f, 0.2f, 1});
    GameObject& person = world_->CreateObject("customer");
    person.transform().SetPosition({-1.5f, 0, 1});
    HumanoidRig::Build(person, 1.75f);
    person.AddComponent<MeshRenderer>().model = "customer";
    // The first draw fills the caches, so the counts are taken after it and have to hold from then
    // on.
    TickAndDraw();
    const std::size_t handles = renderer().LiveHandleCount();
    const std::size_t models = drawer().models().modelCount();
    for (int i = 0; i < 4; ++i) {
        // The person moves between frames, so a cache that made new meshes for a new position
        // would grow here.
        person.transform().Translate({0.05f, 0, 0});
        TickAndDraw();
        EXPECT_EQ(renderer().LiveHandleCount(), handles) << "frame " << i;
        EXPECT_EQ(drawer().models().modelCount(), models) << "frame " << i;
    }
}

TEST_F(SceneDrawTest, RiggedPersonIsDrawnBoneByBoneAndFollowsItsBones) {
    GameObject& person = world_->CreateObject("customer");
    person.transform().SetPosition({0, -0.9f, 2.5f});
    HumanoidRig& rig = HumanoidRig::Build(person, 1.75f);
    MeshRenderer& look = person.AddComponent<MeshRenderer>();
    look.model = "customer";
    look.color = {0.1f, 0.7f, 0.2f, 1};
    MakeCamera({0, 0, -1}, {0, 0, 2.5f});
    world_->Tick(1.0f / 60.0f);
    RenderFrame frame = drawer().BuildFrame(*world_);
    EXPECT_GE(frame.meshes.size(), kHumanoidBoneCount) << "a part per bone at least";

    // Raising the right arm sideways moves its hand's part with it.
    GameObject* hand = rig.bone(HumanoidBone::RightHand);
    ASSERT_NE(hand, nullptr);
    const Vec3 before = hand->transform().position();
    // Only the upper arm is turned; the hand is carried along because it hangs below that bone.
    rig.bone(HumanoidBone::RightUpperArm)
        ->transform()
        .SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward()));
    const Vec3 after = hand->transform().position();
    // Without a real move the search below would prove nothing, since a part left at the old place
    // would match too.
    ASSERT_GT(Distance(before, after), 0.2f);
    // The world is not ticked again, so the frame has to be built from the bones as they stand
    // now.
    frame = drawer().BuildFrame(*world_);
    bool found = false;
    for (const MeshInstance& m : frame.meshes) {
        // Transforming the zero point gives the part's own origin in the world, which should
        // coincide with the bone's position.
        const Vec3 origin = m.model.TransformPoint({});
        if (Distance(origin, after) < 1e-3f) found = true;
    }
    EXPECT_TRUE(found) << "a part is placed where the moved hand is";
}

TEST_F(SceneDrawTest, BlendShapeWeightGoesFromPercentToFraction) {
    GameObject& bag = MakeLook("bag", "bag", {0, 0, 2}, {0.4f, 0.4f, 0.25f}, Color::White());
    MakeCamera({0, 0, -1}, {0, 0, 2});
    // The weight is divided by 100 and capped at 1: 50 gives 0.5, and 250 gives 1 rather than 2.5.
    for (auto [weight, expected] :
         {std::pair{0.0f, 0.0f}, {50.0f, 0.5f}, {100.0f, 1.0f}, {250.0f, 1.0f}}) {
        bag.GetComponent<MeshRenderer>()->blendShapeWeight = weight;
        const RenderFrame frame = drawer().BuildFrame(*world_);
        ASSERT_EQ(frame.meshes.size(), 1u);
        EXPECT_FLOAT_EQ(frame.meshes[0].blendWeight, expected) << weight;
    }
}

TEST_F(SceneDrawTest, ClosingTheBagChangesItsPicture) {
    GameObject& bag =
        MakeLook("bag", "bag", {0, 0, 1.2f}, {0.6f, 0.6f, 0.4f}, {0.8f, 0.6f, 0.3f, 1});
    // The camera looks down at 45 degrees, 1.2 up and 1.2 back from the bag's centre, so the top
    // of the bag is in view.
    MakeCamera({0, 1.2f, 0}, {0, 0, 1.2f});
    TickAndDraw();
    // This has to be a copy, because the next draw replaces the contents of pixels_.
    const std::vector<std::uint8_t> open = pixels_;
    bag.GetComponent<MeshRenderer>()->blendShapeWeight = 100;
    TickAndDraw();
    int changed = 0;
    // Steps of four compare only the first byte of each pixel, so a pixel counts once at most.
    for (std::size_t i = 0; i < open.size(); i += 4) changed += open[i] != pixels_[i] ? 1 : 0;
    EXPECT_GT(changed, 200) << "the closed bag looks different from the open one";
}

TEST_F(SceneDrawTest, UnknownModelIsWarnedOnceAndDrawnAsABox) {
    ScopedLogCapture logs;
    MakeLook("thing", "spaceship", {0, 0, 2}, {1, 1, 1}, kRedProduct);
    MakeCamera({0, 0, -1}, {0, 0, 2});
    TickAndDraw();
    // The second draw meets the same unknown name again and would add a second warning if the
    // first were not remembered.
    TickAndDraw();
    EXPECT_GT(Count(0, 0, kWidth, kHeight, Reddish), 1000);
    int warnings = 0;
    for (const LogLine& line : logs.sink().Lines())
        warnings += line.text.find("spaceship") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(SceneDrawTest, ParticlesOfAPlayingSystemAreDrawnAndFade) {
    GameObject& o = world_->CreateObject("sparkles");
    o.transform().SetPosition({0, 0, 2});
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.Play();
    MakeCamera({0, 0, -1}, {0, 0, 2});
    StepFrames(*world_, 20);
    const RenderFrame frame = drawer().BuildFrame(*world_);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(frame.particles.empty());
    for (const Particle& particle : frame.particles) {
        EXPECT_GT(particle.color.a, 0.0f);
        // Fading may only lower a particle's alpha, so the system's own alpha is the upper bound.
        EXPECT_LE(particle.color.a, p.color.a);
    }
}

}  // namespace
}  // namespace sup::test
