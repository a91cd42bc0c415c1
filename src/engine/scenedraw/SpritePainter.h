#pragma once
// Paints the game's built-in pictures: product silhouettes by shape, the cash coin, the
// loading icon's cart and a plain rounded square.

#include <string_view>

#include "engine/scenedraw/IconCanvas.h"
#include "platform/core/Math.h"

namespace sup::sprites {

// A product of this shape ("box", "bottle", "can", "jar", "bag", "carton", "tube", "fruit")
// in its colour, with room in the middle for its initial. An unknown shape paints a box.
IconCanvas ProductSilhouette(std::string_view shape, Color color, int pixels = 64);
IconCanvas CashCoin(int pixels = 64);
IconCanvas LoadingCart(int pixels = 64);
IconCanvas RoundedSquare(int pixels = 64);

// Whether the letter on this colour reads better in white than in near-black.
bool LightLetterOn(Color color);
// The colour scaled towards black by `amount` (0 keeps it, 1 is black).
Color Darker(Color color, float amount);

}  // namespace sup::sprites
