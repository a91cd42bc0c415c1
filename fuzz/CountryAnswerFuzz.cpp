// Any answer of the lookup service either gives no country, or a country whose tier is one of
// the four and whose spaceless form holds no space.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/CountryTiers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string country = sup::ParseCountryAnswer(text);
    if (country.size() > size) std::abort();
    const int tier = sup::CountryTier(country);
    if (tier < 1 || tier > 4) std::abort();
    if (sup::WithoutSpaces(country).find(' ') != std::string::npos) std::abort();
    return 0;
}
