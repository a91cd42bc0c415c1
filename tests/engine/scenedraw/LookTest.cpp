// The store's light in the scene drawer and the renderer: the key light's shadow and its
// setting, the point lights kept per frame, contact shadows under people and carts, and
// product labels painted once per product, the coarser parts of people far off and in the
// shadow map.

#include <gtest/gtest.h>

#include <algorithm>

#include "DrawFixture.h"
#include "assets/models/StoreModels.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshRenderer.h"

namespace sup::test {
namespace {

constexpr Color kFloor{0.85f, 0.83f, 0.78f, 1};

// Adds a shadow-casting key light and a brightness measure to the drawing fixture. Some tests
// compare pictures through TickAndDraw, others look at the RenderFrame from BuildFrame without
// drawing it.
class LookTest : public DrawFixture {
  protected:
    void TearDown() override {
        // The renderer is shared by the whole suite, so settings left by one test would change the
        // pictures of the next. After a skipped SetUp there is no window and nothing to reset.
        if (window_) renderer().Configure(RenderSettings{});
        DrawFixture::TearDown();
    }

    // The light is returned so that a test can go on adjusting it. The shadow volume is centred at
    // (0, 1, 2) and has to contain the casters and the floor they darken; tests with objects
    // farther off widen its half extents.
    Light& KeyLight(Vec3 direction, bool shadows) {
        GameObject& o = world_->CreateObject("key");
        o.transform().SetRotation(Quat::LookRotation(direction));
        Light& light = o.AddComponent<Light>();
        light.kind = LightKind::Directional;
        light.castShadows = shadows;
        light.shadowCenter = {0, 1, 2};
        light.shadowHalfExtents = {4, 1.5f, 4};
        return light;
    }

