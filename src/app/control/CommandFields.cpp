/*
 * Turns the fields of a JSON command into checked C++ values. A field that is missing, of the
 * wrong type or out of range ends in a CommandError naming it, so callers get a usable value or an
 * exception. The typed readers look the field up through Require, then test type and range before
 * they return.
 */
#include "app/control/CommandFields.h"

#include <cmath>
#include <cstdio>

#include "app/control/CommandError.h"
#include "platform/core/Utf8.h"

namespace sup::control {

namespace {

// Ten significant digits without trailing zeros: 0.5 stays "0.5" and 60 stays "60".
std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string Expected(std::string_view field, Range range) {
    std::string out = "\"" + std::string(field) + "\" must be a number";
    if (range.unit) out += std::string(" of ") + range.unit;
    if (range.aboveMin) return out + " above " + Figure(range.min) + " and at most " + Figure(range.max);
    return out + " from " + Figure(range.min) + " to " + Figure(range.max);
}

}  // namespace

// The reference points into c, so the command must outlive it. A field holding null counts as
// present and is left to the caller's type check.
const WireJson& Require(const WireJson& c, const char* field) {
    auto it = c.find(field);
    if (it == c.end()) throw CommandError(std::string("missing field \"") + field + "\"");
    return *it;
}

double CheckNumber(const WireJson& value, std::string_view field, Range range) {
    if (!value.is_number()) throw CommandError(Expected(field, range));
    const double number = value.get<double>();
    // With a minimum of 0, a value of 0 passes unless aboveMin is set.
    const bool inRange = std::isfinite(number) && number <= range.max &&
                         (range.aboveMin ? number > range.min : number >= range.min);
    if (!inRange) throw CommandError(Expected(field, range));
    return number;
}

double RequireNumber(const WireJson& c, const char* field, Range range) {
    return CheckNumber(Require(c, field), field, range);
}

long long RequireWhole(const WireJson& c, const char* field, long long min, long long max) {
    const WireJson& value = Require(c, field);
    const std::string expected = std::string("\"") + field + "\" must be a whole number from " +
                                 std::to_string(min) + " to " + std::to_string(max);
    if (value.is_number_integer()) {
        // Signed and unsigned both arrive here; compare without converting out of range.
        if (value.is_number_unsigned()) {
            const auto n = value.get<unsigned long long>();
            // A negative max is tested first, because cast to unsigned it would become a huge
            // limit. Past this line n fits a long long.
            if (max < 0 || n > static_cast<unsigned long long>(max)) throw CommandError(expected);
            if (static_cast<long long>(n) < min) throw CommandError(expected);
            return static_cast<long long>(n);
        }
        const auto n = value.get<long long>();
        if (n < min || n > max) throw CommandError(expected);
        return n;
    }
    // A float with no fraction is accepted, so 3.0 reads as 3 while 2.5 is refused; strings,
    // booleans and null stop here.
    if (!value.is_number_float()) throw CommandError(expected);
    const double n = value.get<double>();
    if (!std::isfinite(n) || n != std::floor(n) || n < static_cast<double>(min) || n > static_cast<double>(max))
        throw CommandError(expected);
    // Limits near 2^63 round up as doubles: 2^63 itself must not reach the conversion.
    constexpr double kLimit = 9223372036854775808.0;
    // The lower test is strict because -2^63 itself fits a long long.
    if (n >= kLimit || n < -kLimit) throw CommandError(expected);
    return static_cast<long long>(n);
}

std::string RequireString(const WireJson& c, const char* field) {
    const WireJson& v = Require(c, field);
    if (!v.is_string()) throw CommandError(std::string("field \"") + field + "\" must be a string");
    return v.get<std::string>();
}

std::string Quote(std::string_view text, std::size_t maxBytes) {
    const std::string_view kept = utf8::Prefix(text, maxBytes);
    std::string out = utf8::Repaired(kept);
    // maxBytes limits the input bytes kept; the dots come on top. The test uses kept, not out,
    // since repairing may change the length.
    if (kept.size() < text.size()) out += "...";
    return out;
}

}  // namespace sup::control
