#pragma once
// Reading a command's fields: each reader throws CommandError naming the field and what it
// must hold, so every command refuses bad input the same way.

#include <cstddef>
#include <string>
#include <string_view>

#include "app/control/WireJson.h"

namespace sup::control {

// The numbers a field may hold. With aboveMin the minimum itself is refused.
struct Range {
    double min;
    double max;
    const char* unit = nullptr;  // "seconds", "pixels", ... for the message
    bool aboveMin = false;
};

// Pixels on the screen and metres in the store: far beyond any screen or store, and small
// enough that the game's float arithmetic on them stays finite.
inline constexpr Range kScreenPixels{-100000, 100000, "pixels"};
inline constexpr Range kStoreMetres{-100000, 100000, "metres"};

const WireJson& Require(const WireJson& c, const char* field);
// A finite number within the range.
double RequireNumber(const WireJson& c, const char* field, Range range);
double CheckNumber(const WireJson& value, std::string_view field, Range range);
// A whole number within [min, max].
long long RequireWhole(const WireJson& c, const char* field, long long min, long long max);
std::string RequireString(const WireJson& c, const char* field);

// Outside text as an answer or a log line may quote it: well-formed UTF-8, at most about
// maxBytes long, cut between characters and marked with "..." when cut.
inline constexpr std::size_t kQuoteBytes = 200;
std::string Quote(std::string_view text, std::size_t maxBytes = kQuoteBytes);

}  // namespace sup::control
