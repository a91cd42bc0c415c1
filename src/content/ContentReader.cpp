/*
 * Turns JSON members into typed values while collecting problems in a shared error list. The typed
 * getters fetch their value through one lookup that reports absence, then check kind and range and
 * report under the full field path. After a failure they hand back a neutral value or nothing, so
 * reading goes on and a caller must consult ok() before relying on the results. The range types
 * both test a value and word the message for a rejected one.
 */
#include "content/ContentReader.h"

#include <cmath>
#include <sstream>
#include <utility>

namespace sup {

namespace {

std::string NumberText(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Gives -1 for a character that is not a hex digit, which the colour parser tests before combining
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The extreme int values mark an open side and are left out of the text. Bounds 0 and 10000 give
// "must be a whole number from 0 to 10000".
std::string IntRange::Describe() const {
    const std::string whole = "must be a whole number";
    if (min == INT_MIN && max == INT_MAX) return whole;
    if (max == INT_MAX) return whole + " ≥ " + std::to_string(min);
    if (min == INT_MIN) return whole + " ≤ " + std::to_string(max);
    return whole + " from " + std::to_string(min) + " to " + std::to_string(max);
}

bool FloatRange::Contains(double v) const {
    // Infinity would otherwise pass a range whose upper bound is open.
    if (!std::isfinite(v)) return false;
    if (minExclusive ? v <= min : v < min) return false;
    return v <= max;
}

// An exclusive lower bound changes the wording: 0 exclusive to 179 reads "must be a number > 0 and
// ≤ 179". The flag has no effect on the text when there is no lower bound.
std::string FloatRange::Describe() const {
    const std::string number = "must be a number";
    const bool noMin = std::isinf(min);
    const bool noMax = std::isinf(max);
    if (noMin && noMax) return number;
    if (noMax) return number + (minExclusive ? " > " : " ≥ ") + NumberText(min);
    if (noMin) return number + " ≤ " + NumberText(max);
    if (minExclusive) return number + " > " + NumberText(min) + " and ≤ " + NumberText(max);
    return number + " from " + NumberText(min) + " to " + NumberText(max);
}

// The list size at construction is the baseline for ok(), so errors left by earlier files do not
// count against this one. The list is held by reference and must outlive the reader; anything else
// appended to it meanwhile would also make ok() false.
ContentReader::ContentReader(std::string file, ContentErrors& errors)
    : file_(std::move(file)), errors_(errors), firstError_(errors.size()) {}

void ContentReader::Fail(std::string field, std::string reason) {
    errors_.push_back({file_, std::move(field), std::move(reason)});
}

// An empty path stands for the root object, which adds no leading dot: "fov" at the root,
// "screenResolutions[3].fov" inside an item.
std::string ContentReader::Field(const std::string& path, std::string_view key) {
    if (path.empty()) return std::string(key);
    return path + "." + std::string(key);
}

std::string ContentReader::Item(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

bool ContentReader::HoldsInt(const Json& object, std::string_view key, IntRange range) {
    const Json* value = object.Find(key);
    const std::optional<std::int64_t> v = value ? value->AsInt() : std::nullopt;
    return v && range.Contains(*v);
}

// Absence is recorded here, so callers that receive null return quietly and the field is not
// reported twice.
const Json* ContentReader::Member(const Json& object, const std::string& path,
                                  std::string_view key) {
    const Json* value = object.Find(key);
    if (value == nullptr) Fail(Field(path, key), "missing");
    return value;
}

const Json::Array* ContentReader::Array(const Json& object, const std::string& path,
                                        std::string_view key) {
    const Json* value = Member(object, path, key);
    if (value == nullptr) return nullptr;
    const Json::Array* array = value->AsArray();
    if (array == nullptr) Fail(Field(path, key), "must be a list");
    return array;
}

const Json* ContentReader::Object(const Json& object, const std::string& path,
                                  std::string_view key) {
    const Json* value = Member(object, path, key);
    if (value == nullptr) return nullptr;
    if (!value->IsObject()) {
        Fail(Field(path, key), "must be an object");
        return nullptr;
    }
    return value;
}

bool ContentReader::ExpectObject(const Json& value, const std::string& field) {
    if (value.IsObject()) return true;
    Fail(field, "must be an object");
    return false;
}

// The range is tested on the 64-bit value before narrowing. Casting first could let 4294967296
// wrap to 0 and pass a range starting at 0.
std::optional<int> ContentReader::IntValue(const Json& value, const std::string& field,
                                           IntRange range) {
    const std::optional<std::int64_t> v = value.AsInt();
    if (!v || !range.Contains(*v)) {
        Fail(field, range.Describe());
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// The 0 returned on failure may itself lie outside the range, as with a width that must be at
// least 1, so callers can treat it as a sign of a failed read.
int ContentReader::Int(const Json& object, const std::string& path, std::string_view key,
                       IntRange range) {
    const Json* value = Member(object, path, key);
    if (value == nullptr) return 0;
    return IntValue(*value, Field(path, key), range).value_or(0);
}

float ContentReader::Float(const Json& object, const std::string& path, std::string_view key,
                           FloatRange range) {
    const Json* value = Member(object, path, key);
    if (value == nullptr) return 0;
    const std::optional<double> v = value->AsFloat();
    // The bounds are compared in double precision; only an accepted value is narrowed to float.
    if (!v || !range.Contains(*v)) {
        Fail(Field(path, key), range.Describe());
        return 0;
    }
    return static_cast<float>(*v);
}

bool ContentReader::Bool(const Json& object, const std::string& path, std::string_view key) {
    const Json* value = Member(object, path, key);
    if (value == nullptr) return false;
    const std::optional<bool> v = value->AsBool();
    if (!v) {
        Fail(Field(path, key), "must be true or false");
        return false;
    }
    return *v;
}

std::string ContentReader::String(const Json& object, const std::string& path, std::string_view key,
                                  bool allowEmpty) {
    const Json* value = Member(object, path, key);
    if (value == nullptr) return {};
    const std::string* text = value->AsString();
    if (text == nullptr) {
        Fail(Field(path, key), "must be a text");
        return {};
    }
    // An unwanted empty text is recorded but not cut short, since the neutral value is the same
    // empty text.
    if (!allowEmpty && text->empty()) Fail(Field(path, key), "must not be empty");
    return *text;
}

std::vector<int> ContentReader::IntList(const Json& object, const std::string& path,
                                        std::string_view key, IntRange range) {
    std::vector<int> list;
    const Json::Array* array = Array(object, path, key);
    if (array == nullptr) return list;
    const std::string field = Field(path, key);
    for (std::size_t i = 0; i < array->size(); ++i) {
        // A bad element still takes up a place as 0, so the later elements keep their indices and
        // the result is as long as the JSON list.
        list.push_back(IntValue((*array)[i], Item(field, i), range).value_or(0));
    }
    return list;
}

Vec2 ContentReader::Vector2(const Json& object, const std::string& path, std::string_view key,
                            FloatRange range) {
    const Json* value = Object(object, path, key);
    if (value == nullptr) return {};
    const std::string field = Field(path, key);
    // Braces evaluate left to right, so a problem with x is recorded before one with y.
    return {Float(*value, field, "x", range), Float(*value, field, "y", range)};
}

std::optional<Color> ContentReader::HexColor(const Json& object, const std::string& path,
                                             std::string_view key) {
    const Json* value = Member(object, path, key);
    if (value == nullptr) return std::nullopt;
    const std::string* text = value->AsString();
    // A value that is not text ends in the same message as a badly written colour.
    std::optional<Color> color = text ? ParseHexColor(*text) : std::nullopt;
    if (!color) Fail(Field(path, key), "must be a colour written #RRGGBB or #RRGGBBAA");
    return color;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    // Only 7 or 9 characters pass, which guarantees that the loop below finds both digits of each
    // pair.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1, so a colour written with six digits comes out opaque.
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and nine give four, the last one filling alpha.
    for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        const int hi = HexDigit(text[1 + c * 2]);
        const int lo = HexDigit(text[2 + c * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Each pair is scaled to 0 to 1: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace sup
