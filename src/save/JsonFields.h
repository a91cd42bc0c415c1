#pragma once
// Binds a record's public fields to JSON once, for writing and reading alike. A record lists
// its fields in declaration order:
//
//     template <class V>
//     void Fields(V& v) {
//         v("totalCash", totalCash);
//         v("levelNumber", levelNumber);
//     }
//
// ToJson(record) writes them in that order; FromJson(json, record) reads them back. Reading
// leaves a field at its constructor default when its key is missing, ignores unknown keys, and
// when a key holds the wrong kind keeps the default and reports the field (in a list, only the
// element that is wrong). A field is an int, float, bool, std::string, another record with
// Fields, or a std::vector of any of these.
//
// A number field may name the values it can hold, `v("soundValue", soundValue, Within{0, 1})`
// (for a list, each element): a value read outside them loads as the nearer end and is reported.
// Writing never puts a float that is not finite in the text.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/storage/Json.h"

namespace sup {

// One line per field that kept its default because its value was of the wrong kind, naming the
// field by its path ("Items[2].itemPrice").
using FieldProblems = std::vector<std::string>;

// The values a number field may hold, both ends included.
struct Within {
    double lo = std::numeric_limits<int>::min();
    double hi = std::numeric_limits<int>::max();
};

template <class T>
concept JsonRecord = requires(T& record, int& visitor) {
    record.template Fields<int>(visitor);
};

namespace json_fields {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

inline const char* KindName(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: return "null";
        case Json::Kind::Bool: return "a bool";
        case Json::Kind::Int: return "an int";
        case Json::Kind::Float: return "a float";
        case Json::Kind::String: return "a string";
        case Json::Kind::Array: return "an array";
        case Json::Kind::Object: return "an object";
    }
    return "a value";
}

// The value brought within the range; a float that is not a number goes to the low end.
inline int Clamped(int value, Within range) {
    return static_cast<int>(std::clamp(static_cast<double>(value), range.lo, range.hi));
}
inline float Clamped(float value, Within range) {
    if (std::isnan(value)) return static_cast<float>(range.lo);
    return static_cast<float>(std::clamp(static_cast<double>(value), range.lo, range.hi));
}

// --- writing ----------------------------------------------------------------------------------

inline Json ToValue(int value) { return Json(value); }
// A float that is not finite has no JSON number; it is written as 0 rather than as null.
inline Json ToValue(float value) { return Json(std::isfinite(value) ? value : 0.0f); }
inline Json ToValue(bool value) { return Json(value); }
inline Json ToValue(const std::string& value) { return Json(value); }
template <JsonRecord T>
Json ToValue(const T& record);
template <class E>
Json ToValue(const std::vector<E>& list) {
    Json::Array array;
    array.reserve(list.size());
    for (const auto& element : list) array.push_back(ToValue(static_cast<const E&>(element)));
    return Json(std::move(array));
}

class Writer {
public:
    template <class F>
    void operator()(const char* name, const F& field) {
        object_.emplace_back(name, ToValue(field));
    }
    // Ranges bind reading; a record holds what the game set.
    template <class F>
    void operator()(const char* name, const F& field, Within) {
        object_.emplace_back(name, ToValue(field));
    }
    Json Take() { return Json(std::move(object_)); }

private:
    Json::Object object_;
};

template <JsonRecord T>
Json ToValue(const T& record) {
    Writer writer;
    // Fields is written once for both directions, so it is not const; the writer only reads.
    const_cast<T&>(record).Fields(writer);
    return writer.Take();
}

// --- reading ----------------------------------------------------------------------------------
// Each ReadValue gives true and sets `out` when the value has the field's kind, else false and
// leaves `out` alone. `path` names the field in problem reports.

// Where a value sits in the record: a chain of field names and list indices, turned into text
// ("Items[2].itemPrice") only when a problem is reported, so clean reads build no strings.
struct FieldPath {
    const FieldPath* parent = nullptr;
    const char* name = nullptr;  // a field; null for a list element
    std::size_t index = 0;

    std::string Text() const {
        std::string text = parent ? parent->Text() : std::string();
        if (name) {
            if (!text.empty()) text += '.';
            text += name;
        } else if (parent) {
            text += '[';
            text += std::to_string(index);
            text += ']';
        }
        return text;
    }
};

template <class T>
bool ReadValue(const Json& value, T& out, const FieldPath& path, FieldProblems& problems);

inline bool ReadScalar(const Json& value, int& out) {
    const std::optional<std::int64_t> n = value.AsInt();
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(*n);
    return true;
}
inline bool ReadScalar(const Json& value, float& out) {
    const std::optional<double> x = value.AsFloat();
    if (!x) return false;
    // Past the float range the conversion is undefined: saturate, and let a range report it.
    constexpr double kMax = std::numeric_limits<float>::max();
    out = static_cast<float>(std::clamp(*x, -kMax, kMax));
    return true;
}

// A bound as the range names it: whole numbers without a fraction.
inline std::string BoundText(double bound) {
    if (bound == std::floor(bound) && std::fabs(bound) < 1e15)
        return std::to_string(static_cast<long long>(bound));
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, bound).ptr;
    return std::string(buffer, end);
}