    // Just right of the box's foot, where its shadow falls.
    long Brightness() const {
        const int x0 = kWidth / 2 + 8, x1 = kWidth / 2 + 45;
        long sum = 0;
        for (int y = kHeight / 2 - 10; y < kHeight / 2 + 10; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                sum += p.r + p.g + p.b;
            }
        return sum;
    }
};

TEST_F(LookTest, TheKeyLightShadowsTheFloorBesideABoxUnlessShadowsAreOff) {
    // The floor's top is at y = 0 and the crate, 1.2 high and centred at 0.6, stands right on it,
    // so the shadow begins at the crate's foot.
    MakeLook("floor", "floor", {0, -0.05f, 2}, {8, 0.1f, 8}, kFloor);
    MakeLook("crate", "box", {0, 0.6f, 2}, {1, 1.2f, 1}, {0.6f, 0.6f, 0.6f, 1});
    // Light travels towards +x: the shadow falls on the right of the picture.
    KeyLight({0.7f, -0.7f, 0}, true);
    MakeCamera({0, 5, -1.5f}, {0, 0, 2});

    TickAndDraw();
    const long shadowed = Brightness();
    EXPECT_GT(renderer().Stats().shadowCasters, 0u);

    // The same scene without shadows is the reference, so the floor's colour and its ordinary
    // lighting drop out of the comparison.
    RenderSettings off;
    off.shadows = false;
    renderer().Configure(off);
    TickAndDraw();
    const long lit = Brightness();
    EXPECT_EQ(renderer().Stats().shadowCasters, 0u);
    EXPECT_LT(double(shadowed), 0.8 * double(lit)) << "the shadow darkens the floor beside the box";
}

// A model nothing can shadow (a ceiling) is lit without the map's taps: beside the box it is as
// bright as with shadows off, where a model that takes shadows is darkened.
TEST_F(LookTest, OnlyModelsThatTakeShadowsAreDarkenedByTheKeyLightsShadow) {
    // Both models use the same shape and differ in receivesShadow alone, so a difference in the
    // result can come from nothing else.
    const auto slab = [](Vec3 size) {
        ModelMeshes m;
        m.tinted = shapes::Box(size);
        return m;
    };
    ModelLibrary library;
    library.Add("takes shadows", slab, ModelTraits{.castsShadow = false});
    library.Add("nothing shadows", slab,
                ModelTraits{.castsShadow = false, .receivesShadow = false});
    const struct {
        const char* model;
        bool darkened;
    } cases[] = {{"takes shadows", true}, {"nothing shadows", false}};
    for (const auto& c : cases) {
        // A new world and drawer for each case keep the first case's floor and crate out of the
        // second picture.
        world_ = std::make_unique<World>();
        drawer_ = std::make_unique<SceneDrawer>(renderer(), library);
        MakeLook("floor", c.model, {0, -0.05f, 2}, {8, 0.1f, 8}, kFloor);
        MakeLook("crate", "box", {0, 0.6f, 2}, {1, 1.2f, 1}, {0.6f, 0.6f, 0.6f, 1});
        KeyLight({0.7f, -0.7f, 0}, true);
        MakeCamera({0, 5, -1.5f}, {0, 0, 2});
        // The renderer outlives the loop's worlds, and the case before ended with shadows switched
        // off.
        renderer().Configure(RenderSettings{});
        TickAndDraw();
        const long withShadows = Brightness();
        RenderSettings off;
        off.shadows = false;
        renderer().Configure(off);
        TickAndDraw();
        const long lit = Brightness();
        // The model that takes shadows needs a clear drop of a fifth, while the other must match
        // to the last level: a single darkened pixel would break the equality.
        if (c.darkened)
            EXPECT_LT(double(withShadows), 0.8 * double(lit)) << c.model;
        else
            EXPECT_EQ(withShadows, lit) << c.model;
    }
}

// Casters that stand still are kept drawn from one frame to the next: a shadow must still
// follow a caster that moves away, comes back, or stands again after moving.
TEST_F(LookTest, TheShadowFollowsACasterThroughStillAndMovingFrames) {
    MakeLook("floor", "floor", {0, -0.05f, 2}, {8, 0.1f, 8}, kFloor);
    GameObject& crate = MakeLook("crate", "box", {0, 0.6f, 2}, {1, 1.2f, 1}, {0.6f, 0.6f, 0.6f, 1});
    KeyLight({0.7f, -0.7f, 0}, true);
    MakeCamera({0, 5, -1.5f}, {0, 0, 2});
    // At the away position the crate's side is at x = -2.5 and its shadow ends near -1.3, well
    // left of the patch that Brightness measures, which lies right of the picture's middle.
    const Vec3 here{0, 0.6f, 2}, away{-3, 0.6f, 5};

    TickAndDraw();
    const long first = Brightness();
    // Exact equality over many frames shows that reusing the kept casters gives the same shadow as
    // drawing them afresh.
    for (int frame = 0; frame < 30; ++frame) {
        TickAndDraw();
        EXPECT_EQ(Brightness(), first) << "still frame " << frame;
    }
    crate.transform().SetPosition(away);
    TickAndDraw();
    const long moved = Brightness();
    EXPECT_GT(double(moved), 1.25 * double(first)) << "the shadow left with the crate";
    for (int frame = 0; frame < 30; ++frame) {
        TickAndDraw();
        EXPECT_EQ(Brightness(), moved) << "still away, frame " << frame;
    }
    // Returning to the same place must give the same sum as the first frame. The extra frame after
    // it checks the step from a moving caster back to a still one.
    crate.transform().SetPosition(here);
    TickAndDraw();
    EXPECT_EQ(Brightness(), first) << "the shadow came back with the crate";
    TickAndDraw();
    EXPECT_EQ(Brightness(), first);
}

TEST_F(LookTest, MultisamplingAskedForSmoothsEdgesAndTurnsOffWithItsSetting) {
    MakeLook("floor", "floor", {0, -0.05f, 2}, {8, 0.1f, 8}, kFloor);
    GameObject& crate = MakeLook("crate", "box", {0, 0.6f, 2}, {1, 1.2f, 1}, {0.1f, 0.1f, 0.6f, 1});
    // The turn makes the crate's edges run aslant across the pixel grid; an edge along the grid
    // would leave few pixels to blend.
    crate.transform().SetRotation(Quat::AngleAxis(20, Vec3::Up()));
    MakeCamera({0, 1.5f, -1}, {0, 0.6f, 2});
    const auto inBetween = [&] {
        // Pixels neither floor nor box: blends along the slanted edges.
        return Count(0, 0, kWidth, kHeight, [](Rgb p) { return p.b > 60 && p.r > 60 && p.r < 150; });
    };
    RenderSettings four;
    four.samples = 4;
    renderer().Configure(four);
    TickAndDraw();
    const int smooth = inBetween();
    // Read after drawing, so this is the sample count in use for the picture and not just the one
    // asked for.
    EXPECT_EQ(renderer().Stats().samples, 4u);
    RenderSettings one;
    one.samples = 1;
    renderer().Configure(one);
    TickAndDraw();
    EXPECT_EQ(renderer().Stats().samples, 1u);
    // The second call counts in the one-sample picture, because TickAndDraw has replaced the
    // pixels that smooth was taken from.
    EXPECT_GT(smooth, inBetween()) << "4 samples blend the edges, 1 sample does not";
}

TEST_F(LookTest, TheFramesKeepThePointLightsNearestTheCamera) {
    for (int i = 0; i < 10; ++i) {
        GameObject& o = world_->CreateObject("lamp");
        // Ten lamps stand at z = 0, 3, 6 and so on up to 27, and the camera at z = -1 looks along
        // the row. With a limit of N the nearest ones end at 3 * (N - 1), so a kept lamp must lie
        // below 3 * N.
        o.transform().SetPosition({0, 2.8f, float(i) * 3});
        o.AddComponent<Light>().range = 5;
    }
    MakeCamera({0, 1.6f, -1}, {0, 1, 5});
    // The kept lights can be read from the frame description itself, so nothing has to be drawn.
    const RenderFrame frame = drawer().BuildFrame(*world_);
    ASSERT_EQ(frame.light.points.size(), LightSetup::kMaxPointLights);
    for (const PointLight& p : frame.light.points)
        EXPECT_LT(p.position.z, 3.0f * float(LightSetup::kMaxPointLights)) << "a far lamp was kept";
}

TEST_F(LookTest, PeopleAndCartsStandInContactShadowsAndBoxesDoNot) {
    const struct {
        const char* model;
        std::size_t contacts;
    } cases[] = {{"cart", 1}, {"customer", 1}, {"box", 0}, {"floor", 0}};
    for (const auto& c : cases) {
        // The world is replaced for each case, so the count belongs to this one model; the drawer
        // stays the same throughout.
        world_ = std::make_unique<World>();
        MakeLook("thing", c.model, {0, 0.5f, 2}, {0.6f, 1, 0.9f}, Color::White());
        MakeCamera({0, 1.6f, -1}, {0, 0.5f, 2});
        EXPECT_EQ(drawer().BuildFrame(*world_).contacts.size(), c.contacts) << c.model;
    }
}

TEST_F(LookTest, AProductShowsItsLabelPaintedOnceForEverySize) {
    // This local drawer takes the place of the fixture's because it needs a product list of its
    // own. The first two numbers of an entry are the ones ProductModelName is given: (0, 0) is the
    // cola and (0, 1) the rice.
    SceneDrawer drawer(renderer(), StoreModels({{0, 0, "Cola", "can", {0.7f, 0.1f, 0.1f, 1}},
                                                {0, 1, "Rice", "bag", {0.9f, 0.9f, 0.8f, 1}}}));
    MakeLook("small", ProductModelName(0, 0), {-0.3f, 0.5f, 2}, {0.08f, 0.12f, 0.08f}, Color::White());
    MakeLook("large", ProductModelName(0, 0), {0.3f, 0.5f, 2}, {0.12f, 0.18f, 0.12f}, Color::White());
    MakeLook("rice", ProductModelName(0, 1), {0, 0.8f, 2}, {0.18f, 0.24f, 0.07f}, Color::White());
    MakeCamera({0, 0.6f, 1}, {0, 0.6f, 2});
    const RenderFrame frame = drawer.BuildFrame(*world_);
    std::vector<TextureId> labels;
    for (const MeshInstance& m : frame.meshes)
        if (m.texture.IsValid()) labels.push_back(m.texture);
    ASSERT_EQ(labels.size(), 3u) << "each product has its labelled part";
    EXPECT_TRUE(labels[0] == labels[1]) << "both cans show one label";
    EXPECT_FALSE(labels[1] == labels[2]) << "the rice has its own";
    // Three labelled parts but two labels: the label is kept by product, so another size of the
    // cola does not paint it again.
    EXPECT_EQ(drawer.models().labelCount(), 2u) << "the cola's label is painted once for both sizes";
}

TEST_F(LookTest, ProductsOfOneShapeShareABodyAndFarOnesDrawTheirDistantLook) {
    SceneDrawer drawer(renderer(), StoreModels({{0, 0, "Cola", "can", {0.7f, 0.1f, 0.1f, 1}},
                                                {0, 1, "Tonic", "can", {0.2f, 0.6f, 0.9f, 1}}}));
    // Both products have the same form and the same size, which is what lets them share a body;
    // their colours differ and must not split it.
    const Vec3 can{0.08f, 0.12f, 0.08f};
    MakeLook("cola", ProductModelName(0, 0), {-0.2f, 0.5f, 1.5f}, can, Color::White());
    MakeLook("tonic", ProductModelName(0, 1), {0.2f, 0.5f, 1.5f}, can, Color::White());
    // The camera is at z = 0.5, so this can is about 11.5 away while the two others are about 1
    // away.
    MakeLook("far cola", ProductModelName(0, 0), {0, 0.5f, 12}, can, Color::White());
    MakeCamera({0, 0.6f, 0.5f}, {0, 0.5f, 5});
    const RenderFrame frame = drawer.BuildFrame(*world_);
    std::vector<MeshId> bodies;
    for (const MeshInstance& m : frame.meshes)
        if (!m.texture.IsValid()) bodies.push_back(m.mesh);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_TRUE(bodies[0] == bodies[1]) << "two cans, one body mesh";
    EXPECT_FALSE(bodies[0] == bodies[2]) << "the far can is drawn with its distant look";
}

TEST_F(LookTest, AFigureCastsFromItsCoarsestPartsAndAFarOneIsDrawnCoarser) {
    // The half extents are widened because the second half of the test puts its figure at z = 14,
    // beyond the 4 that KeyLight sets around z = 2. Both halves use the same light so that their
    // shadow parts can be compared.
    KeyLight({0.3f, -1, 0.2f}, true).shadowHalfExtents = {20, 2, 20};
    // Builds the skeleton 1.75 high first and then adds the person's look to the same object. The
    // lambda reads world_ anew at each call, so after the world is replaced it builds in the new
    // one.
    const auto person = [&](const char* name, Vec3 at) {
        GameObject& o = world_->CreateObject(name);
        o.transform().SetPosition(at);
        HumanoidRig::Build(o, 1.75f);
        o.AddComponent<MeshRenderer>().model = PersonModelName(0);
        return &o;
    };
    person("near", {0, 0, 2});
    MakeCamera({0, 1.6f, 0}, {0, 1, 2});
    world_->Tick(1.0f / 60.0f);
    std::vector<MeshId> seen, casting;
    for (const MeshInstance& m : drawer().BuildFrame(*world_).meshes) {
        // For a close figure an instance is either seen or casting: the finer part goes to the
        // picture, and a separate coarser instance goes to the shadow map alone.
        EXPECT_FALSE(m.inView && m.castShadow) << "a close part casts from its coarser twin";
        if (m.inView) seen.push_back(m.mesh);
        if (m.castShadow) casting.push_back(m.mesh);
    }
    // The left and right limbs are one mesh: each mesh once.
    const auto distinct = [](std::vector<MeshId>& meshes) {
        // std::unique drops only equal neighbours, so the ids are sorted first. Their order has no
        // meaning beyond that.
        std::sort(meshes.begin(), meshes.end(),
                  [](MeshId a, MeshId b) { return a.Bits() < b.Bits(); });
        meshes.erase(std::unique(meshes.begin(), meshes.end()), meshes.end());
    };
    // Counted before the duplicates go, as the far figure's parts are counted by instance too,
    // with left and right limbs separate.
    const std::size_t seenParts = seen.size();
    distinct(seen);
    distinct(casting);
    ASSERT_FALSE(casting.empty());
    ASSERT_GE(seen.size(), casting.size()) << "every part drawn, the small ones cast nothing";
    for (const MeshId mesh : casting)
        EXPECT_EQ(std::count(seen.begin(), seen.end(), mesh), 0) << "the shadow's part is coarser";

    // Only the world is replaced. The drawer keeps its models, so the mesh ids gathered from the
    // close figure can still be compared with those of the far one.
    world_ = std::make_unique<World>();
    KeyLight({0.3f, -1, 0.2f}, true).shadowHalfExtents = {20, 2, 20};
    person("far", {0, 0, 14});
    MakeCamera({0, 1.6f, 0}, {0, 1, 14});
    world_->Tick(1.0f / 60.0f);
    std::size_t far = 0, farCasting = 0;
    for (const MeshInstance& m : drawer().BuildFrame(*world_).meshes) {
        if (m.castShadow) {
            ++farCasting;
            EXPECT_FALSE(m.inView) << "a far part casts from its coarser twin too";
            // casting holds each mesh once by now, so a count of 1 means the same shadow mesh
            // serves at both distances.
            EXPECT_EQ(std::count(casting.begin(), casting.end(), m.mesh), 1)
                << "the close figure's shadow parts are the far one's";
            continue;
        }
        if (!m.inView) continue;
        ++far;
        // Together these two checks ask for three levels of detail: the close mesh, a coarser one
        // at a distance, and another one in the shadow map.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), m.mesh), 0) << "drawn coarser";
        EXPECT_EQ(std::count(casting.begin(), casting.end(), m.mesh), 0)
            << "and finer than its shadow";
    }
    // Distance may make the parts coarser but must not drop one.
    EXPECT_EQ(far, seenParts) << "every part still drawn";
    EXPECT_GT(farCasting, 0u);
}

TEST_F(LookTest, IdenticalPartsShareOneMeshWhileAnyModelDrawsIt) {
    ModelCache& models = drawer().models();
    const std::string slim = PersonModelName(0), alike = PersonModelName(5);  // of one build
    // Fetches a bone's body mesh for a figure 1.75 high. Asking for it also counts as using it in
    // the current frame, which is what keeps the torso alive in the loop below.
    const auto part = [&](const std::string& name, HumanoidBone bone) {
        return models.Bone(name, bone, 1.75f).body;
    };
    const MeshId back = part(slim, HumanoidBone::Spine);
    ASSERT_TRUE(back.IsValid());
    EXPECT_TRUE(part(alike, HumanoidBone::Spine) == back) << "one torso for both, each its shirt";
    EXPECT_TRUE(part(slim, HumanoidBone::LeftUpperArm) == part(slim, HumanoidBone::RightUpperArm));
    EXPECT_FALSE(part(slim, HumanoidBone::Head) == part(alike, HumanoidBone::Head))
        << "their skin and hair differ";
    // Both counts are taken once the lookups above have made their meshes, and the checks below
    // work out from them how many must be released.
    const std::size_t made = models.meshCount();
    const std::size_t handles = renderer().LiveHandleCount();

    // Only the first person drawn on: the other's parts are let go, the shared ones stay.
    for (std::uint64_t i = 0; i <= ModelCache::kIdleFrames; ++i) {
        part(slim, HumanoidBone::Spine);
        models.EndFrame();
    }
    EXPECT_TRUE(part(slim, HumanoidBone::Spine) == back);
    EXPECT_EQ(models.meshCount(), 1u) << "of " << made << ", the torso the first still draws";
    // Each mesh holds one renderer handle, so letting go of all but the torso frees made - 1 of
    // them.
    EXPECT_EQ(renderer().LiveHandleCount(), handles - (made - 1));
    // The torso was asked for again just above, so its idle time starts there. This loop ends one
    // frame more than the one before and asks for nothing.
    for (std::uint64_t i = 0; i <= ModelCache::kIdleFrames + 1; ++i) models.EndFrame();
    EXPECT_EQ(models.meshCount(), 0u);
    EXPECT_EQ(renderer().LiveHandleCount(), handles - made);
}

// The goods standing behind a shelf's back panel, as the eye sees it, are not drawn; those in
// front of it, beside it, or too large to count as goods are.
TEST_F(LookTest, GoodsBehindAShelfsBackAreLeftOutOfTheView) {
    // Its back panel (at its -z side) towards the eye.
    GameObject& shelf = MakeLook("shelf", "shelf", {0, 0.9f, 6}, {2.4f, 1.8f, 0.6f}, kFloor);
    const Vec3 unit{0.1f, 0.2f, 0.1f};
    MakeLook("on it", "product:box", {0.2f, 0.9f, 6.05f}, unit, Color::White());
    // The line from the eye at (0, 1.2, 0) to this unit crosses z = 5.7 at about x 0.14 and y
    // 0.99, inside the panel.
    MakeLook("behind", "product:box", {0.2f, 0.9f, 8}, unit, Color::White());
    MakeLook("in front", "product:box", {0.2f, 0.9f, 4}, unit, Color::White());
    // The line to this one crosses the panel's plane at about x = 2.1, past the panel's edge at
    // 1.2.
    MakeLook("beside", "product:box", {3, 0.9f, 8}, unit, Color::White());
    // It stands behind the panel as well, but at 1.2 a side it is too large to be treated as goods
    // and stays in view.
    MakeLook("large", "box", {0, 0.9f, 8}, {1.2f, 1.2f, 1.2f}, Color::White());
    MakeCamera({0, 1.2f, 0}, {0, 1, 6});
    const auto seen = [&] {
        std::vector<bool> inView;
        // One instance a model, in the order their objects were made.
        for (const MeshInstance& m : drawer().BuildFrame(*world_).meshes)
            inView.push_back(m.inView);
        return inView;
    };
    EXPECT_EQ(seen(), (std::vector<bool>{true, false, false, true, true, true}))
        << "the shelf; on it and behind it, hidden by its back; in front; beside; too large";
    // The half turn moves the back panel to the far side, near z = 6.3. The unit on the shelf is
    // now in front of it, while the one at z = 8 is still behind it.
    shelf.transform().SetRotation(Quat::AngleAxis(180, Vec3::Up()));  // its front to the eye
    EXPECT_EQ(seen(), (std::vector<bool>{true, true, false, true, true, true}))
        << "the goods on it show; behind its back still not";
}

// A far unit is drawn with only its faces turned to the eye: each such set is made once, and
// let go with the look it was cut from.
TEST_F(LookTest, AFarUnitsFacesTurnedToTheEyeAreMadeOnceAndLetGoWithIt) {
    ModelCache& models = drawer().models();
    // Counted before the first mesh is made, so the end of the test can check that nothing is left
    // over.
    const std::size_t handles = renderer().LiveHandleCount();
    const MeshId body = models.Model("product:box", {0.1f, 0.2f, 0.08f}, 10).body;
    ASSERT_TRUE(body.IsValid());
    // From here the eye lies beyond the box's +x, +y and +z faces, so three of the six faces are
    // kept.
    const MeshId right = models.FacingEye(body, {3, 2, 5});
    EXPECT_FALSE(right == body) << "only the faces towards the eye";
    // The eye has moved but is still beyond the same three faces, so the set made before must be
    // found again.
    EXPECT_TRUE(models.FacingEye(body, {3, 2.5f, 4}) == right) << "the same faces: the same mesh";
    // Crossing to negative x swaps the +x face for the -x one, which is another set and needs its
    // own mesh.
    const MeshId left = models.FacingEye(body, {-3, 2, 5});
    EXPECT_FALSE(left == right);
    // The three handles are the body and the two cut sets; the repeated request added none.
    EXPECT_EQ(renderer().LiveHandleCount(), handles + 3);
    // An eye inside the box is in front of no face, which would leave an empty set; the whole body
    // is given back instead.
    EXPECT_TRUE(models.FacingEye(body, {0, 0, 0}) == body) << "from inside: the whole body";
    // Nothing is asked for during these frames, so the body passes the idle limit, and the two
    // meshes cut from it have to go along for the handle count to return to its start.
    for (std::uint64_t i = 0; i <= ModelCache::kIdleFrames + 1; ++i) models.EndFrame();
    EXPECT_EQ(models.meshCount(), 0u);
    EXPECT_EQ(renderer().LiveHandleCount(), handles);
}

}  // namespace
}  // namespace sup::test
