#pragma once
// Reads JSON text into a Json value, with messages that say where the text went wrong.

#include <string_view>

#include "platform/storage/Json.h"

namespace sup {

class JsonParser {
public:
    // Arrays and objects nested deeper than this are refused rather than risking the stack.
    static constexpr int kMaxDepth = 256;

    static Json::ParseResult Parse(std::string_view text);
};

}  // namespace sup
