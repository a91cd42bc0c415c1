#pragma once
// A product label as a model asks for it: the renderer paints it once into a texture (its
// paper, a band of colour at top and bottom, the name in the ink colour across the middle).

#include <string>

#include "platform/core/Math.h"

namespace sup {

struct LabelRecipe {
    std::string text;
    Color paper = Color::White();
    Color band = Color::Black();
    Color ink = Color::Black();

    bool operator==(const LabelRecipe&) const = default;
};

}  // namespace sup
