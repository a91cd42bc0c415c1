// The built store holds every object the game looks up, by tag and by name, in the state the
// game starts from.

#include <gtest/gtest.h>

#include <string>

#include "common/StaticVariables.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Physics.h"
#include "common/Shelf.h"
#include "scenes/store/StoreFixture.h"

namespace sup {
namespace {

using StoreObjectsTest = test::StoreFixture;

// Checks the built store against the layout, the content and the lookups the game makes. The
// handles kept in StoreObjects are the reference: tests compare them with what the world finds by
// tag, by name or by ray, and compare their counts and poses with the data the store was built
// from. Shelves share one index across StoreObjects, the layout and the catalogue, so a test can
// walk all three with the same i. Only the starting-state test steps the world itself, because
// physics bodies do not exist before a step.
TEST_F(StoreObjectsTest, HasEveryTaggedObjectTheGameLooksFor) {
    const struct {
        std::string_view tag;
        std::size_t count;
    } cases[] = {
        {StaticVariables::door, 1},
        {StaticVariables::tagCounterParticle, 1},
        {StaticVariables::ScanMachine, 1},
        {StaticVariables::Basket, 1},
        {StaticVariables::CounterPlace, 1},
        {StaticVariables::ShelfGround, static_cast<std::size_t>(GameContent::kShelfCount)},
        {StaticVariables::laptop, 1},
        {StaticVariables::laptopArea, 1},
        {StaticVariables::washerMan, 1},
        {StaticVariables::SuperMarketDoor, 1},
    };
    // The counts are exact, so a duplicate tag fails just as a missing one does.
    for (const auto& c : cases) {
        const auto found = world.FindGameObjectsWithTag(c.tag);
        EXPECT_EQ(found.size(), c.count) << c.tag;
        // A tagged object is found by the player's rays and triggers only with a collider.
        for (GameObject* o : found) EXPECT_NE(o->GetComponent<Collider>(), nullptr) << c.tag;
    }
}

TEST_F(StoreObjectsTest, NamesObjectsAfterTheirArrays) {
    const struct {
        const char* name;
        GameObject* expected;
    } cases[] = {
        {"queuePositions[0]", store.queuePositions.front().get()},
        {"queuePositions[7]", store.queuePositions.at(7).get()},
        {"shelfStandingPoints[3][1]", store.shelves.at(3).standingPoints.at(1).get()},
        {"shelfAppearancePoints[12][2]", store.shelves.at(12).appearancePoints.at(2).get()},
        {"shelfModels[4][1]", store.shelves.at(4).models.at(1).get()},
        {"shelfProductRenders[4][1]", store.shelves.at(4).productRenders.at(1).get()},
        {"stockingSlots[1][11][9]", store.shelves.at(1).stockingSlots.at(11).at(9).get()},
        {"cartModels[2][4]", store.cartRow.cartModels.at(2).at(4).get()},
        {"cartPoints[4]", store.cartRow.cartPoints.at(4).get()},
        {"curvePositions[3][3]", store.counter.curvePositions.at(3).at(3).get()},
        {"itemsInsideShoppingBagPositions[0]",
         store.counter.itemsInsideShoppingBagPositions.front().get()},
        {"customerSpawnPositions[4]", store.customerSpawnPositions.at(4).get()},
        {"avoidancePoints[2]", store.avoidancePoints.at(2).get()},
        {"waitingPoints[5]", store.waitingPoints.at(5).get()},
        {"pointBeforeQueueTopPoint", store.pointBeforeQueueTopPoint.get()},
        {"customerGoBackPosition", store.customerGoBackPosition.get()},
        {"playerStartPosition", store.playerStartPosition.get()},
        {"playerPositionForScanning", store.playerPositionForScanning.get()},
        {"playerPositionAtExitFromScanningView", store.playerPositionAtExitFromScanningView.get()},
        {"playerCameraPoint", store.cameras.playerCameraPoint.get()},
        {"cutSceneCamera", &store.cameras.cutscene->gameObject()},
        {"counterParticles", &store.counter.counterParticles->gameObject()},
        {"washerManHandPoints[1]", store.washerManHandPoints.at(1).get()},
    };
    for (const auto& c : cases) {
        // Comes before the lookup, since a null handle could otherwise equal a lookup that found
        // nothing and pass.
        ASSERT_NE(c.expected, nullptr) << c.name;
        // The search has to include inactive objects, because shelf models and carts start hidden.
        EXPECT_EQ(world.FindIncludingInactive(c.name), c.expected) << c.name;
    }
}

TEST_F(StoreObjectsTest, ShelfZonesCarryTheirShelfId) {
    ASSERT_EQ(store.shelves.size(), static_cast<std::size_t>(GameContent::kShelfCount));
    for (std::size_t i = 0; i < store.shelves.size(); ++i) {
        // The zone object itself carries the id, so code that hits the zone with a ray can read
        // the shelf number from it; the null check guards the read below.
        const auto* marker = store.shelves[i].ground->GetComponent<store::Shelf>();
        ASSERT_NE(marker, nullptr) << i;
        EXPECT_EQ(marker->shelfId, static_cast<int>(i));
    }
}

// The ground check casts 0.3 m down from just above the player's feet; on a standing point it
// must meet that shelf's zone before the floor.
TEST_F(StoreObjectsTest, GroundRayFromAStandingPointMeetsItsShelfZone) {
    const float feet = 0.02f;  // a resting capsule keeps its skin above the floor
    for (std::size_t i = 0; i < store.shelves.size(); ++i) {
        for (const Ref<GameObject>& point : store.shelves[i].standingPoints) {
            // The ray starts 0.021 above the point and is 0.3 long, so it ends 0.279 below the
            // point, deep enough to cross both the zone and the floor. Starting lower than the top
            // of the zone would change what it meets first.
            const Vec3 from = point->transform().position() + Vec3{0, feet + 0.001f, 0};
            const auto hit = physics::Raycast(world, {from, {0, -1, 0}}, 0.3f);
            ASSERT_TRUE(hit) << point->name();
            // Compares the object rather than its tag, so a neighbouring shelf's zone reaching
            // under this point fails too.
            EXPECT_EQ(hit->object, store.shelves[i].ground.get()) << point->name();
        }
    }
    // Plain floor has no shelf zone under it.
    const Vec3 open = store.playerStartPosition->transform().position() + Vec3{0, 0.021f, 0};
    // Uses the same height and length as the rays above, so only the place differs.
    const auto hit = physics::Raycast(world, {open, {0, -1, 0}}, 0.3f);
    // Something must be hit, both to read its tag below and to tell plain floor from a hole.
    ASSERT_TRUE(hit);
    EXPECT_FALSE(hit->object->CompareTag(StaticVariables::ShelfGround));
}

TEST_F(StoreObjectsTest, StartsWithBoughtThingsHiddenAndTheCheckoutIdle) {
    Run(0.1f);  // bodies are made at the first physics step
    for (const ShelfObjects& shelf : store.shelves) {
        // Models are checked by their own flag, but renders through the hierarchy, so a render may
        // be switched on itself as long as a parent hides it.
        for (const auto& model : shelf.models) EXPECT_FALSE(model->activeSelf()) << model->name();
        for (const auto& render : shelf.productRenders)
            EXPECT_FALSE(render->activeInHierarchy()) << render->name();
    }
    for (const auto& type : store.cartRow.cartModels)
        for (const auto& cart : type) EXPECT_FALSE(cart->activeSelf()) << cart->name();
    EXPECT_FALSE(store.counter.counterPlaceBoundry->activeSelf());
    EXPECT_FALSE(store.counter.basketCollider->enabled());
    // The flag alone would not show that physics left the collider out; after the steps above, an
    // enabled collider would have its body.
    EXPECT_FALSE(store.counter.basketCollider->HasBody());
    EXPECT_FALSE(store.laptopOutline->enabled());
    EXPECT_TRUE(store.counter.counterParticles->isPlaying());
}

TEST_F(StoreObjectsTest, ProductRendersShowEveryProductOfTheShelf) {
    for (std::size_t i = 0; i < store.shelves.size(); ++i) {
        // The catalogue is indexed by position, which holds because shelf ids run in order from 0.
        const std::size_t products = test::ShippedContent().catalogue.shelves[i].products.size();
        for (const auto& render : store.shelves[i].productRenders)
            EXPECT_EQ(render->children().size(), products) << render->name();
        EXPECT_EQ(store.shelves[i].stockingSpawnPoints.size(), products);
        // Asserted, unlike the spawn points, because front() on an empty list below would be
        // undefined. Only the first line's unit count is compared.
        ASSERT_EQ(store.shelves[i].stockingSlots.size(), products);
        EXPECT_EQ(store.shelves[i].stockingSlots.front().size(),
                  static_cast<std::size_t>(layout.shelves[i].stocking.unitsPerLine));
    }
}

TEST_F(StoreObjectsTest, VirtualCamerasStartInactiveAndAimAtTheirTargets) {
    const struct {
        const char* name;
        Ref<VirtualCamera> camera;
        LayoutCamera stand;
    } cases[] = {
        {"counter", store.cameras.counter, layout.cameras.counter},
        {"laptopScreen", store.cameras.laptopScreen, layout.cameras.laptopScreen},
        {"missingItems", store.cameras.missingItems, layout.cameras.missingItems},
        {"cutscene", store.cameras.cutscene, layout.cameras.cutscene},
        {"customerZoom", store.cameras.customerZoom, layout.cameras.customerZoom},
    };
    for (const auto& c : cases) {
        // A missing camera ends the test here instead of being dereferenced below.
        ASSERT_TRUE(c.camera) << c.name;
        // All stands start at the same priority of 0, so none of these five is preferred until the
        // game raises one.
        EXPECT_EQ(c.camera->priority(), 0) << c.name;
        EXPECT_FLOAT_EQ(c.camera->fieldOfView, c.stand.fieldOfView) << c.name;
        const CameraPose pose = c.camera->Pose();
        // The wanted direction runs from the stand to its target, scaled to length 1 so that the
        // dot product below is the cosine of the angle between them.
        const Vec3 wanted = (c.stand.lookAt - c.stand.position).Normalized();
        // A cosine above 0.999 allows an error of about 2.5 degrees; roll around the view axis is
        // not noticed.
        EXPECT_GT(Dot(pose.rotation * Vec3::Forward(), wanted), 0.999f) << c.name;
    }
}

TEST_F(StoreObjectsTest, PointsKeepTheirPlaceAsLocalValues) {
    // The game puts the player at a point's local position and rotation.
    const Transform& start = store.playerStartPosition->transform();
    // Local and world position both equal the layout's value, which holds only while the parents
    // add no offset. Moving a parent would send the player to the wrong place, since the game
    // copies the local value.
    EXPECT_EQ(start.localPosition(), layout.player.start.position);
    EXPECT_EQ(start.position(), layout.player.start.position);
    const Transform& scan = store.playerPositionForScanning->transform();
    // Turning the forward axis by the local rotation gives a unit vector, so a z close to -1 also
    // forces x and y close to 0.
    const Vec3 facing = scan.localRotation() * Vec3::Forward();
    EXPECT_NEAR(facing.z, -1.0f, 1e-4f) << "the scanning player faces the counter";
}

}  // namespace
}  // namespace sup
