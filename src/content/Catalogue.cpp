/*
 * Converts icon shapes to data names and back by table index, so enum and names must keep the same
 * order.
 */
#include "content/Catalogue.h"

#include <cstddef>

namespace sup {

std::string_view ToString(IconShape shape) {
    return kIconShapeNames[static_cast<std::size_t>(shape)];
}

std::optional<IconShape> ParseIconShape(std::string_view name) {
    for (std::size_t i = 0; i < kIconShapeNames.size(); ++i) {
        if (kIconShapeNames[i] == name) return static_cast<IconShape>(i);
    }
    // Matching is exact, so "Box" finds nothing.
    return std::nullopt;
}

}  // namespace sup
