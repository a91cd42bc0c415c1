#include "app/ServiceSettings.h"

#include <utility>

#include "app/control/CommandError.h"
#include "app/control/StandInSettings.h"
#include "app/control/WireJson.h"

namespace sup {

namespace {

// Writes fields as it meets them, so a failure can leave ads half filled; the caller therefore
// passes a copy.
bool ReadAds(const Json& section, AdServiceSettings& ads, std::string& error) {
    const Json::Object* fields = section.AsObject();
    if (!fields) {
        error = "\"ads\" must be an object";
        return false;
    }
    // Keys are compared exactly with these names, and a new text setting needs only a row here.
    std::pair<const char*, std::string*> texts[] = {
        {"androidInterstitialAdId", &ads.androidInterstitialAdId},
        {"iosInterstitialAdId", &ads.iosInterstitialAdId},
        {"androidRewardAdId", &ads.androidRewardAdId},
        {"iosRewardedAdId", &ads.iosRewardedAdId},
        {"bannerAdId", &ads.bannerAdId},
        {"rewardedInterstitialAdId", &ads.rewardedInterstitialAdId},
        {"appOpenAdId", &ads.appOpenAdId},
        {"requestKeyword", &ads.requestKeyword},
        {"testDeviceHashedId", &ads.testDeviceHashedId},
    };
    std::pair<const char*, bool*> flags[] = {{"isTesing", &ads.isTesing},
                                             {"dontshowAdInTesting", &ads.dontshowAdInTesting}};
    for (const auto& [key, value] : *fields) {
        bool known = false;
        for (auto& [name, target] : texts) {
            if (key != name) continue;
            known = true;
            const std::string* text = value.AsString();
            if (!text) {
                error = "\"ads\": \"" + key + "\" must be a string";
                return false;
            }
            *target = *text;
        }
        for (auto& [name, target] : flags) {
            if (key != name) continue;
            known = true;
            // Only a JSON boolean passes; "true" in quotes is refused.
            const std::optional<bool> flag = value.AsBool();
            if (!flag) {
                error = "\"ads\": \"" + key + "\" must be true or false";
                return false;
            }
            *target = *flag;
        }
        // An unknown key is an error, so a mistyped name is reported instead of being silently
        // ignored.
        if (!known) {
            error = "\"ads\": unknown setting \"" + key + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace

bool ApplyServiceSettings(const Json& settings, AdServiceSettings& ads, StandInControls& standIns,
                          std::string& error) {
    AdServiceSettings nextAds = ads;
    StandInControls nextStandIns = standIns;
    // A missing section is not an error and leaves its current values.
    if (const Json* section = settings.Find("ads"); section && !ReadAds(*section, nextAds, error)) return false;
    if (const Json* section = settings.Find("sdk")) {
        try {
            // Reading starts from the current controls and reports a bad field by throwing.
            nextStandIns = ReadStandInControls(ToWire(*section), nextStandIns);
        } catch (const CommandError& e) {
            error = std::string("\"sdk\": ") + e.what();
            return false;
        }
    }
    ads = std::move(nextAds);
    standIns = std::move(nextStandIns);
    return true;
}

}  // namespace sup
