#pragma once
// Decodes UTF-8 one code point at a time; a bad byte decodes as U+FFFD and is skipped.

#include <cstddef>
#include <string_view>

namespace sup {

// Reads the code point at text[i] and advances i past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

}  // namespace sup
