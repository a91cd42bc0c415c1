/*
 * Turns the bot's moves into JSON commands executed in process on one control session, which the
 * constructor fills with the game commands. They all pass through Send, which counts them and
 * turns a refusal into an ordinary answer, so callers test "ok" instead of catching. Tap adds one
 * retry after closing an ad, and TapInScroll searches a scroll view by alternating swipes with
 * Tap.
 */
#include "app/autoplay/BotControls.h"

#include "app/control/CommandError.h"
#include "app/control/GameCommands.h"

namespace sup {

// Members are built in the order they are declared, so unused_ must stay ahead of session_ in the
// class.
BotControls::BotControls(GameHost& host, const CaptureSink& logs) : session_(unused_) {
    RegisterGameCommands(session_, CommandContext{host, logs});
}

BotControls::Json BotControls::Send(const Json& command) {
    // Counted before it runs, so refused commands are in the total too.
    ++commands_;
    try {
        return session_.Execute(command);
    } catch (const CommandError& e) {
        // Just a CommandError becomes an answer; any other exception goes on to the caller.
        return {{"ok", false}, {"error", e.what()}};
    }
}

BotControls::Json BotControls::State() {
    static const Json parts = {"gameEconomyData", "shelvesDataList", "shelvesDataListHolder", "totalUnlockedShleves",
                               "cartsList", "waitingForCarts", "levelWiseCustomersDataList", "customers", "player",
                               "customerGeneration", "cutScenes", "marketPlace", "checkout", "services", "ads",
                               "activeVirtualCamera", "ui"};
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
    // If the close control refuses the tap, half a second passes so a later call can try again.
    // The true returned next means something was showing, not that it is gone.
    if (!Send({{"cmd", "tap"}, {"target", button}})["ok"]) Send({{"cmd", "step"}, {"seconds", 0.5}});
    return true;
}

bool BotControls::Tap(const std::string& target) {
    Json answer = Send({{"cmd", "tap"}, {"target", target}});
    // A single retry, made just when something full-screen was showing. If that fails as well, its
    // own error is the one kept.
    if (!answer["ok"] && CloseFullScreenAd()) answer = Send({{"cmd", "tap"}, {"target", target}});
    if (answer["ok"]) return true;
    lastError_ = answer.value("error", std::string("refused"));
    return false;
}

bool BotControls::Swipe(const std::string& scrollView, bool forward) {
    const Json listed = Send({{"cmd", "ui"}});
    for (const Json& e : listed.value("elements", Json::array())) {
        if (e.value("name", std::string()) != scrollView || !e["rect"].is_array()) continue;
        const double x = e["rect"][0], y = e["rect"][1], w = e["rect"][2], h = e["rect"][3];
        // A view at x 100, y 200, 400 wide and 100 high is swiped across: forward runs from (420,
        // 250) to (180, 250) in ten moves of 24, dragging later content into view.
        const bool across = w >= h;
        const double from = forward ? 0.8 : 0.2, to = forward ? 0.2 : 0.8;
        auto at = [&](double t) {
            return across ? std::pair{x + w * t, y + h / 2} : std::pair{x + w / 2, y + h * t};
        };
        constexpr int kMoves = 10;
        auto [x0, y0] = at(from);
        Send({{"cmd", "pointer"}, {"action", "down"}, {"x", x0}, {"y", y0}});
        for (int i = 1; i <= kMoves; ++i) {
            auto [xi, yi] = at(from + (to - from) * i / kMoves);
            Send({{"cmd", "pointer"}, {"action", "move"}, {"x", xi}, {"y", yi}});
        }
        auto [x1, y1] = at(to);
        Send({{"cmd", "pointer"}, {"action", "up"}, {"x", x1}, {"y", y1}});
        Step(0.3);  // the view glides to a stop
        return true;
    }
    return false;
}

bool BotControls::TapInScroll(const std::string& target, const std::string& scrollView) {
    if (Tap(target)) return true;
    const std::string first = lastError_;
    // The first four swipes back undo the four forward ones, and the other four reach what lay
    // before the starting position.
    constexpr int kForward = 4, kBack = 8;
    for (int i = 0; i < kForward + kBack; ++i) {
        if (!Swipe(scrollView, i < kForward)) break;
        if (Tap(target)) return true;
    }
    // Each failed Tap replaced lastError_; the caller gets the refusal from before the view was
    // moved.
    lastError_ = first;
    return false;
}

BotControls::Json BotControls::Walk(const Json& to, double radius) {
    return Send({{"cmd", "walk"}, {"to", to}, {"radius", radius}, {"timeout", 30}});
}

// Unlike Tap, a refused drag closes no ad and is not retried.
bool BotControls::Drag(const std::string& object, const std::string& to, double hold) {
    const Json answer = Send({{"cmd", "drag"}, {"object", object}, {"to", to}, {"hold", hold}});
    if (answer["ok"]) return true;
    lastError_ = answer.value("error", std::string("refused"));
    return false;
}

}  // namespace sup
