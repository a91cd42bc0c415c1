#include "AdsFixture.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElements.h"
#include "scenes/boot/BuildAdServices.h"

namespace sup::ads_test {

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = ints.find(std::string(key));
    return it == ints.end() ? defaultValue : it->second;
}

std::vector<std::string> MemoryPreferences::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : ints) keys.push_back(key);
    return keys;
}

AdsRun::AdsRun() {
    controls.adLoadLatencySeconds = 1;
    content.adPacing = {false, 60, 20};
    services->device = &device;
    services->standIns = &controls;
    services->preferences = &preferences;
    world.SetServices(services);
    standIn = CreateMobileAdsStandIn(world, controls);
    sdk = std::make_unique<CountingAds>(*standIn);
    services->ads = sdk.get();
}

AdsRun::~AdsRun() {
    // `world` is declared before `sdk` and so outlives it. Clearing the pointer keeps the world's
    // teardown from reaching a destroyed service.
    services->ads = nullptr;
    standIn.reset();
}

void AdsRun::Build() {
    world.BeginBatch();
    BuildAdServices(world, content);
    // Before the screen controller, so the handler finds it first among the payouts.
    payout = &world.CreateObject("Payout").AddComponent<RecordingPayout>();
    ui = &world.CreateObject("UIManager").AddComponent<UIManager>();
    GameObject& alert = CreateElement(world, "interuptiveAdAlert");
    ui->ads.interuptiveAdAlert = alert;
    ui->ads.interuptiveAdAlertText = CreateElement(world, "interuptiveAdAlertText", &alert).AddComponent<Text>();
    alert.SetActive(false);
    world.EndBatch();
}

void AdsRun::StartWithAdsLoaded() {
    Build();
    // A failed `ASSERT_TRUE` leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(Until([this] { return manager().isAdmobInterstitialAdAvailable() && manager().RewardAdsLoadedStatus(); },
                      5));
    // The loads asked for by both start-ups and both completions have all come back.
    Seconds(3);
}

void AdsRun::WatchAndClose(float seconds) {
    Seconds(seconds);
    ASSERT_TRUE(standIn->Dismiss());
    Frames(3);
}

}  // namespace sup::ads_test
