#pragma once
// How the screens picture a product (marketplace cards, order lines, the shop's shelf cards):
// its own model seen from a little above and to the right, its label towards the viewer, lit
// by a key light of the store's strength from the upper left.

#include "platform/render/ThumbnailRecipe.h"

namespace sup {

ThumbnailRecipe ProductThumbnailRecipe();

}  // namespace sup
