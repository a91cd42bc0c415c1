#pragma once
// Turns a Json value into text, compact or indented, with the game's number and string rules.

#include <string>
#include <string_view>

#include "platform/storage/Json.h"

namespace sup {

class JsonWriter {
public:
    enum class Style { Compact, Pretty };

    static std::string Write(const Json& value, Style style);

    // The pieces, public so tests and other writers can use them alone.
    static void AppendNumber(std::string& out, double value, bool fromFloat);
    static void AppendString(std::string& out, std::string_view text);

private:
    JsonWriter(std::string& out, Style style) : out_(out), style_(style) {}
    void Value(const Json& value, int depth);
    void Array(const Json::Array& array, int depth);
    void Object(const Json::Object& object, int depth);
    void NewLine(int depth);

    std::string& out_;
    const Style style_;
};

}  // namespace sup
