/*
 * Carries one ad at a time from catalogue to screen. Start requests the catalogue, Processjson
 * fills adData, and LoadHouseAd settles currentAd and asks for that entry's picture.
 * PictureArrived then builds the ready ad and sets isLoaded. ShowHouseAd uses it up by clearing
 * isLoaded, so another picture must arrive before the next showing. The index in turn is also
 * stored in Preferences, so the next run begins from it.
 */
#include "services/HouseAdServerData.h"

#include <cmath>
#include <utility>

#include "common/Singleton.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/AppStore.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/web/Pictures.h"
#include "services/ShowHouseAdAnimation.h"
#include "services/WebRequests.h"

namespace sup {

namespace {
// Null for an object without children, where front() would be undefined; callers test the result.
GameObject* FirstChild(const GameObject& object) {
    return object.children().empty() ? nullptr : object.children().front();
}
}  // namespace

void HouseAdServerData::Awake() { ClaimInstance(Instance, *this); }

void HouseAdServerData::Start() {
    const Preferences* preferences = world().services().preferences;
    // The catalogue is not here yet, so the stored index can't be checked against it. LoadHouseAd
    // does that, as the catalogue may have shrunk since the index was saved.
    currentAd = preferences ? preferences->GetInt(kHouseAdCounter, 0) : 0;
    url = URL_Android;
    WebRequests* web = GetComponent<WebRequests>();
    if (!web || url.empty()) return;
    // The callbacks hold a Ref instead of this, because the component may be destroyed before the
    // answer comes; each use tests it first.
    const Ref<HouseAdServerData> self(*this);
    web->Get(
        url,
        [](const std::string& error) { log::Error("ERROR: " + error); },
        [self](const std::string& body) {
            if (self) self->Processjson(body);
        });
}

void HouseAdServerData::Processjson(const std::string& data) {
    HouseAdCatalogue catalogue = ParseHouseAdCatalogue(data);
    // A catalogue that fails as a whole leaves adData and catalogueRead_ as they were. Refused
    // single entries, below, are only logged and the remaining ones are used.
    if (!catalogue.ok()) {
        log::Error("House ads: " + catalogue.error + "; no house ads this run");
        return;
    }
    for (const std::string& why : catalogue.refused) log::Error("House ads: catalogue " + why);
    maxRecheckCounter = catalogue.elementCount;
    for (AdDateFromServer& entry : catalogue.entries) adData.push_back(std::move(entry));
    catalogueRead_ = true;
    LoadHouseAd();
}

// Gives the lowest index switched on, or -1: values "0", "1", "1" give 1. Installed apps and show
// counts play no part here.
int HouseAdServerData::CheckAnyAvailableAds() const {
    for (std::size_t i = 0; i < adData.size(); ++i)
        if (adData[i].value == "1") return static_cast<int>(i);
    return -1;
}

// Without a store the answer is false, so each app counts as not installed and stays eligible.
bool HouseAdServerData::CheckAppInstall(const std::string& bundleId) const {
    const AppStore* store = world().services().appStore;
    return store && store->HasLaunchIntent(bundleId);
}

// The app's id is itself the preference key; ShowHouseAd raises the number under the same key.
int HouseAdServerData::ShowCount(const std::string& id) const {
    const Preferences* preferences = world().services().preferences;
    return preferences ? preferences->GetInt(id, 0) : 0;
}

void HouseAdServerData::StoreCurrentAd(int index) {
    if (Preferences* preferences = world().services().preferences)
        preferences->SetInt(kHouseAdCounter, index);
}

void HouseAdServerData::LoadHouseAd() {
    // Gives ShowHouseAd a fresh set of retries for the ad about to load.
    counter = 0;
    // Ends after one correction at most: CheckAnyAvailableAds returns an index that passes this
    // test, or -1, which returns. For example, a stored 7 with values "0", "1", "0" becomes 1.
    while (!InCatalogue(currentAd) || adData[currentAd].value != "1") {
        currentAd = CheckAnyAvailableAds();
        if (currentAd == -1) {
            currentAd = 0;
            StoreCurrentAd(0);
            return;
        }
        StoreCurrentAd(currentAd);
    }
    isLoadingAd = true;
    const int count = static_cast<int>(adData.size());
    bool lastInstalled = false;
    // Steps past installed apps, wrapping at the end. With three entries, currentAd 2 installed
    // and 0 not, the first pass moves to 0 and the second stays there. The pass limit ends the
    // walk even if everything is installed.
    for (int i = 0; i < count; ++i) {
        lastInstalled = CheckAppInstall(adData[currentAd].id);
        if (lastInstalled) {
            currentAd = currentAd + 1 >= count ? 0 : currentAd + 1;
            continue;
        }
        // The show count tested is entry i's, not the entry in turn's.
        if (ShowCount(adData[i].id) < maxAdCounter) {
            DownloadImages(currentAd);
            return;
        }
    }
    // currentAd stops moving at the first app that is not installed. False here therefore means
    // such an app was found but no tested count was under maxAdCounter; it is loaded all the same.
    // True means the passes went round the whole catalogue and met only installed apps.
    if (!lastInstalled) {
        DownloadImages(currentAd);
        return;
    }
    IsAdAvailableForThisUser = false;
    // The full round has brought currentAd back to where it began, so this makes the next search
    // begin one entry later: a round of three from 1 stores 2.
    currentAd = currentAd + 1 >= count ? 0 : currentAd + 1;
    StoreCurrentAd(currentAd);
}

void HouseAdServerData::DownloadImages(int countId) {
    if (!InCatalogue(countId)) return;
    RequestDownloadImageService(adData[countId]);
}

// The entry is taken by value and copied into the callbacks, so they don't depend on adData
// staying unchanged while the download runs.
void HouseAdServerData::RequestDownloadImageService(AdDateFromServer entry) {
    WebRequests* web = GetComponent<WebRequests>();
    if (!web) return;
    // A download still running is for an entry no longer in turn: its picture would be taken
    // for this one's.
    if (download_coroutine) web->StopRoutine(download_coroutine);
    const Ref<HouseAdServerData> self(*this);
    const std::string address = entry.image_url;
    // OnAdLoaded is raised whichever way this request ends, so isLoaded, not the event, tells
    // whether an ad is ready.
    download_coroutine = web->GetTexture(
        address,
        [self, entry](const std::string& error) {
            if (!self) return;
            log::Warning("House ads: the picture of " + entry.id + " did not come: " + error);
            self->FallbackDownload(entry);
            self->OnAdLoaded.Invoke();
        },
        [self, entry](Picture picture) {
            if (!self) return;
            // An empty picture counts as a failed download and gets the same second attempt as an
            // error.
            if (picture.empty()) {
                self->FallbackDownload(entry);
            } else {
                self->PictureArrived(entry, std::move(picture));
            }
            self->OnAdLoaded.Invoke();
        },
        true);
}

// The last attempt: an error or an empty picture is dropped silently, and no OnAdLoaded follows.
void HouseAdServerData::FallbackDownload(AdDateFromServer entry) {
    WebRequests* web = GetComponent<WebRequests>();
    if (!web) return;
    const Ref<HouseAdServerData> self(*this);
    web->GetTexture(
        entry.image_url, [](const std::string&) {},
        [self, entry](Picture picture) {
            if (self && !picture.empty()) self->PictureArrived(entry, std::move(picture));
        },
        false);
}

void HouseAdServerData::PictureArrived(const AdDateFromServer& entry, Picture picture) {
    if (PictureService* pictures = world().services().pictures)
        pictures->SetSprite(kPictureSprite, std::move(picture));
    // Built from the entry that travelled with the picture, not from currentAd, which may have
    // moved during the download.
    ad = Ad{entry.id, entry.name, kPictureSprite, entry.value, entry.desc};
    isLoaded = true;
    isLoadingAd = false;
    if (AdImage) AdImage->sprite = ad->image;
}

Routine HouseAdServerData::RetryShow() {
    co_await WaitRealSeconds(kShowRetrySeconds);
    ShowHouseAd();
}

// While a picture is loading, counter goes from 0 to 1 to 2, scheduling two retries. The next call
// finds 2, starts loading afresh through LoadHouseAd and returns false.
bool HouseAdServerData::ShowHouseAd() {
    if (!InCatalogue(currentAd) || !isLoaded) {
        if (isLoadingAd && counter <= 1) {
            ++counter;
            // Keeps a single retry waiting: asking again replaces the pending one.
            StopRoutine(retry_);
            retry_ = StartRoutine(RetryShow());
            return true;
        }
        LoadHouseAd();
        return false;
    }
    if (AdImage && ad) AdImage->sprite = ad->image;
    const std::string& id = adData[currentAd].id;
    if (Preferences* preferences = world().services().preferences)
        preferences->SetInt(id, preferences->GetInt(id, 0) + 1);
    if (panel) {
        panel->SetActive(true);
        // DisableAd switches off the card as well as the panel, so activating the panel alone
        // would leave the card hidden.
        if (GameObject* card = FirstChild(*panel)) card->SetActive(true);
    }
    if (ShowHouseAdAnimation* animation = GetComponent<ShowHouseAdAnimation>())
        animation->OnOpenBtnClick();
    OnAdOpened.Invoke();
    // The OnAdOpened handlers have just run and can change the public index or catalogue, so the
    // range is checked again before storing.
    if (!InCatalogue(currentAd)) currentAd = 0;
    StoreCurrentAd(currentAd);
    isLoaded = false;
    return true;
}

void HouseAdServerData::ClickADBtn() {
    if (ad) {
        // Uses the id kept with the picture, so the store page matches what the player sees even
        // if currentAd has changed.
        if (AppStore* store = world().services().appStore) store->OpenDetailsPage(ad->id);
    } else {
        log::Warning("House ads: the picture was tapped with no ad ready");
    }
    OnAdClicked.Invoke();
    DisableAd(false);
}

// Does nothing when the panel is already hidden, even with val true. With val false the next ad is
// not loaded here; a later ShowHouseAd starts that.
void HouseAdServerData::DisableAd(bool val) {
    if (!panel || !panel->activeSelf()) return;
    if (GameObject* card = FirstChild(*panel)) {
        card->SetActive(false);
        if (GameObject* parent = card->parent()) parent->SetActive(false);
    }
    if (val) LoadHouseAd();
}

void HouseAdServerData::StopImageDownload() {
    if (!download_coroutine) return;
    // Stops every coroutine of the shared WebRequests, not just the picture's; the line after also
    // ends a pending ShowHouseAd retry.
    if (WebRequests* web = GetComponent<WebRequests>()) web->StopAllCoroutines();
    StopAllRoutines();
}

// Pythagoras on the sides in inches: 1440 by 1920 pixels at 480 dpi is 3 by 4, so 5. An unknown
// dpi of zero or less gives 0 instead of a division by zero.
float HouseAdServerData::DeviceDiagonalSizeInInches(const DeviceInfo& device) {
    if (device.dpi <= 0) return 0;
    const float width = float(device.screenWidth) / device.dpi;
    const float height = float(device.screenHeight) / device.dpi;
    return std::sqrt(width * width + height * height);
}

}  // namespace sup
