#pragma once
// What the screens ask of the ad manager: a full-screen ad between screens. The ad manager
// component implements it; the screens find it in the world and skip the ad when there is none.

namespace sup {

class InterstitialAds {
  public:
    virtual ~InterstitialAds() = default;
    virtual void ShowInterstitialAd() = 0;
};

}  // namespace sup
