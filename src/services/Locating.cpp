/*
 * Looks up the country on each start until one answer has been reported; a stored flag then stops
 * Start from asking. DetectCountry fetches the answer and retries failures, and ReportCountry
 * turns it into a tier and events before setting the flag. A failed or empty answer leaves the
 * flag unset, so a later start tries again.
 */
#include "services/Locating.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/Preferences.h"
#include "platform/web/HttpClient.h"
#include "services/CountryTiers.h"

namespace sup {

void Locating::Start() {
    const Preferences* preferences = world().services().preferences;
    if (!preferences || preferences->GetInt(kFirstTimeCountryGet) != 1) StartRoutine(DetectCountry());
}

void Locating::GetCountryData() { StartRoutine(DetectCountry()); }

std::string Locating::LookupUrl() const {
    // Trailing slashes are dropped so that the joined path has exactly one: a base ending in "//"
    // loses both.
    std::string base = lookupAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/json/?fields=country";
}

Routine Locating::DetectCountry() {
    co_await WaitSeconds(1);
    HttpClient* web = world().services().web;
    if (!web || lookupAddress.empty()) co_return;
    std::unique_ptr<HttpRequest> request =
        web->Get(LookupUrl(), {kLookupLimitSeconds, std::size_t{64} << 10});
    co_await WaitUntil{[&request] { return request->Done(); }};
    const HttpResponse& answer = request->Response();
    if (!answer.ok) {
        log::Error("DD--Error : " + answer.error);
        // Failures with count at 0 and 1 each start another lookup; at 2 the chain ends.
        if (count <= 1) {
            co_await WaitSeconds(1.2f);
            StartRoutine(DetectCountry());
            ++count;
        }
        co_return;
    }
    ReportCountry(ParseCountryAnswer(answer.body));
}

void Locating::ReportCountry(const std::string& name) {
    if (name.empty()) return;
    lastAnswer = {name, CountryTier(name)};
    _country = WithoutSpaces(name);
    // Tier 2 and the name "New Zealand" would give "B_C_T2" and "B_C_T2_NewZealand".
    const std::string tier = "B_C_T" + std::to_string(lastAnswer.tierNum);
    if (AnalyticsService* sdk = world().services().analytics) {
        sdk->LogEvent(tier);
        sdk->LogEvent(tier + "_" + _country);
    }
    if (Preferences* preferences = world().services().preferences)
        preferences->SetInt(kFirstTimeCountryGet, 1);
}

}  // namespace sup
