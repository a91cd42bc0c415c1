#pragma once
// A generation-checked handle to something an engine module keeps in a slot. Each kind of
// handle is its own type (the tag), so one module's handle cannot reach another module. A freed
// slot's generation moves on, so a stale handle is recognised instead of reaching whatever
// reuses the slot.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace sup {

template <typename Tag>
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never issued, so a default handle is invalid

    constexpr bool IsValid() const { return generation != 0; }
    constexpr std::uint64_t Bits() const {
        return (static_cast<std::uint64_t>(generation) << 32) | index;
    }
    constexpr bool operator==(const Handle&) const = default;
    constexpr auto operator<=>(const Handle&) const = default;
};

// "index:generation", for messages.
template <typename Tag>
std::string ToString(Handle<Tag> handle) {
    return std::to_string(handle.index) + ":" + std::to_string(handle.generation);
}

}  // namespace sup

template <typename Tag>
struct std::hash<sup::Handle<Tag>> {
    std::size_t operator()(const sup::Handle<Tag>& h) const noexcept {
        return std::hash<std::uint64_t>{}(h.Bits());
    }
};
