#pragma once
// Runs the game with drawing: in a window (real clock, vsync) or offscreen into images (fixed
// 1/60 s frames) for screenshots, the scripted tour and the control protocol.

#include <vector>

#include "assets/models/ProductModels.h"

namespace sup {

struct AppOptions;
struct GameContent;

int RunVisual(const AppOptions& options);
// The catalogue's products as the model library draws them.
std::vector<ProductRecipe> ProductRecipes(const GameContent& content);

}  // namespace sup
