#pragma once
// The house ad: fetches the catalogue of the maker's other apps at start, picks the next app to
// promote (rotating through the catalogue, skipping apps installed on the device and apps shown
// too often), gets its picture through WebRequests and keeps a ready ad. ShowHouseAds shows it on
// the panel; a tap on the picture opens the app's store page; closing prepares the next app.
// WebRequests and ShowHouseAdAnimation sit on the same object.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "services/HouseAdCatalogue.h"

namespace sup {

class GameObject;
class Image;
struct DeviceInfo;
struct Picture;

struct Ad {
    std::string id;
    std::string name;
    std::string image;  // the sprite made from the picture
    std::string value;
    std::string desc;
};

// Handlers connected by the scene; raised on the main thread.
struct HouseAdEventList {
    std::vector<std::function<void()>> handlers;
    void AddListener(std::function<void()> handler) { handlers.push_back(std::move(handler)); }
    void Invoke() const {
        const auto calling = handlers;
        for (const auto& handler : calling)
            if (handler) handler();
    }
};

class HouseAdServerData : public Component {
  public:
    static inline Ref<HouseAdServerData> Instance;
    static constexpr const char* kHouseAdCounter = "houseAdCounter";
    static constexpr const char* kPictureSprite = "houseAdPicture";
    static constexpr const char* kLoadingNextAd = "Loading Next Ad....";
    // Real seconds: the ad shows over the paused game.
    static constexpr float kShowRetrySeconds = 2;
    // Status text; "Loading Next Ad...." once the next ad is asked for.
    static inline std::string adLoadStatus;

    std::vector<AdDateFromServer> adData;
    std::optional<Ad> ad;
    std::string URL_Android;
    std::string URL_IOS;
    std::string url;
    int currentAd = 0;
    bool isLoaded = false;
    bool isLoaded1 = false;  // the second downloader's mark; no operation starts it
    bool isLoadingAd = false;
    Ref<Image> AdImage;
    Ref<GameObject> panel;  // its first child is the visible card
    bool isShow = false;
    std::string deviceInfo = "_p.jpg";
    RoutineHandle download_coroutine;
    bool IsAdAvailableForThisUser = true;
    int maxAdCounter = 0;
    int maxRecheckCounter = 0;
    int counter = 0;
    HouseAdEventList OnAdLoaded;
    HouseAdEventList OnAdOpened;
    HouseAdEventList OnAdClicked;

    // Whether the catalogue arrived and was read this run (false while it is on its way).
    bool catalogueRead() const { return catalogueRead_; }
    bool showRetryPending() const { return IsRoutineRunning(retry_); }

    void ShowHouseAds() { ShowHouseAd(); }
    // True when the ready ad was shown or a retry is scheduled; false when loading starts.
    bool ShowHouseAd();
    void ClickADBtn();
    void DisableAd(bool val);
    void LoadHouseAd();
    void Processjson(const std::string& data);
    void DownloadImages(int countId);
    int CheckAnyAvailableAds() const;
    bool CheckAppInstall(const std::string& bundleId) const;
    void StopImageDownload();
    static float DeviceDiagonalSizeInInches(const DeviceInfo& device);

    void Awake() override;
    void Start() override;

  private:
    void RequestDownloadImageService(AdDateFromServer entry);
    void PictureArrived(const AdDateFromServer& entry, Picture picture);
    void FallbackDownload(AdDateFromServer entry);
    int ShowCount(const std::string& id) const;
    void StoreCurrentAd(int index);
    bool InCatalogue(int index) const { return index >= 0 && index < int(adData.size()); }

    Routine RetryShow();

    bool catalogueRead_ = false;
    RoutineHandle retry_;
};

}  // namespace sup
