#include "scenes/products/ProductTemplates.h"

#include <string>

#include "checkout/DragDrop.h"
#include "common/StaticVariables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/World.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Collider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/OutlineHighlight.h"
#include "assets/models/ProductModels.h"
#include "scenes/boot/SceneDefaults.h"

namespace sup {

namespace {
constexpr Color kScannerIdle{0.72f, 0.11f, 0.11f, 1};
constexpr Color kScannerSuccess{0.18f, 0.7f, 0.25f, 1};

// What a template builds from; kept with it, since copies are made long after the scene.
struct TemplateData {
    int shelfId = 0;
    int itemId = 0;
    Color color;
    ProductLook look;
    DragBoundsLayout bounds;
};

void BuildProduct(GameObject& root, const TemplateData& data) {
    root.SetTag(std::string(StaticVariables::Drag));
    root.SetLayer(DragDrop::kDragLayer);
    auto& model = root.AddComponent<MeshRenderer>();
    // The product's own model: its shape, colours and printed label.
    model.model = ProductModelName(data.shelfId, data.itemId);
    model.size = data.look.size;
    model.color = data.color;
    root.AddComponent<BoxCollider>().size = data.look.size;
    // No body yet: the counter gives it one as it drops, so copies carried to the counter
    // together do not push each other off it.
    auto& outline = root.AddComponent<OutlineHighlight>();
    outline.SetEnabled(false);
    auto& sound = root.AddComponent<AudioSource>();

    auto& drag = root.AddComponent<DragDrop>();
    drag.productId = ProductTemplateId(data.shelfId, data.itemId);
    drag.shelf_Id = data.shelfId;
    drag.item_Id = data.itemId;
    drag.outline = outline;
    drag.scanAudioSource = sound;
    drag.scanMachineMaterials = {kScannerIdle, kScannerSuccess};
    drag.scanSoundClip = "ProductScan";
    drag.itemPlacedAtBlueBasketClip = "BasketDrop";
    drag.wrongClip = "WrongProduct";
    drag.itemDropingInCart = "ItemDropInCart";
    drag.xMin = data.bounds.xMin;
    drag.xMax = data.bounds.xMax;
    drag.yMin = data.bounds.yMin;
    drag.yMax = data.bounds.yMax;
    drag.zMin = data.bounds.zMin;
    drag.zMax = data.bounds.zMax;
    drag.newXMin = data.bounds.newXMin;
}
}  // namespace

ProductLook ProductLookFor(IconShape shape) {
    switch (shape) {
        case IconShape::Box:
            return {"box", {0.16f, 0.2f, 0.1f}};
        case IconShape::Bottle:
            return {"cylinder", {0.08f, 0.26f, 0.08f}};
        case IconShape::Can:
            return {"cylinder", {0.08f, 0.12f, 0.08f}};
        case IconShape::Jar:
            return {"cylinder", {0.1f, 0.13f, 0.1f}};
        case IconShape::Bag:
            return {"box", {0.18f, 0.24f, 0.07f}};
        case IconShape::Carton:
            return {"box", {0.1f, 0.22f, 0.1f}};
        case IconShape::Tube:
            return {"capsule", {0.05f, 0.18f, 0.05f}};
        case IconShape::Fruit:
            return {"sphere", {0.1f, 0.1f, 0.1f}};
    }
    return {};
}

std::string ProductTemplateId(int shelfId, int itemId) {
    return ProductTemplateName(shelfId, itemId) + "-";
}

void RegisterProductTemplates(World& world, const Catalogue& catalogue,
                              const DragBoundsLayout& bounds) {
    // The product a finger holds passes over the others on the counter instead of pushing them
    // (off the counter, where no finger reaches them and their customer could never be served).
    if (PhysicsWorld* physics = world.services().physics)
        physics->SetLayersCollide(DragDrop::kDragLayer, DragDrop::kDraggingObjectLayer, false);
    for (std::size_t s = 0; s < catalogue.shelves.size(); ++s) {
        const std::vector<Product>& products = catalogue.shelves[s].products;
        for (std::size_t i = 0; i < products.size(); ++i) {
            TemplateData data;
            data.shelfId = static_cast<int>(s);
            data.itemId = static_cast<int>(i);
            data.color = products[i].icon.color;
            data.look = ProductLookFor(products[i].icon.shape);
            data.bounds = bounds;
            world.RegisterTemplate(ProductTemplateName(data.shelfId, data.itemId),
                                   [data](GameObject& root) { BuildProduct(root, data); });
        }
    }
}

}  // namespace sup
