#pragma once
// Typed handles to the renderer's resources; 0 is "none", so a default handle draws nothing.

#include <cstdint>

namespace sup {

struct MeshId {
    std::uint32_t value = 0;
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const MeshId&) const = default;
};

struct TextureId {
    std::uint32_t value = 0;
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

struct FontId {
    std::uint32_t value = 0;
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const FontId&) const = default;
};

}  // namespace sup
