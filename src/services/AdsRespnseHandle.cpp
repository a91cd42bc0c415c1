/*
 * Drives two clocks from Update: one counts down to a forced interstitial with a warning, the
 * other counts up from the last close. When the countdown ends, a routine asks the ad manager for
 * the ad a second later, and the ad's close event restarts both clocks. Ad events may arrive on
 * another thread, so they touch only the shared Flags and post the real work through its link.
 * That link must therefore exist, made on the main thread, before an event can arrive. A rewarded
 * video takes two events: the reward sets a flag, and the close posts the payout if the flag is
 * set.
 */
#include "services/AdsRespnseHandle.h"

#include <algorithm>
#include <cmath>

#include "common/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "screens/RewardedVideoPayout.h"
#include "screens/UIManager.h"
#include "services/AdEventList.h"
#include "services/BrenlaxAdManage.h"

namespace sup {

// Builds the link once and keeps it. The pointer is not atomic, so creating it while a callback
// reads it would be a data race; ConnectTo therefore calls this before it adds a listener.
void AdsRespnseHandle::EnsureLink() {
    if (!flags_->link) flags_->link = std::make_shared<const MainThreadLink<AdsRespnseHandle>>(world().dispatcher(), *this);
}

// A component that fails to claim the instance stops here. Only an object without a parent is
// registered to survive scene loads.
void AdsRespnseHandle::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    if (!gameObject().parent()) world().KeepAcrossScenes(gameObject());
    EnsureLink();
}

// The handlers hold a shared copy of the flags and not the component, so a late event still has
// valid memory to write to. Each call adds the handlers again, so connecting the same events twice
// would make every event count twice.
void AdsRespnseHandle::ConnectTo(BrenlaxAdEvents& events) {
    EnsureLink();
    events.OnInterstitialAdClose.AddListener([flags = flags_] { OnInterstitialClosed(*flags); });
    events.OnUserEarnedRewardEvent.AddListener([flags = flags_] { OnRewardEarned(*flags); });
    events.OnAdClosedEvent.AddListener([flags = flags_] { OnRewardedClosed(*flags); });
}

void AdsRespnseHandle::OnInterstitialClosed(const Flags& flags) {
    flags.link->Post([](AdsRespnseHandle& handle) { handle.AfterInterstitialAdCloseEvent(); });
}

void AdsRespnseHandle::OnRewardEarned(Flags& flags) { flags.completed = true; }

// Pays only when the reward came before the close; the time scale is back to 1 first.
void AdsRespnseHandle::OnRewardedClosed(Flags& flags) {
    flags.closed = true;
    // The closed list is also raised for banners and app-open ads, so a close with no earned
    // reward must end here without a payout.
    if (!flags.completed) return;
    flags.link->Post([](AdsRespnseHandle& handle) { handle.world().SetTimeScale(1); });
    flags.link->Post([](AdsRespnseHandle& handle) { handle.GiveRewardToUser(); });
}

void AdsRespnseHandle::IntersititialAdClose() {
    EnsureLink();
    OnInterstitialClosed(*flags_);
}

// Needs no link, because it only sets an atomic flag; the payout waits for the close.
void AdsRespnseHandle::RewardedAdEarnRewardEvent() { OnRewardEarned(*flags_); }

void AdsRespnseHandle::RewardedAdCloseEvent() {
    EnsureLink();
    OnRewardedClosed(*flags_);
}

// Reads timeForAd, so that must be set beforehand; at its default of 0 the countdown would end on
// the first Update.
void AdsRespnseHandle::Start() {
    if (Instance.get() != this) return;
    StartRoutine(AdTimer());
    interupticeAdTimerIsRunning = true;
    remainingInteruptiveAdTime = static_cast<float>(timeForAd);
    minimumInterstitialAdTimerIsRunning = true;
    minimumInterstitialAdTime = BrenlaxAdManage::kMinimumInterstitialSeconds;  // the first may show at once
}

void AdsRespnseHandle::Update() {
    const float frame = time().deltaTime;
    if (interupticeAdTimerIsRunning) {
        // A frame that takes the remainder to 0 or below does not end the countdown itself; the
        // else branch does so on the next frame.
        if (remainingInteruptiveAdTime > 0) {
            remainingInteruptiveAdTime -= frame;
            if (remainingInteruptiveAdTime < kWarningSeconds) DisplayTime(remainingInteruptiveAdTime);
        } else {
            remainingInteruptiveAdTime = 0;
            // Stopping the clock makes this branch run once. It starts again when an interstitial
            // closes or ResetTimerAtInterstitialAdClose is called.
            interupticeAdTimerIsRunning = false;
            SetAlertText("");
            // The warning has counted down; the panel goes with its text rather than stand empty
            // for the second before the ad.
            ShowAlert(false);
            BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get();
            if (manager && manager->isAdmobInterstitialAdAvailable())
                StartRoutine(ShowIntruptiveAdmobAd());
        }
    }
    if (minimumInterstitialAdTimerIsRunning) minimumInterstitialAdTime += frame;
}

std::string AdsRespnseHandle::WarningText(int seconds) {
    return "Ad will show after " + std::to_string(seconds) + " seconds.";
}

