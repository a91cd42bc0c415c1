/*
 * Looks a key's name up by enum value; values past the table give "Unknown".
 */
#include "platform/window/InputEvent.h"

#include <iterator>

namespace sup {

const char* ToString(Key key) {
    // Entries must follow the enum's order; the assertion below checks only their number.
    static constexpr const char* kNames[] = {
        "Unknown", "W",   "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "Escape", "F11",
        "Enter",   "Tab", "0", "1", "2", "3",  "4",    "5",    "6",     "7",     "8",      "9"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count));
    const auto i = static_cast<std::size_t>(key);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace sup
