#pragma once
// When interstitials may appear and what happens around full-screen ads: the minimum-interval
// clock (seconds since the last interstitial closed), the interruptive countdown that forces an
// interstitial with an on-screen warning, the optional time-based loop, the work after an
// interstitial closes, and the payout of a rewarded video. All clocks run on scaled time. Kept
// across scene loads.
//
// The three handlers the ad manager's event lists call (IntersititialAdClose,
// RewardedAdEarnRewardEvent, RewardedAdCloseEvent) may run on the ads service's thread: they
// only set flags or post to the main thread.

#include <atomic>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "services/MainThreadLink.h"

namespace sup {

struct BrenlaxAdEvents;

class AdsRespnseHandle : public Component {
  public:
    static inline Ref<AdsRespnseHandle> Instance;
    static constexpr float kWarningSeconds = 5;       // the warning is looked at below this
    static constexpr float kDelaySeconds = 50;        // DelayTheTimeToShowInterstitialAdd
    static constexpr float kInterruptiveShowDelay = 1;
    static constexpr float kUnloadDelay = 2;

    bool isTimeBaseAd = false;
    int timeForAd = 0;
    int durrantionOfLoadAd = 0;
    bool isInsterstitialAdLoaded = false;
    bool interupticeAdTimerIsRunning = false;
    float remainingInteruptiveAdTime = 0;
    bool minimumInterstitialAdTimerIsRunning = false;
    float minimumInterstitialAdTime = 0;
    int unloadUnusedResourcesRequests = 0;

    bool isRewardAdCompleted() const { return flags_->completed.load(); }
    bool isRewardAdClose() const { return flags_->closed.load(); }

    // Connects the ad manager's interstitial-closed, reward-earned and ad-closed lists to the
    // three handlers below.
    void ConnectTo(BrenlaxAdEvents& events);

    // Off-thread safe.
    void IntersititialAdClose();
    void RewardedAdEarnRewardEvent();
    void RewardedAdCloseEvent();

    void AfterInterstitialAdCloseEvent();
    void GiveRewardToUser();
    void LoadAd();
    void LoadReward();
    void LoadRewardedAd();
    void ShowAd();
    void ShowRewardedAd();
    void UnloadUnusedResources();
    void DelayTheTimeToShowInterstitialAdd();
    void ResetMinimumAdTimer();
    void ResetTimerAtInterstitialAdClose();
    void ResetTimeScale();
    void InterstitialLoadAdEvent() { isInsterstitialAdLoaded = true; }
    void InterstitialFailToLoadEvent() { isInsterstitialAdLoaded = false; }
    void InterstitialAdOpenEvent() {}
    void RewardedAdFailToShowEvent() {}
    void RewardedLoadEvent() {}

    // The warning for the remainder r: shown from 3 s left, counting 3, 2, 1.
    void DisplayTime(float remainder);
    static std::string WarningText(int seconds);
    Routine ShowIntruptiveAdmobAd();
    Routine AdTimer();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // What the off-thread handlers touch; shared with them so a late callback finds it.
    struct Flags {
        std::atomic<bool> completed{false};
        std::atomic<bool> closed{false};
        std::shared_ptr<const MainThreadLink<AdsRespnseHandle>> link;  // set on the main thread first
    };
    static void OnInterstitialClosed(const Flags& flags);
    static void OnRewardEarned(Flags& flags);
    static void OnRewardedClosed(Flags& flags);
    void EnsureLink();
    void ShowAlert(bool shown) const;
    void SetAlertText(const std::string& text) const;

    const std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
};

}  // namespace sup
