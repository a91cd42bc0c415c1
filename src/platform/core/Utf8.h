#pragma once
// UTF-8 checks for text that comes from outside (files, control lines, names) before it is
// logged or written into JSON, which must hold well-formed UTF-8 only.

#include <cstddef>
#include <string>
#include <string_view>

namespace sup::utf8 {

// Length of the well-formed sequence starting at text[i] (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view text, std::size_t i);

bool IsValid(std::string_view text);

// The text with each byte that does not begin a well-formed sequence replaced by U+FFFD.
std::string Repaired(std::string_view text);

// The longest start of the text of at most maxBytes that does not end inside a character.
std::string_view Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace sup::utf8
