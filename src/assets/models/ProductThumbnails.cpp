#include "assets/models/ProductThumbnails.h"

namespace sup {

ThumbnailRecipe ProductThumbnailRecipe() {
    ThumbnailRecipe recipe;
    recipe.pixels = 160;  // a card's picture on the largest screens, near enough pixel for pixel
    recipe.supersample = 2;
    recipe.yawDegrees = -22;
    recipe.pitchDegrees = 14;
    recipe.fieldOfView = 24;
    recipe.fill = 1.0f;
    recipe.lightInView = {0.5f, -0.6f, 0.65f};
    recipe.keyIntensity = 1.0f;  // as the store's key light
    return recipe;
}

}  // namespace sup
