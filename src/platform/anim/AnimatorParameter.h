#pragma once
// A named input of an animator controller: a float, an int, a bool or a trigger (a bool that a
// transition consumes when it fires), with the value it starts at.

#include <string>
#include <string_view>

namespace sup {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

std::string_view ToString(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // Bools and triggers: non-zero is set. Ints are rounded.
    double defaultValue = 0;
};

}  // namespace sup
