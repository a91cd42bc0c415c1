#pragma once
// Reads typed fields out of one parsed content file. Every field is named by its path
// ("shelves[3].products[7].buyingPrice"); a field that is missing, of the wrong kind or out of
// range is recorded with the reason and read as a neutral value, so one pass reports every
// problem of a file.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/storage/Json.h"
#include "content/ContentError.h"

namespace sup {

// Inclusive bounds of a whole number.
struct IntRange {
    int min = INT_MIN;
    int max = INT_MAX;
    bool Contains(std::int64_t v) const { return v >= min && v <= max; }
    std::string Describe() const;  // "must be a whole number ≥ 0", "... from 1 to 5"
};

// Bounds of a number; the lower one may be exclusive ("> 0").
struct FloatRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minExclusive = false;
    bool Contains(double v) const;
    std::string Describe() const;  // "must be a number > 0", "must be a number from 0 to 1"
};

class ContentReader {
  public:
    ContentReader(std::string file, ContentErrors& errors);

    const std::string& file() const { return file_; }
    // True while this reader has recorded no problem.
    bool ok() const { return errors_.size() == firstError_; }
    void Fail(std::string field, std::string reason);

    // Members of an object; each records "missing" or the expected kind when it cannot be read.
    const Json* Member(const Json& object, const std::string& path, std::string_view key);
    const Json::Array* Array(const Json& object, const std::string& path, std::string_view key);
    const Json* Object(const Json& object, const std::string& path, std::string_view key);
    int Int(const Json& object, const std::string& path, std::string_view key, IntRange range);
    float Float(const Json& object, const std::string& path, std::string_view key,
                FloatRange range);
    bool Bool(const Json& object, const std::string& path, std::string_view key);
    std::string String(const Json& object, const std::string& path, std::string_view key,
                       bool allowEmpty = false);
    std::vector<int> IntList(const Json& object, const std::string& path, std::string_view key,
                             IntRange range);
    Vec2 Vector2(const Json& object, const std::string& path, std::string_view key,
                 FloatRange range);
    // "#RRGGBB" or "#RRGGBBAA".
    std::optional<Color> HexColor(const Json& object, const std::string& path,
                                  std::string_view key);

    // A value that must itself be an object (an element of a list of records).
    bool ExpectObject(const Json& value, const std::string& field);
    std::optional<int> IntValue(const Json& value, const std::string& field, IntRange range);

    // True when the member exists and is a whole number in range (reads nothing, reports nothing).
    static bool HoldsInt(const Json& object, std::string_view key, IntRange range);

    static std::string Field(const std::string& path, std::string_view key);
    static std::string Item(const std::string& path, std::size_t index);

  private:
    std::string file_;
    ContentErrors& errors_;
    std::size_t firstError_;
};

// Parses "#RRGGBB" / "#RRGGBBAA"; nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace sup