// Adding 1 before rounding down makes the text count whole seconds still to come: 2.4 s left gives
// 3.4 and reads 3, and 0.5 s left reads 1. With 3.5 s left the sum is 4.5, so nothing is shown yet
// although Update already calls this.
void AdsRespnseHandle::DisplayTime(float remainder) {
    const float t = remainder + 1;
    const int n = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    if (t > 4) return;
    ShowAlert(true);
    SetAlertText(WarningText(n));
}

// Both the UI manager and its alert may be absent, in which case the countdown runs on without a
// visible warning.
void AdsRespnseHandle::ShowAlert(bool shown) const {
    if (const UIManager* ui = UIManager::instance.get(); ui && ui->ads.interuptiveAdAlert)
        ui->ads.interuptiveAdAlert->SetActive(shown);
}

void AdsRespnseHandle::SetAlertText(const std::string& text) const {
    if (const UIManager* ui = UIManager::instance.get(); ui && ui->ads.interuptiveAdAlertText)
        ui->ads.interuptiveAdAlertText->text = text;
}

Routine AdsRespnseHandle::ShowIntruptiveAdmobAd() {
    co_await WaitSeconds(kInterruptiveShowDelay);
    // The manager is looked up after the wait, since the one seen when the routine started may be
    // gone by now.
    if (BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get()) manager->ShowIntruptiveInterstitialAd();
}

// With timeForAd 60 and durrantionOfLoadAd 45, an ad is requested at 45 s if none is marked loaded
// and shown 15 s later, then the cycle repeats. durrantionOfLoadAd must not exceed timeForAd, or
// the second wait turns negative.
Routine AdsRespnseHandle::AdTimer() {
    if (!isTimeBaseAd) {
        co_await NextFrame{};
        co_return;
    }
    for (;;) {
        co_await WaitSeconds(static_cast<float>(durrantionOfLoadAd));
        if (!isInsterstitialAdLoaded) LoadAd();
        co_await WaitSeconds(static_cast<float>(timeForAd - durrantionOfLoadAd));
        ShowAd();
    }
}

void AdsRespnseHandle::AfterInterstitialAdCloseEvent() {
    // Comes first because the clocks and delays below run on scaled time and would stand still at
    // a scale of 0.
    world().SetTimeScale(1);
    CallLater("UnloadUnusedResources", kUnloadDelay, [this] { UnloadUnusedResources(); });
    LoadAd();
    remainingInteruptiveAdTime = static_cast<float>(timeForAd);
    interupticeAdTimerIsRunning = true;
    minimumInterstitialAdTime = 0;
    minimumInterstitialAdTimerIsRunning = true;
    ShowAlert(false);
}

void AdsRespnseHandle::GiveRewardToUser() {
    // Cleared before paying, so the next close needs a reward of its own.
    flags_->completed = false;
    flags_->closed = false;
    if (RewardedVideoPayout* payout = world().FindComponent<RewardedVideoPayout>())
        payout->GiveUserCashAfterWatchingRewardedVideo();
    CallLater("UnloadUnusedResources", kUnloadDelay, [this] { UnloadUnusedResources(); });
    CallLater("LoadRewardedAd", 0, [this] { LoadRewardedAd(); });
}

void AdsRespnseHandle::LoadAd() {
    BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get();
    if (manager && !manager->isAdmobInterstitialAdAvailable()) manager->RequestAndLoadInterstitialAd();
}

// Clears the earned flag even when no request is made. LoadRewardedAd comes here only while no
// rewarded ad is ready, and so leaves the flag alone otherwise.
void AdsRespnseHandle::LoadReward() {
    BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get();
    if (manager && !manager->RewardAdsLoadedStatus()) manager->RequestAndLoadRewardedAd();
    flags_->completed = false;
}

void AdsRespnseHandle::LoadRewardedAd() {
    BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get();
    if (manager && !manager->RewardAdsLoadedStatus()) LoadReward();
}

void AdsRespnseHandle::ShowAd() {
    if (BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get()) manager->ShowInterstitialAd();
}

void AdsRespnseHandle::ShowRewardedAd() {
    if (BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get()) manager->ShowRewardedAd();
}

// The engine keeps no assets it could let go of; the request is counted.
void AdsRespnseHandle::UnloadUnusedResources() { ++unloadUnusedResourcesRequests; }

// With timeForAd 120, a remainder of 30 becomes 80 and one of 90 is capped at 120. A countdown
// that has stopped is not restarted by this.
void AdsRespnseHandle::DelayTheTimeToShowInterstitialAdd() {
    if (remainingInteruptiveAdTime < 0) return;
    remainingInteruptiveAdTime = std::min(remainingInteruptiveAdTime + kDelaySeconds, static_cast<float>(timeForAd));
}

void AdsRespnseHandle::ResetMinimumAdTimer() {
    minimumInterstitialAdTime = 0;
    minimumInterstitialAdTimerIsRunning = true;
}

// Restarts the countdown alone; ResetMinimumAdTimer does the same for the other clock, and
// AfterInterstitialAdCloseEvent resets both.
void AdsRespnseHandle::ResetTimerAtInterstitialAdClose() {
    remainingInteruptiveAdTime = static_cast<float>(timeForAd);
    interupticeAdTimerIsRunning = true;
}

void AdsRespnseHandle::ResetTimeScale() { world().SetTimeScale(1); }

}  // namespace sup
