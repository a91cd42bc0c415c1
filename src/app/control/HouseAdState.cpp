/*
 * Reads the house-ad server component and what surrounds it into two keys of the state, `houseAds`
 * and `storePagesOpened`. AddHouseAdState takes the server from its Instance and hands it to
 * HouseAd, which turns each catalogue row into JSON with Entry and adds the chosen ad, its picture
 * and the request counts. Both keys are written on every call, so a reader tests their values and
 * not whether they are there.
 */
#include "app/control/HouseAdState.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/AppStore.h"
#include "platform/web/Pictures.h"
#include "services/HouseAdServerData.h"
#include "services/WebRequests.h"

namespace sup {

namespace {

using OJson = nlohmann::ordered_json;

OJson Entry(const AdDateFromServer& e) {
    return {{"id", e.id}, {"name", e.name}, {"image_url", e.image_url}, {"value", e.value}, {"desc", e.desc}};
}

OJson HouseAd(const HouseAdServerData& server, const World& world) {
    OJson entries = OJson::array();
    for (const AdDateFromServer& e : server.adData) entries.push_back(Entry(e));
    OJson ad = nullptr;
    if (server.ad)
        ad = {{"id", server.ad->id}, {"name", server.ad->name}, {"image", server.ad->image},
              {"value", server.ad->value}, {"desc", server.ad->desc}};
    // Stays null unless there is a picture service and it holds a sprite under kPictureSprite, so
    // a size here means the picture is really held.
    OJson picture = nullptr;
    if (const PictureService* pictures = world.services().pictures)
        if (const Picture* p = pictures->Sprite(HouseAdServerData::kPictureSprite))
            picture = {{"sprite", HouseAdServerData::kPictureSprite}, {"width", p->width}, {"height", p->height}};
    // The counters sit in a WebRequests component on the server's own object; without one both
    // counts read 0.
    const WebRequests* web = server.GetComponent<WebRequests>();
    return {{"url", server.url},
            {"catalogueRead", server.catalogueRead()},
            {"adData", entries},
            {"currentAd", server.currentAd},
            {"isLoaded", server.isLoaded},
            {"isLoadingAd", server.isLoadingAd},
            {"IsAdAvailableForThisUser", server.IsAdAvailableForThisUser},
            {"maxAdCounter", server.maxAdCounter},
            {"maxRecheckCounter", server.maxRecheckCounter},
            {"counter", server.counter},
            {"showRetryPending", server.showRetryPending()},
            {"adLoadStatus", HouseAdServerData::adLoadStatus},
            {"ad", ad},
            {"picture", picture},
            {"panelShown", server.panel && server.panel->activeInHierarchy()},
            {"textRequests", web ? web->textRequests : 0},
            {"pictureDownloads", web ? web->pictureDownloads : 0}};
}

}  // namespace

void AddHouseAdState(World& world, OJson& state) {
    const HouseAdServerData* server = HouseAdServerData::Instance.get();
    // The explicit OJson(nullptr) gives both branches of the conditional the same type.
    state["houseAds"] = server ? HouseAd(*server, world) : OJson(nullptr);
    OJson pages = OJson::array();
    if (const AppStore* store = world.services().appStore)
        for (const std::string& page : store->OpenedPages()) pages.push_back(page);
    state["storePagesOpened"] = pages;
}

}  // namespace sup
