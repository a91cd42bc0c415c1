/*
 * Builds the library of everything the store draws by registering a builder under each model name.
 * The trait constants are shared between entries, and entries without one use the library's
 * defaults. Numbered carts and people are registered in loops under names made by CartModelName
 * and PersonModelName. People also pass builders for single bones, at normal, far and shadow
 * detail.
 */
#include "assets/models/StoreModels.h"

#include "assets/models/StoreModelParts.h"

namespace sup {

namespace {

// Ground surfaces still take shadows, as receivesShadow keeps its default here, while kOverhead
// turns both off.
constexpr ModelTraits kUnderfoot{.castsShadow = false};
constexpr ModelTraits kOverhead{.castsShadow = false, .receivesShadow = false};
constexpr ModelTraits kOnWheels{.castsShadow = true, .contactShadow = 0.45f};
// A shelf's back panel, a little inside its edges, hides the goods of the shelves behind it.
constexpr ModelTraits kShelf{.solid = ModelBox{{-0.45f, -0.42f, -0.49f}, {0.45f, 0.46f, -0.46f}}};
// Past a few metres a figure's parts are drawn more coarsely.
constexpr ModelTraits kOnFeet{.castsShadow = true, .contactShadow = 0.5f, .farDistance = 6};

}  // namespace

ModelLibrary StoreModels(const std::vector<ProductRecipe>& products) {
    ModelLibrary library;
    library.Add("floor", models::FloorTiles, kUnderfoot);
    library.Add("tile", models::FloorTiles, kUnderfoot);
    library.Add("apron", models::Apron, kUnderfoot);
    library.Add("ceiling", models::Ceiling, kOverhead);
    library.Add("wall", models::Wall);
    library.Add("entrance", models::Entrance);
    library.Add("storeSign", models::StoreSign);
    library.Add("shelf", models::ShelfUnit, kShelf);
    library.Add("counter", models::Counter);
    library.Add("scanner", models::Scanner);
    library.Add("basket", models::Basket);
    library.Add("laptop", models::Laptop);
    library.Add("desk", models::Desk);
    library.Add("sign", models::Sign);
    // The plain name draws the largest type, so it looks the same as the cart registered for type
    // 5.
    library.Add(
        "cart", [](Vec3 size) { return models::Cart(size, kCartTypes); }, kOnWheels);
    // Types count from 1, so the loop includes kCartTypes; looks count from 0 and stop short of
    // theirs. Capturing by value gives each builder its own number after the loop moves on.
    for (int type = 1; type <= kCartTypes; ++type)
        library.Add(
            CartModelName(type), [type](Vec3 size) { return models::Cart(size, type); }, kOnWheels);
    library.Add("bag", models::Bag);
    AddProductModels(library, products);
    // The same v goes to all four builders, so a figure keeps its look at every detail.
    for (int v = 0; v < kPersonLooks; ++v)
        library.Add(
            PersonModelName(v), [v](Vec3 size) { return models::Person(size, false, v); },
            [v](HumanoidBone bone, float height) {
                return models::BonePart(bone, height, false, v);
            },
            kOnFeet,
            [v](HumanoidBone bone, float height) {
                return models::BonePart(bone, height, false, v, models::PartDetail::Far);
            },
            [v](HumanoidBone bone, float height) {
                return models::BonePart(bone, height, false, v, models::PartDetail::Shadow);
            });
    // The flag is true here and false for customers. The 0 is spelled out below only to reach the
    // detail argument after it.
    library.Add(
        "cleaner", [](Vec3 size) { return models::Person(size, true); },
        [](HumanoidBone bone, float height) { return models::BonePart(bone, height, true); },
        kOnFeet,
        [](HumanoidBone bone, float height) {
            return models::BonePart(bone, height, true, 0, models::PartDetail::Far);
        },
        [](HumanoidBone bone, float height) {
            return models::BonePart(bone, height, true, 0, models::PartDetail::Shadow);
        });
    return library;
}

}  // namespace sup
