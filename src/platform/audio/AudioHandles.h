#pragma once
// Typed handles to the clips and sources of an AudioEngine. A default handle is "none".

#include <cstdint>

namespace sup {

struct ClipId {
    std::uint32_t value = 0;
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const ClipId&) const = default;
};

struct SourceId {
    std::uint32_t value = 0;
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const SourceId&) const = default;
};

}  // namespace sup
