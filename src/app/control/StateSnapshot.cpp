/*
 * Builds the state object one top-level part after another and reduces such an object to a short
 * hash. Scene, frame and time fields are written on every call; the other parts come from small
 * helpers or other modules when `parts` wants them, and AddGameState gets the same filter. The
 * object keeps its keys in the order they are added, so the order of the steps is part of the
 * text, and moving one changes the hash of an unchanged game.
 */
#include "app/control/StateSnapshot.h"

#include <cstdio>

#include "app/GameHost.h"
#include "app/control/GameState.h"
#include "app/control/WireJson.h"
#include "platform/core/CameraBrain.h"
#include "platform/core/Log.h"
#include "app/control/StandInSettings.h"
#include "platform/services/MobileAdsStandIn.h"
#include "platform/core/Services.h"
#include "platform/scene/Haptics.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiElements.h"
#include "services/AdsRespnseHandle.h"
#include "services/BrenlaxAdManage.h"

namespace sup {

namespace {

// The ad manager and its pacing, or null before the loading scene made them.
nlohmann::ordered_json AdsState() {
    BrenlaxAdManage* manager = BrenlaxAdManage::Instance.get();
    const AdsRespnseHandle* pacing = AdsRespnseHandle::Instance.get();
    // The fields below come from both objects, so one without the other also gives null.
    if (!manager || !pacing) return nullptr;
    return {{"isAdManagerInit", manager->isAdManagerInit},
            {"isInternetCheckingStart", manager->isInternetCheckingStart},
            {"loadCount", manager->loadCount},
            {"showCount", manager->showCount},
            {"interstitiaAdlRequestCount", manager->interstitiaAdlRequestCount},
            {"interstitialReady", manager->isAdmobInterstitialAdAvailable()},
            {"rewardedReady", manager->RewardAdsLoadedStatus()},
            {"minimumInterstitialAdTime", pacing->minimumInterstitialAdTime},
            {"remainingInteruptiveAdTime", pacing->remainingInteruptiveAdTime},
            {"interupticeAdTimerIsRunning", pacing->interupticeAdTimerIsRunning},
            {"isRewardAdCompleted", pacing->isRewardAdCompleted()},
            {"isRewardAdClose", pacing->isRewardAdClose()}};
}

}  // namespace

namespace {

nlohmann::ordered_json Logs(const CaptureSink& logs) {
    auto out = nlohmann::ordered_json::array();
    for (const LogLine& l : logs.Lines(LogLevel::Warning))
        out.push_back({{"level", ToString(l.level)}, {"text", l.text}, {"time", l.gameTime}});
    return out;
}

// Elements without text get no "text" key at all, so a reader must test for it.
nlohmann::ordered_json Panels(World& world) {
    auto out = nlohmann::ordered_json::array();
    for (const ElementInfo& e : ListVisibleElements(world)) {
        nlohmann::ordered_json item = {{"name", e.name}, {"kind", ToString(e.kind)}};
        if (!e.text.empty()) item["text"] = e.text;
        out.push_back(std::move(item));
    }
    return out;
}

}  // namespace

nlohmann::ordered_json StateSnapshot(GameHost& host, const CaptureSink& logs, const StateParts& parts) {
    World& world = host.world();
    const Time& t = world.time();
    nlohmann::ordered_json s;
    s["scene"] = world.sceneIndex();
    s["sceneName"] = world.sceneName();
    s["frame"] = t.frameCount;
    s["time"] = t.time;
    s["timeScale"] = t.timeScale;
    // With no preferences service the key is left out, unlike "ads", which is then null.
    if (host.services().preferences && parts.Wants("preferences"))
        s["preferences"] = ToWire(host.services().preferences->Snapshot());
    AddGameState(world, s, parts);
    if (parts.Wants("services")) {
        // This assignment replaces the whole "services" value, so "showing" has to be added after
        // it.
        s["services"] = DescribeStandInControls(host.standIns());
        s["services"]["showing"] = host.ads().Showing();
    }
    if (parts.Wants("ads")) s["ads"] = AdsState();
    if (parts.Wants("activeVirtualCamera")) {
        // The key is written as null when there is no brain or no live camera, so a wanted part is
        // still present.
        if (auto* brain = world.FindComponent<CameraBrain>(); brain && brain->LiveCamera())
            s["activeVirtualCamera"] = brain->LiveCamera()->gameObject().name();
        else
            s["activeVirtualCamera"] = nullptr;
    }
    if (parts.Wants("hapticPulses")) s["hapticPulses"] = Haptics::Count(world);
    if (parts.Wants("ui")) s["ui"] = Panels(world);
    if (parts.Wants("log")) s["log"] = Logs(logs);
    return s;
}

// Hashes everything it is given, so a field that should not count has to be taken out by the
// caller first. dump throws on a string that is not valid UTF-8.
std::string StateHash(const nlohmann::ordered_json& state) {
    const std::string text = state.dump();
    std::uint64_t h = 1469598103934665603ull;
    // Read as unsigned char because a signed one would turn bytes above 127 into negative numbers
    // and flip the upper bits of the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Room for 16 digits and the closing null. Padding keeps the length fixed: 255 would print as
    // 00000000000000ff.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace sup
