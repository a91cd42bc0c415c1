/*
 * Asks for the house ad when the panel opens, then polls it each frame. waitingForAd_ remembers
 * that the opening has not yet been met with a visible ad, and it is cleared as soon as the ad's
 * panel is seen active.
 */
#include "services/MoreGamesHouseAd.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "services/HouseAdServerData.h"

namespace sup {

namespace {
bool Shown(const HouseAdServerData& server) { return server.panel && server.panel->activeSelf(); }

const char* Status(const HouseAdServerData* server) {
    // The order matters: a missing or empty catalogue is reported before loading, and loading
    // before the check for switched-on entries.
    if (!server || !server->catalogueRead() || server->adData.empty() || !server->IsAdAvailableForThisUser)
        return MoreGamesHouseAd::kNoGames;
    if (server->isLoadingAd)
        return HouseAdServerData::adLoadStatus.empty() ? MoreGamesHouseAd::kLoading
                                                       : HouseAdServerData::adLoadStatus.c_str();
    return server->CheckAnyAvailableAds() < 0 ? MoreGamesHouseAd::kNoGames : MoreGamesHouseAd::kLater;
}
}  // namespace

void MoreGamesHouseAd::OnEnable() {
    HouseAdServerData* server = HouseAdServerData::Instance.get();
    if (!server) return;
    server->ShowHouseAds();
    // ShowHouseAds returns nothing, so the panel's state tells whether the ad really opened.
    waitingForAd_ = !Shown(*server);
}

void MoreGamesHouseAd::Update() {
    HouseAdServerData* server = HouseAdServerData::Instance.get();
    if (server && Shown(*server)) waitingForAd_ = false;
    // An ad that got ready while the panel stayed open shows then; the house ad's own retries
    // go first.
    if (server && waitingForAd_ && server->isLoaded && !server->showRetryPending()) {
        server->ShowHouseAds();
        waitingForAd_ = !Shown(*server);
    }
    if (!statusText) return;
    const char* status = Status(server);
    // Written only on a change, so the text is not set again every frame.
    if (statusText->text != status) statusText->text = status;
}

}  // namespace sup
