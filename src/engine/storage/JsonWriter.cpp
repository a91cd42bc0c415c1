#include "engine/storage/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/core/Utf8.h"

namespace sup {

std::string JsonWriter::Write(const Json& value, Style style) {
    std::string out;
    JsonWriter writer(out, style);
    writer.Value(value, 0);
    return out;
}

void JsonWriter::AppendNumber(std::string& out, double value, bool fromFloat) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    const std::to_chars_result result =
        fromFloat ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                  : std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    // A float stays a float when read back: keep a fraction or an exponent.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void JsonWriter::AppendString(std::string& out, std::string_view raw) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string repaired;
    std::string_view text = raw;
    if (!utf8::IsValid(raw)) {
        repaired = utf8::Repaired(raw);
        text = repaired;
    }
    out += '"';
    for (const char byte : text) {
        const unsigned char c = static_cast<unsigned char>(byte);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void JsonWriter::Value(const Json& value, int depth) {
    switch (value.kind()) {
        case Json::Kind::Null: out_ += "null"; return;
        case Json::Kind::Bool: out_ += *value.AsBool() ? "true" : "false"; return;
        case Json::Kind::Int: {
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value.AsInt());
            out_.append(buffer, result.ptr);
            return;
        }
        case Json::Kind::Float: AppendNumber(out_, *value.AsFloat(), value.IsFromFloat()); return;
        case Json::Kind::String: AppendString(out_, *value.AsString()); return;
        case Json::Kind::Array: Array(*value.AsArray(), depth); return;
        case Json::Kind::Object: Object(*value.AsObject(), depth); return;
    }
}

void JsonWriter::Array(const Json::Array& array, int depth) {
    out_ += '[';
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out_ += ',';
        NewLine(depth + 1);
        Value(array[i], depth + 1);
    }
    if (!array.empty()) NewLine(depth);
    out_ += ']';
}

void JsonWriter::Object(const Json::Object& object, int depth) {
    out_ += '{';
    for (std::size_t i = 0; i < object.size(); ++i) {
        if (i > 0) out_ += ',';
        NewLine(depth + 1);
        AppendString(out_, object[i].first);
        out_ += style_ == Style::Pretty ? ": " : ":";
        Value(object[i].second, depth + 1);
    }
    if (!object.empty()) NewLine(depth);
    out_ += '}';
}

void JsonWriter::NewLine(int depth) {
    if (style_ != Style::Pretty) return;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(depth) * 2, ' ');
}

}  // namespace sup
