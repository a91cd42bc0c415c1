// Rewarded-video cash: the offers start a video (or the ad loading panel when none is loaded),
// and a video watched to the end pays the level's amount with the cash burst and the event of
// the screen it was started from. Also the test buttons that add or take fixed amounts.

#include <algorithm>
#include <cstddef>
#include <string>

#include "effects/ImageMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "save/GameEconomy.h"
#include "screens/RewardedAds.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"

namespace sup {

namespace {
// Pays cash for rewarded videos and reports where they were started. GetCash shows a loaded video
// or falls back to the loading panel, and GiveUserCashAfterWatchingRewardedVideo later pays
// RewardedVideoAmount. Between the two, NECPanelOpened and rvPath hold the origin, and paying
// resets them so that the next video is not counted for an old screen.
constexpr int kTestSmallAmount = 500;
constexpr int kTestLargeAmount = 1000;

void Hide(const Ref<GameObject>& panel) {
    if (panel && panel->activeSelf()) panel->SetActive(false);
}

void Report(const char* event) {
    if (FirebaseManager* reporter = FirebaseManager::Instance.get()) reporter->ReportEvent(event);
}

// Null for None, which the caller takes as nothing to report.
const char* NotEnoughCashEvent(NotEnoughCashPanelOpened from) {
    switch (from) {
        case NotEnoughCashPanelOpened::FromCartBuyScreen:
            return "S_NEC_Cart_RVSeen";
        case NotEnoughCashPanelOpened::FromShelfBuyScreen:
            return "S_NEC_Shelf_RVSeen";
        case NotEnoughCashPanelOpened::FromSelectedItemsPaymentScreen:
            return "MP_NEC_ItemsSelected_RVSeem";
        case NotEnoughCashPanelOpened::None:
            break;
    }
    return nullptr;
}

const char* PathEvent(RVPath path) {
    switch (path) {
        case RVPath::ShopTopBarRV:
            return "S_TopBar_RVSeen";
        case RVPath::cartPaymentRV:
            return "S_CartPaymentScreen_RVSeen";
        case RVPath::None:
            break;
    }
    return nullptr;
}
}  // namespace

// Gives 0 when the amounts list is empty or there is no economy data. Levels past the end of the
// list get its last amount: with three amounts, level 7 uses index 2.
int UIManager::RewardedVideoAmount() const {
    const std::vector<int>& amounts = ads.rewardedVideoCashAmount.rewardedVideoAmount;
    const GameEconomyData* economy = Economy();
    if (amounts.empty() || !economy) return 0;
    // The clamp must come before the cast: a negative level would turn into a huge unsigned number
    // and get the last amount instead of the first.
    const auto level = static_cast<std::size_t>(std::clamp(economy->levelNumber, 0, kLastLevel));
    return amounts[std::min(level, amounts.size() - 1)];
}

void UIManager::GetCash() {
    RewardedAds* rewarded = world().FindComponent<RewardedAds>();
    if (rewarded && rewarded->RewardAdsLoadedStatus()) {
        rewarded->ShowRewardedAd();
        return;
    }
    // Shown again from hidden, so the loading panel's wait starts over.
    GameObject* loading = ads.adLoadingPanel.get();
    if (!loading) return;
    loading->SetActive(false);
    loading->SetActive(true);
}

void UIManager::GetCashFromStoreTopBar() {
    GetCash();
    // Kept until a video is paid out, even if GetCash only showed the loading panel this time.
    rvPath = RVPath::ShopTopBarRV;
}

void UIManager::CloseAdLoadingPanel() {
    if (ads.adLoadingPanel) ads.adLoadingPanel->SetActive(false);
}

void UIManager::RetryToLoadAd() {
    if (!ads.adLoadingPanel) return;
    ads.adLoadingPanel->SetActive(false);
    ads.adLoadingPanel->SetActive(true);
}

void UIManager::GiveUserCashAfterWatchingRewardedVideo() {
    Hide(ads.adLoadingPanel);
    Hide(NotEnoughCashPanel);
    AddTheCashValue(RewardedVideoAmount());
    if (imageMover) imageMover->SpawnAndMoveCashFromCenterToTopRight();
    // The panel was hidden directly, not through CloseNotEnoughCashPanel, which would have reset
    // the origin before it could be reported. This origin and rvPath are tested separately, so one
    // video can report two events.
    if (const char* event = NotEnoughCashEvent(NECPanelOpened)) {
        Report(event);
        NECPanelOpened = NotEnoughCashPanelOpened::None;
    }
    if (const char* event = PathEvent(rvPath)) {
        Report(event);
        rvPath = RVPath::None;
    }
}

// Pays the same amount as a watched video, but without the cash burst, the events or the reset of
// the origin.
void UIManager::GiveRVCash() { AddTheCashValue(RewardedVideoAmount()); }
void UIManager::GiveMinusRVCash() { MinusTheCashValue(RewardedVideoAmount()); }
void UIManager::Give500Cash() { AddTheCashValue(kTestSmallAmount); }
void UIManager::Give1000Cash() { AddTheCashValue(kTestLargeAmount); }
void UIManager::GiveMinus500Cash() { MinusTheCashValue(kTestSmallAmount); }
void UIManager::GiveMinus1000Cash() { MinusTheCashValue(kTestLargeAmount); }

}  // namespace sup
