#pragma once
// A JSON value with ordered objects: keys keep the order they were added in, so records
// written from code keep their field declaration order. Parsing and compact writing are
// implemented in engine/storage.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Result.h"

namespace sup {

class Json {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : value_(v) {}
    Json(int v) : value_(static_cast<std::int64_t>(v)) {}
    Json(std::int64_t v) : value_(v) {}
    // Remembers that the value came from a float, so Dump writes the shortest text that reads
    // back to the same float (0.1f as 0.1, not as its widened double).
    Json(float v) : value_(static_cast<double>(v)), fromFloat_(true) {}
    Json(double v) : value_(v) {}
    Json(const char* v) : value_(std::string(v)) {}
    Json(std::string v) : value_(std::move(v)) {}
    Json(std::string_view v) : value_(std::string(v)) {}
    Json(Array v) : value_(std::move(v)) {}
    Json(Object v) : value_(std::move(v)) {}

    static Json MakeArray() { return Json(Array{}); }
    static Json MakeObject() { return Json(Object{}); }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsNumber() const { return kind() == Kind::Int || kind() == Kind::Float; }
    bool IsInt() const { return kind() == Kind::Int; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }

    // Typed reads; each returns nullopt when the value is of another kind. A float that holds a
    // whole number reads as an int; an int reads as a float.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInt() const;
    std::optional<double> AsFloat() const;
    const std::string* AsString() const;
    const Array* AsArray() const;
    Array* AsArray();
    const Object* AsObject() const;
    Object* AsObject();

    // Object access. Find returns null when absent or when this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // Sets key (appending it at the end when new); turns a null value into an object first.
    void Set(std::string_view key, Json value);
    // Appends to an array; turns a null value into an array first.
    void Push(Json value);
    std::size_t Size() const;  // elements of an array or members of an object, else 0

    // Compact text: no spaces or line breaks between tokens; floats keep a fraction (1.0).
    // Strings are written as UTF-8 with invalid bytes replaced by U+FFFD; NaN and infinities,
    // which JSON cannot hold, are written as null.
    std::string Dump() const;
    // Indented text, for files meant to be read by people.
    std::string DumpPretty() const;

    using ParseResult = Result<Json>;
    // Parses a whole text. On failure the result carries a message with line and column (in
    // bytes). A leading UTF-8 byte-order mark is skipped; anything after the value is an error.
    static ParseResult Parse(std::string_view text);

    // Compares values only: Json(0.5f) equals Json(0.5).
    bool operator==(const Json& other) const { return value_ == other.value_; }

    // Whether a Float value was built from a float (see the float constructor).
    bool IsFromFloat() const { return fromFloat_ && kind() == Kind::Float; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
    bool fromFloat_ = false;
};

}  // namespace sup
