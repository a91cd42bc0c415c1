#pragma once
// What the screens ask of the ad manager for rewarded videos: whether one is loaded, and to show
// it. The ad manager component implements it and pays through
// UIManager::GiveUserCashAfterWatchingRewardedVideo when the video was watched to the end; the
// screens find it in the world and open the ad loading panel when there is none or none loaded.

namespace sup {

class RewardedAds {
  public:
    virtual ~RewardedAds() = default;
    virtual bool RewardAdsLoadedStatus() const = 0;
    virtual void ShowRewardedAd() = 0;
};

}  // namespace sup
