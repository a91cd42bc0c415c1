/*
 * Sorts country names into market tiers and reads the name out of the lookup service's JSON
 * answer. ParseCountryAnswer yields the name, CountryTier looks it up in three fixed sets, and
 * WithoutSpaces makes a compact form of it. The tier has to be taken from the name with its
 * spaces, because the sets hold it that way: "United States" is tier 1, but "UnitedStates" falls
 * through to 4. Nothing here changes after the sets are built.
 */
#include "services/CountryTiers.h"

#include "platform/storage/Json.h"

namespace sup {

// The set is built on the first call and lives until the program ends, so the reference stays
// valid for callers. The transparent comparator std::less<> lets CountryTier search with a
// string_view without making a std::string. The two functions below work the same way.
const std::set<std::string, std::less<>>& TierOneCountries() {
    static const std::set<std::string, std::less<>> names{
        "Australia", "Austria", "Belgium", "Canada", "Denmark", "Finland", "France",
        "Germany", "Ireland", "Italy", "Luxembourg", "Netherlands", "New Zealand", "Norway",
        "Spain", "Sweden", "Switzerland", "United Kingdom", "United States"};
    return names;
}

const std::set<std::string, std::less<>>& TierTwoCountries() {
    static const std::set<std::string, std::less<>> names{
        "Andorra", "Argentina", "Bahamas", "Belarus", "Bolivia", "Bosnia and Herzegovina",
        "Brazil", "Brunei", "Bulgaria", "Chile", "China", "Colombia", "Costa Rica", "Croatia",
        "Cyprus", "Czech Republic", "Dominican Republic", "Ecuador", "Egypt", "Estonia", "Fiji",
        "Greece", "Guyana", "Hong Kong", "Hungary", "Iceland", "Indonesia", "Israel", "Japan",
        "Kazakhstan", "Latvia", "Lithuania", "Macao", "Malaysia", "Malta", "Mexico",
        "Montenegro", "Morocco", "Nepal", "Oman", "Panama", "Paraguay", "Peru", "Philippines",
        "Poland", "Portugal", "Puerto Rico", "Qatar", "South Korea", "Romania", "Russia",
        "Saudi Arabia", "Serbia", "Singapore", "Slovakia", "Slovenia", "South Africa",
        "Thailand", "Turkey", "Ukraine", "United Arab Emirates", "Uruguay", "Vanuatu"};
    return names;
}

const std::set<std::string, std::less<>>& TierThreeCountries() {
    static const std::set<std::string, std::less<>> names{
        "Albania", "Algeria", "Angola", "Armenia", "Azerbaijan", "Bahrain", "Bangladesh",
        "Barbados", "Belize", "Benin", "Botswana", "Burkina Faso", "Burundi", "Cambodia",
        "Cameroon", "Cape Verde", "Chad", "Comoros", "Congo", "El Salvador", "Ethiopia", "Gabon",
        "Georgia", "Guatemala", "Guinea", "Haiti", "Honduras", "India", "Iraq", "Jamaica",
        "Jordan", "Kenya", "Kuwait", "Kyrgyzstan", "Laos", "Lebanon", "Lesotho", "Macedonia",
        "Madagascar", "Mali", "Mauritania", "Mauritius", "Moldova", "Mongolia", "Mozambique",
        "Namibia", "Nicaragua", "Niger", "Nigeria", "Pakistan", "Senegal", "Sri Lanka",
        "Suriname", "Swaziland", "Tajikistan", "Tanzania", "Togo", "Trinidad and Tobago",
        "Tunisia", "Turkmenistan", "Uganda", "Uzbekistan", "Vietnam", "Zambia"};
    return names;
}

// The sets are asked in order, so a name entered in two of them would get the lower number. Case
// matters: "Japan" gives 2 and "japan" gives 4, as does an empty name from a failed lookup.
int CountryTier(std::string_view country) {
    if (TierOneCountries().contains(country)) return 1;
    if (TierTwoCountries().contains(country)) return 2;
    if (TierThreeCountries().contains(country)) return 3;
    return 4;
}

std::string ParseCountryAnswer(std::string_view body) {
    const Json::ParseResult parsed = Json::Parse(body);
    if (!parsed) return {};
    const Json* country = parsed.value->Find("country");
    const std::string* name = country ? country->AsString() : nullptr;
    // The name is copied out because the pointer leads into `parsed`, which ends with this
    // function.
    return name ? *name : std::string{};
}

// Removes the space character only; tabs and other white space stay. "Trinidad and Tobago" becomes
// "TrinidadandTobago".
std::string WithoutSpaces(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (c != ' ') out += c;
    return out;
}

}  // namespace sup
