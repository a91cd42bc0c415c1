#include "platform/storage/Json.h"

#include <cmath>

#include "engine/storage/JsonParser.h"
#include "engine/storage/JsonWriter.h"
#include "platform/core/Log.h"

namespace sup {

std::optional<bool> Json::AsBool() const {
    if (const bool* b = std::get_if<bool>(&value_)) return *b;
    return std::nullopt;
}

std::optional<std::int64_t> Json::AsInt() const {
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value_)) return *i;
    const double* d = std::get_if<double>(&value_);
    if (!d || !std::isfinite(*d) || std::trunc(*d) != *d) return std::nullopt;
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (*d >= kLimit || *d < -kLimit) return std::nullopt;
    return static_cast<std::int64_t>(*d);
}

std::optional<double> Json::AsFloat() const {
    if (const double* d = std::get_if<double>(&value_)) return *d;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    return std::nullopt;
}

const std::string* Json::AsString() const { return std::get_if<std::string>(&value_); }
const Json::Array* Json::AsArray() const { return std::get_if<Array>(&value_); }
Json::Array* Json::AsArray() { return std::get_if<Array>(&value_); }
const Json::Object* Json::AsObject() const { return std::get_if<Object>(&value_); }
Json::Object* Json::AsObject() { return std::get_if<Object>(&value_); }

const Json* Json::Find(std::string_view key) const {
    const Object* object = AsObject();
    if (!object) return nullptr;
    for (const Member& member : *object)
        if (member.first == key) return &member.second;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(static_cast<const Json&>(*this).Find(key));
}

void Json::Set(std::string_view key, Json value) {
    if (IsNull()) value_ = Object{};
    Object* object = AsObject();
    if (!object) {
        log::Error("Json: cannot set key \"" + std::string(key) +
                   "\" on a value that is not an object");
        return;
    }
    for (Member& member : *object) {
        if (member.first == key) {
            member.second = std::move(value);
            return;
        }
    }
    object->emplace_back(std::string(key), std::move(value));
}

void Json::Push(Json value) {
    if (IsNull()) value_ = Array{};
    Array* array = AsArray();
    if (!array) {
        log::Error("Json: cannot append to a value that is not an array");
        return;
    }
    array->push_back(std::move(value));
}

std::size_t Json::Size() const {
    if (const Array* array = AsArray()) return array->size();
    if (const Object* object = AsObject()) return object->size();
    return 0;
}

std::string Json::Dump() const { return JsonWriter::Write(*this, JsonWriter::Style::Compact); }

std::string Json::DumpPretty() const { return JsonWriter::Write(*this, JsonWriter::Style::Pretty); }

Json::ParseResult Json::Parse(std::string_view text) { return JsonParser::Parse(text); }

}  // namespace sup
