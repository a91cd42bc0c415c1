#pragma once
// The ad manager's service settings: the ad unit id of each format, the request keyword, the
// hashed test device id, and the two test flags. Every id defaults to the ad service's
// published test id for its format; the settings file's "ads" object may replace any of them.

#include <string>

namespace sup {

namespace ad_test_ids {
inline constexpr const char* kBanner = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kInterstitial = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kRewarded = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* kRewardedInterstitial = "ca-app-pub-3940256099942544/5354046379";
inline constexpr const char* kAppOpen = "ca-app-pub-3940256099942544/9257395921";
inline constexpr const char* kIosInterstitial = "ca-app-pub-3940256099942544/4411468910";
inline constexpr const char* kIosRewarded = "ca-app-pub-3940256099942544/1712485313";
}  // namespace ad_test_ids

struct AdServiceSettings {
    std::string androidInterstitialAdId = ad_test_ids::kInterstitial;
    std::string iosInterstitialAdId = ad_test_ids::kIosInterstitial;
    std::string androidRewardAdId = ad_test_ids::kRewarded;
    std::string iosRewardedAdId = ad_test_ids::kIosRewarded;
    std::string bannerAdId = ad_test_ids::kBanner;
    std::string rewardedInterstitialAdId = ad_test_ids::kRewardedInterstitial;
    std::string appOpenAdId = ad_test_ids::kAppOpen;
    std::string requestKeyword = "supermarket";
    std::string testDeviceHashedId = "5C3E9F1A7B2D4E6F8091A2B3C4D5E6F7";
    bool isTesing = false;
    bool dontshowAdInTesting = false;
};

}  // namespace sup
