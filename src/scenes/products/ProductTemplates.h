#pragma once
// The product templates `Product_<shelf>_<item>` of the gameplay scene, one per catalogue
// product: a model of the product's kind, a collider (the counter adds the body), the outline
// and the sound source, and the drag component with its identity, sounds, scanner colours and the
// counter's drag bounds. Customers copy them when they pick, the counter scans the copies.

#include "content/Catalogue.h"
#include "platform/core/World.h"
#include "scenes/store/StoreLayout.h"

namespace sup {

// How a product of this kind looks: a model of the drawn shapes and its size in metres.
struct ProductLook {
    const char* model = "box";
    Vec3 size{0.16f, 0.2f, 0.1f};
};
ProductLook ProductLookFor(IconShape shape);

// The product id a template carries; a copy appends its unique counter after the separator.
std::string ProductTemplateId(int shelfId, int itemId);

void RegisterProductTemplates(World& world, const Catalogue& catalogue,
                              const DragBoundsLayout& bounds);

}  // namespace sup