// Brings a value that was read within its range, reporting the field when it was not.
template <class N>
void BringWithin(N& field, const Json& value, Within range, const FieldPath& path,
                 FieldProblems& problems) {
    const N within = Clamped(field, range);
    if (within == field) return;
    problems.push_back(path.Text() + ": " + value.Dump() + " is outside " + BoundText(range.lo) +
                       " to " + BoundText(range.hi) + "; loaded as " +
                       Json(within).Dump());
    field = within;
}
template <class E>
void BringWithin(std::vector<E>& list, const Json& value, Within range, const FieldPath& path,
                 FieldProblems& problems) {
    const Json::Array* array = value.AsArray();
    for (std::size_t i = 0; array && i < list.size() && i < array->size(); ++i)
        BringWithin(list[i], (*array)[i], range, FieldPath{&path, nullptr, i}, problems);
}
inline bool ReadScalar(const Json& value, bool& out) {
    const std::optional<bool> b = value.AsBool();
    if (!b) return false;
    out = *b;
    return true;
}
inline bool ReadScalar(const Json& value, std::string& out) {
    const std::string* s = value.AsString();
    if (!s) return false;
    out = *s;
    return true;
}

class Reader {
public:
    Reader(const Json& object, const FieldPath& path, FieldProblems& problems)
        : object_(object), path_(path), problems_(problems) {}

    template <class F>
    void operator()(const char* name, F& field) {
        const Json* value = object_.Find(name);
        if (!value) return;
        ReadValue(*value, field, FieldPath{&path_, name}, problems_);
    }
    template <class F>
    void operator()(const char* name, F& field, Within range) {
        const Json* value = object_.Find(name);
        if (!value) return;
        const FieldPath path{&path_, name};
        if (ReadValue(*value, field, path, problems_))
            BringWithin(field, *value, range, path, problems_);
    }

private:
    const Json& object_;
    const FieldPath& path_;
    FieldProblems& problems_;
};

template <class E>
bool ReadList(const Json& value, std::vector<E>& out, const FieldPath& path,
              FieldProblems& problems) {
    const Json::Array* array = value.AsArray();
    if (!array) return false;
    // A bad element reports itself and keeps the element's default; the others keep their
    // values and places, so parallel lists stay aligned.
    std::vector<E> list;
    list.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        E element{};
        ReadValue((*array)[i], element, FieldPath{&path, nullptr, i}, problems);
        list.push_back(std::move(element));
    }
    out = std::move(list);
    return true;
}

template <class T>
bool ReadValue(const Json& value, T& out, const FieldPath& path, FieldProblems& problems) {
    bool ok = false;
    const char* expected = "";
    if constexpr (JsonRecord<T>) {
        expected = "an object";
        if (value.IsObject()) {
            Reader reader(value, path, problems);
            out.Fields(reader);
            ok = true;
        }
    } else if constexpr (IsVector<T>::value) {
        expected = "an array";
        ok = ReadList(value, out, path, problems);
    } else {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> ||
                          std::is_same_v<T, bool> || std::is_same_v<T, std::string>,
                      "a record field must be int, float, bool, std::string, a record with "
                      "Fields, or a std::vector of those");
        expected = std::is_same_v<T, int>     ? "an int"
                   : std::is_same_v<T, float> ? "a float"
                   : std::is_same_v<T, bool>  ? "a bool"
                                              : "a string";
        ok = ReadScalar(value, out);
    }
    if (!ok) {
        const bool outOfRange = std::is_same_v<T, int> && value.AsInt().has_value();
        const std::string where = path.Text();
        problems.push_back((where.empty() ? std::string("the record") : where) + ": expected " +
                           expected + ", found " +
                           (outOfRange ? "a whole number outside the int range" : KindName(value)) +
                           "; kept the default");
    }
    return ok;
}

}  // namespace json_fields

// The record as a JSON object, its keys in field declaration order.
template <JsonRecord T>
Json ToJson(const T& record) {
    return json_fields::ToValue(record);
}

// Fills the record's fields from a JSON object (see the top of this file). Returns the fields
// that kept their default because their value was of the wrong kind; empty when all was well.
template <JsonRecord T>
FieldProblems FromJson(const Json& json, T& record) {
    FieldProblems problems;
    json_fields::ReadValue(json, record, json_fields::FieldPath{}, problems);
    return problems;
}

}  // namespace sup
