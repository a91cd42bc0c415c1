#pragma once
// Test case names from case values. A parameterised case's name is part of its CTest name, so it
// must not depend on the build; GoogleTest accepts only letters, digits and '_' in it.

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace sup::test {

// "0.5" -> "0_5", "-90" -> "Minus90", "1e+38" -> "1ePlus38", "a b" -> "a_b".
inline std::string CaseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == '-')
            name += "Minus";
        else if (c == '+')
            name += "Plus";
        else
            name += '_';
    }
    return name.empty() ? "Empty" : name;
}

inline std::string CaseName(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return CaseName(std::string_view(text));
}

}  // namespace sup::test
