#pragma once
// The rewarded-video widgets of the screens: the cash per level, the three offer labels the
// HUD writes, and the loading and interruption panels the ad pacing drives.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sup {

struct RewardedVideoCashAmount {
    std::vector<int> rewardedVideoAmount;  // cash per level index
};

struct Ads {
    RewardedVideoCashAmount rewardedVideoCashAmount;
    // Offer labels: "Get <sprite=0> " and the level's amount.
    Ref<Text> storeCashAmount;
    Ref<Text> notEnougghCashPanelCashAmount;
    Ref<Text> cartgetCashButton;

    Ref<GameObject> adLoadingPanel;
    Ref<Text> adLoadingText;
    Ref<GameObject> adLaodingImage;
    Ref<Button> adOkayBtn;
    Ref<Button> adRetryBtn;
    Ref<GameObject> interuptiveAdAlert;
    Ref<Text> interuptiveAdAlertText;
};

}  // namespace sup
