#pragma once
// Paints product labels into RGBA images: the recipe's paper, a band top and bottom, and the
// name in bold across the middle, made as large as the label's width allows (two lines when a
// name is long).

#include <cstdint>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "platform/render/LabelRecipe.h"

namespace sup {

struct LabelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
};

class LabelPainter {
  public:
    static constexpr int kWidth = 256, kHeight = 128;

    LabelPainter();
    // Without a font the label keeps its paper and bands, and the name is missing.
    LabelImage Paint(const LabelRecipe& recipe);
    // The labels one above the other, the first on top, each kWidth x kHeight.
    LabelImage PaintAtlas(const std::vector<LabelRecipe>& recipes);

  private:
    FontLibrary fonts_;
    FontId bold_;
};

}  // namespace sup
