/*
 * Multiplies a graphic's colour by its tint; the group alpha scales only the alpha channel.
 */
#include "platform/ui/Graphic.h"

namespace sup {

Color Graphic::DrawnColor(float groupAlpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

}  // namespace sup
