#pragma once
// Joins the pieces of a log message. Appending into one reserved string also sidesteps a
// false -Wrestrict warning GCC 12 gives for chains of literal + std::string at -O3.

#include <initializer_list>
#include <string>
#include <string_view>

namespace sup::bullet {

inline std::string Concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view p : parts) size += p.size();
    std::string text;
    text.reserve(size);
    for (std::string_view p : parts) text.append(p);
    return text;
}

}  // namespace sup::bullet
