#pragma once
// The words for a handle the renderer no longer holds: the slot and the generation asked for,
// so a stale handle to a reused slot reads as such.

#include <string>

#include "platform/core/Handle.h"

namespace sup {

template <typename Tag>
std::string NotAlive(Handle<Tag> handle) {
    std::string text = "handle ";
    text += std::to_string(handle.index);
    text += " is not alive (generation ";
    text += std::to_string(handle.generation);
    text += ')';
    return text;
}

}  // namespace sup
