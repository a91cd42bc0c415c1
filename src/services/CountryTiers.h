#pragma once
// The four market tiers of the country lookup, and the reading of the lookup service's answer.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace sup {

// The country's English name as the lookup service writes it; names are compared exactly.
const std::set<std::string, std::less<>>& TierOneCountries();
const std::set<std::string, std::less<>>& TierTwoCountries();
const std::set<std::string, std::less<>>& TierThreeCountries();

// 1, 2 or 3 by the lists above; 4 for every other name.
int CountryTier(std::string_view country);

// The "country" member of the answer's JSON object; empty when the answer is not an object,
// has no such member or it is not a string. Never throws.
std::string ParseCountryAnswer(std::string_view body);

// The name with every space removed, as the second country event carries it.
std::string WithoutSpaces(std::string_view name);

}  // namespace sup
