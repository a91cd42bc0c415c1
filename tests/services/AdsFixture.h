#pragma once
// The ad manager, its consent wrapper and the pacing handler as the loading scene makes them,
// over the real ads stand-in (which calls back on its own thread), with a bare screen controller
// holding the ad panels and a payout that records each call: how often, on which thread, and at
// which time scale.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>

#include "content/GameContent.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/ConsentService.h"
#include "platform/services/MobileAdsStandIn.h"
#include "platform/services/StandInControls.h"
#include "platform/storage/Preferences.h"
#include "screens/RewardedVideoPayout.h"
#include "screens/UIManager.h"
#include "services/AdsRespnseHandle.h"
#include "services/BrenlaxAdManage.h"
#include "services/GoogleMobileAdsConsentController.h"
#include "support/Steps.h"

namespace sup::ads_test {

class MemoryPreferences : public Preferences {
  public:
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override { ints[std::string(key)] = value; }
    std::string GetString(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
    void SetString(std::string_view, std::string_view) override {}
    bool HasKey(std::string_view key) const override { return ints.count(std::string(key)) != 0; }
    void DeleteKey(std::string_view key) override { ints.erase(std::string(key)); }
    void DeleteAll() override { ints.clear(); }
    std::vector<std::string> Keys() const override;
    Json Snapshot() const override { return Json::MakeObject(); }

    std::map<std::string, int> ints;
};

// Counts the calls the game makes of the service, and passes them on to the stand-in.
class CountingAds : public MobileAds {
  public:
    explicit CountingAds(MobileAds& inner) : inner_(inner) {}
    void SetiOSAppPauseOnBackground(bool pause) override { inner_.SetiOSAppPauseOnBackground(pause); }
    void SetRequestConfiguration(const RequestConfiguration& c) override { inner_.SetRequestConfiguration(c); }
    void Initialize(std::function<void(const InitializationStatus&)> done) override {
        ++initializations;
        inner_.Initialize(std::move(done));
    }
    void SubscribeAppStateChanged(std::function<void(AppState)> handler) override {
        ++appStateSubscriptions;
        inner_.SubscribeAppStateChanged(std::move(handler));
    }
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, ScreenOrientation orientation,
              AdLoadCallback onLoaded) override {
        ++loads[format];
        lastAdUnit[format] = adUnitId;
        lastRequest = request;
        inner_.Load(format, adUnitId, request, orientation, std::move(onLoaded));
    }
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdPosition position) override {
        return inner_.CreateBanner(adUnitId, position);
    }
    void OpenAdInspector(AdErrorCallback onClosed) override { inner_.OpenAdInspector(std::move(onClosed)); }
    ConsentService& consent() override {
        ++consentCalls;
        return inner_.consent();
    }

    int initializations = 0;
    int appStateSubscriptions = 0;
    int consentCalls = 0;
    std::map<AdFormat, int> loads;
    std::map<AdFormat, std::string> lastAdUnit;
    AdRequest lastRequest;

  private:
    MobileAds& inner_;
};

class RecordingPayout : public Component, public RewardedVideoPayout {
  public:
    void GiveUserCashAfterWatchingRewardedVideo() override {
        ++paid;
        onMainThread = std::this_thread::get_id() == mainThread;
        timeScaleAtPayout = world().timeScale();
    }
    int paid = 0;
    bool onMainThread = false;
    float timeScaleAtPayout = -1;
    std::thread::id mainThread = std::this_thread::get_id();
};

class AdsRun : public ::testing::Test {
  protected:
    AdsRun();
    ~AdsRun() override;

    // Builds the three components as the loading scene does; their start steps run on the next
    // frame.
    void Build();
    void Seconds(float seconds) { test::StepSeconds(world, seconds); }
    void Frames(int frames) { test::StepFrames(world, frames); }
    bool Until(const std::function<bool()>& done, float maxSeconds) { return test::StepUntil(world, done, maxSeconds); }
    void SetOnline(bool online) {
        controls.networkReachable = online;
        device.networkReachable = online;
    }
    // Started and initialised, with an interstitial and a rewarded ad loaded and no load under way.
    void StartWithAdsLoaded();
    // Shows and closes the ad the stand-in shows now, after `seconds` on screen.
    void WatchAndClose(float seconds);

    BrenlaxAdManage& manager() { return *BrenlaxAdManage::Instance; }
    AdsRespnseHandle& pacing() { return *AdsRespnseHandle::Instance; }
    bool AlertShown() const { return ui->ads.interuptiveAdAlert->activeSelf(); }
    const std::string& AlertText() const { return ui->ads.interuptiveAdAlertText->text; }

    ScopedLogCapture logs;
    GameContent content;
    DeviceInfo device;
    StandInControls controls;
    MemoryPreferences preferences;
    std::shared_ptr<Services> services = std::make_shared<Services>();
    World world;
    std::unique_ptr<MobileAdsStandIn> standIn;
    std::unique_ptr<CountingAds> sdk;
    UIManager* ui = nullptr;
    RecordingPayout* payout = nullptr;
};

}  // namespace sup::ads_test
