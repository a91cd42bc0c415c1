#pragma once
// Collision layers: every body and character sits on one of 32 layers; queries take a mask
// whose bit i selects layer i.

#include <cstdint>

namespace sup::physics_layers {

inline constexpr std::uint32_t kCount = 32;
inline constexpr std::uint32_t kAll = 0xFFFFFFFFu;

constexpr std::uint32_t Bit(std::uint32_t layer) {
    return layer < kCount ? 1u << layer : 0u;
}

}  // namespace sup::physics_layers
