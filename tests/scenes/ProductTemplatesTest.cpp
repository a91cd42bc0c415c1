// The product templates from the shipped catalogue: one per product, each copy a draggable
// product with its ids, collider, sounds, scanner colours and the counter's drag bounds; and a
// customer's picks are copies of them with ids no other copy carries.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "checkout/DragDrop.h"
#include "common/StaticVariables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Collider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Rigidbody.h"
#include "scenes/boot/SceneDefaults.h"
#include "scenes/products/ProductTemplates.h"
#include "support/ShippedData.h"
#include "support/Steps.h"

namespace sup {
namespace {

struct ProductTemplates : ::testing::Test {
    std::unique_ptr<PhysicsWorld> physicsWorld = CreateBulletPhysicsWorld();
    World world;
    const Catalogue& catalogue = test::ShippedContent().catalogue;
    const DragBoundsLayout& bounds = test::ShippedLayout().counter.dragBounds;

    ProductTemplates() {
        auto services = std::make_shared<Services>();
        services->physics = physicsWorld.get();
        world.SetServices(services);
        physics::InstallPhysicsSystem(world);
        RegisterProductTemplates(world, catalogue, bounds);
    }
};

TEST_F(ProductTemplates, EveryCatalogueProductHasADraggableTemplateWithItsIds) {
    std::set<std::string> ids;
    int count = 0;
    for (std::size_t s = 0; s < catalogue.shelves.size(); ++s) {
        for (std::size_t i = 0; i < catalogue.shelves[s].products.size(); ++i) {
            const int shelf = static_cast<int>(s), item = static_cast<int>(i);
            const std::string name = ProductTemplateName(shelf, item);
            GameObject* copy = world.Instantiate(name, {0, 1, 0});
            ASSERT_NE(copy, nullptr) << name;
            SCOPED_TRACE(name);
            EXPECT_TRUE(copy->CompareTag(StaticVariables::Drag));
            EXPECT_EQ(copy->layer(), DragDrop::kDragLayer);
            const DragDrop* drag = copy->GetComponent<DragDrop>();
            ASSERT_NE(drag, nullptr);
            EXPECT_EQ(drag->shelf_Id, shelf);
            EXPECT_EQ(drag->item_Id, item);
            EXPECT_TRUE(ids.insert(drag->productId).second) << "ids differ between products";
            EXPECT_EQ(drag->scanMachineMaterials.size(), 2u) << "red, then green";
            EXPECT_TRUE(drag->outline && !drag->outline->enabled());
            EXPECT_TRUE(drag->scanAudioSource);
            EXPECT_FALSE(drag->scanSoundClip.empty() || drag->wrongClip.empty() ||
                         drag->itemPlacedAtBlueBasketClip.empty() ||
                         drag->itemDropingInCart.empty());
            EXPECT_FLOAT_EQ(drag->xMin, bounds.xMin);
            EXPECT_FLOAT_EQ(drag->newXMin, bounds.newXMin);
            EXPECT_FLOAT_EQ(drag->zMax, bounds.zMax);
            EXPECT_EQ(copy->GetComponent<Rigidbody>(), nullptr)
                << "copies dropped onto the counter together get their bodies one by one";
            EXPECT_NE(copy->GetComponent<Collider>(), nullptr);
            const MeshRenderer* look = copy->GetComponent<MeshRenderer>();
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->color, catalogue.shelves[s].products[i].icon.color);
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

// A copy's id is the template's with the game-wide counter appended, so the template id ends
// in a separator: 1 + "12" and 11 + "2" must not read the same.
TEST_F(ProductTemplates, TemplateIdsEndInASeparatorSoCountersCannotRunIntoItemIds) {
    const std::string one = ProductTemplateId(0, 1) + "12";
    const std::string eleven = ProductTemplateId(0, 11) + "2";
    EXPECT_NE(one, eleven);
}

// A touch ray finds a product on the layer it lies on now, not the one its body was made on.
TEST_F(ProductTemplates, ARayFindsAProductOnTheLayerItWasMovedTo) {
    GameObject* copy = world.Instantiate(ProductTemplateName(0, 0), {0, 1, 0});
    ASSERT_NE(copy, nullptr);
    copy->SetLayer(8);
    const Ray down{{0, 3, 0}, {0, -1, 0}};
    const std::uint32_t dragMask = physics_layers::Bit(DragDrop::kDragLayer);
    EXPECT_FALSE(physics::Raycast(world, down, 10, dragMask)) << "on the cart layer";
    copy->SetLayer(DragDrop::kDragLayer);
    const auto hit = physics::Raycast(world, down, 10, dragMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, copy);
}

}  // namespace
}  // namespace sup
