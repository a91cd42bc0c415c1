/*
 * Converts a stored Json value to the protocol's JSON by walking it recursively, with one branch
 * for each kind. Numbers go through Number when they are floating, and strings and keys are
 * repaired first because the library refuses to write text that is not valid UTF-8.
 */
#include "app/control/WireJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/core/Utf8.h"

namespace sup {

namespace {

WireJson Number(double value, bool fromFloat) {
    if (!std::isfinite(value)) return nullptr;
    if (!fromFloat) return value;
    // The double that the float's shortest text reads as, not the widened float.
    char text[32];
    // For 0.1f the widened double would print as 0.10000000149011612; its shortest text is "0.1",
    // which reads back as the double 0.1.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, static_cast<float>(value));
    double read = value;
    std::from_chars(text, written.ptr, read);
    return read;
}

}  // namespace

WireJson ToWire(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return *value.AsBool();
        case Json::Kind::Int: {
            // As a JSON reader keeps them: whole numbers from 0 up as unsigned.
            const std::int64_t number = *value.AsInt();
            if (number >= 0) return static_cast<std::uint64_t>(number);
            return number;
        }
        case Json::Kind::Float: return Number(*value.AsFloat(), value.IsFromFloat());
        case Json::Kind::String: return utf8::Repaired(*value.AsString());
        case Json::Kind::Array: {
            WireJson out = WireJson::array();
            for (const Json& element : *value.AsArray()) out.push_back(ToWire(element));
            return out;
        }
        case Json::Kind::Object: {
            WireJson out = WireJson::object();
            // If two keys become equal once repaired, the later value replaces the earlier one.
            for (const auto& [key, member] : *value.AsObject()) out[utf8::Repaired(key)] = ToWire(member);
            return out;
        }
    }
    return nullptr;
}

}  // namespace sup
