#include "assets/models/StoreModels.h"

#include "assets/models/StoreModelParts.h"

namespace sup {

ModelLibrary StoreModels() {
    ModelLibrary library;
    library.Add("floor", models::FloorTiles);
    library.Add("tile", models::FloorTiles);
    library.Add("wall", models::Wall);
    library.Add("shelf", models::ShelfUnit);
    library.Add("counter", models::Counter);
    library.Add("scanner", models::Scanner);
    library.Add("basket", models::Basket);
    library.Add("laptop", models::Laptop);
    library.Add("sign", models::Sign);
    library.Add("cart", models::Cart);
    for (const bool cleaner : {false, true})
        library.Add(
            cleaner ? "cleaner" : "customer",
            [cleaner](Vec3 size) { return models::Person(size, cleaner); },
            [cleaner](HumanoidBone bone, float height) {
                return models::BonePart(bone, height, cleaner);
            });
    return library;
}

}  // namespace sup
