#pragma once
// A model's picture on its own for the screens (the products on the marketplace cards): the
// model framed and lit as a recipe says, with the store's light otherwise, drawn once through
// the renderer into an image and averaged down to the picture's size, transparent round it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scenedraw/ModelCache.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/ThumbnailRecipe.h"

namespace sup {

class Renderer;

// The frame that shows the model's meshes alone, seen and lit by the recipe; its light's
// colours are `light`'s, its clear colour transparent.
RenderFrame ThumbnailFrame(const CachedModel& model, Color tint, const LightSetup& light,
                           const ThumbnailRecipe& recipe);

// A square RGBA picture (`size` * factor on a side) averaged down by `factor` on each axis,
// colours weighted by their alpha so the transparent background does not darken the edges.
std::vector<std::uint8_t> AverageDown(const std::vector<std::uint8_t>& rgba, int size, int factor);

// The model's picture, recipe.pixels square, RGBA top row first; empty when the renderer
// draws nothing (a headless run).
std::vector<std::uint8_t> DrawModelThumbnail(Renderer& renderer, ModelCache& models,
                                             std::string_view model, Vec3 size, Color tint,
                                             const LightSetup& light,
                                             const ThumbnailRecipe& recipe);

}  // namespace sup
