#include "app/autoplay/BotControls.h"

#include "app/control/CommandError.h"
#include "app/control/GameCommands.h"

namespace sup {

BotControls::BotControls(GameHost& host, const CaptureSink& logs) : session_(unused_) {
    RegisterGameCommands(session_, CommandContext{host, logs});
}

BotControls::Json BotControls::Send(const Json& command) {
    ++commands_;
    try {
        return session_.Execute(command);
    } catch (const CommandError& e) {
        return {{"ok", false}, {"error", e.what()}};
    }
}

BotControls::Json BotControls::State() {
    static const Json parts = {"gameEconomyData", "shelvesDataList", "shelvesDataListHolder", "totalUnlockedShleves",
                               "cartsList", "waitingForCarts", "levelWiseCustomersDataList", "customers", "player",
                               "cutScenes", "marketPlace", "checkout", "services", "ads", "activeVirtualCamera", "ui"};
    return Send({{"cmd", "state"}, {"parts", parts}})["state"];
}

BotControls::Json BotControls::FullState() { return Send({{"cmd", "state"}})["state"]; }

void BotControls::Step(double seconds) { Send({{"cmd", "step"}, {"seconds", seconds}}); }

double BotControls::gameTime() { return Send({{"cmd", "step"}, {"frames", 0}}).value("time", 0.0); }

bool BotControls::CloseFullScreenAd() {
    const Json shown = Send({{"cmd", "sdk"}});
    const std::string showing = shown.value("showing", std::string());
    if (showing.empty()) return false;
    // The consent form is answered; an ad is closed with its own close control.
    const char* button = showing == "ConsentForm" ? "ConsentFormConsent" : "StandInAdClose";
    if (!Send({{"cmd", "tap"}, {"target", button}})["ok"]) Send({{"cmd", "step"}, {"seconds", 0.5}});
    return true;
}

bool BotControls::Tap(const std::string& target) {
    Json answer = Send({{"cmd", "tap"}, {"target", target}});
    if (!answer["ok"] && CloseFullScreenAd()) answer = Send({{"cmd", "tap"}, {"target", target}});
    if (answer["ok"]) return true;
    lastError_ = answer.value("error", std::string("refused"));
    return false;
}

BotControls::Json BotControls::Walk(const Json& to, double radius) {
    return Send({{"cmd", "walk"}, {"to", to}, {"radius", radius}, {"timeout", 30}});
}

bool BotControls::Drag(const std::string& object, const std::string& to, double hold) {
    const Json answer = Send({{"cmd", "drag"}, {"object", object}, {"to", to}, {"hold", hold}});
    if (answer["ok"]) return true;
    lastError_ = answer.value("error", std::string("refused"));
    return false;
}

}  // namespace sup
