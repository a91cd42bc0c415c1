// Whatever covers the store and waits for a tap: a full-screen ad, the tutorial-complete and
// level-complete panels, the unlock-shelf panel (which leads to the shelf screen), the selling
// prices after a stocking, the not-enough-cash panel and alerts.

#include "app/autoplay/Skill.h"

namespace sup {

namespace {

class PanelsSkill final : public Skill {
  public:
    const char* Name() const override { return "panels"; }

    bool Act(BotControls& controls, const BotView& view, BotMemory& memory) override {
        const std::string showing = view.state()["services"].value("showing", std::string());
        if (showing.empty()) {
            memory.adShownSince = -1;
        } else {
            if (memory.adShownSince < 0) memory.adShownSince = view.time();
            // A rewarded video pays only when it is closed after it has run its time.
            if (showing.rfind("Rewarded", 0) == 0 && !RewardEarned(view, memory)) {
                controls.Step(0.5);
                return true;
            }
            controls.CloseFullScreenAd();
            ++memory.adsClosed;
            memory.lastAction = "closed the " + showing + " ad";
            return true;
        }
        if (view.Shown("adOkayBtn")) return TapAndWait(controls, memory, "adOkayBtn", 0.3);
        if (view.Shown("tutorialCompleteContinueButton")) {
            // The panel stops the game a moment after it opens; its button lets it go on.
            if (view.timeScale() > 0) {
                controls.Step(0.2);
                return true;
            }
            return TapAndWait(controls, memory, "tutorialCompleteContinueButton", 1.0);
        }
        if (view.Shown("tapToContinueButton")) return TapAndWait(controls, memory, "tapToContinueButton", 1.0);
        if (view.Shown("openShelfScreenButton")) return TapAndWait(controls, memory, "openShelfScreenButton", 0.6);
        if (view.Shown("tapToContinueSellingButton")) {
            // The shop opened over the prices would take the tap: it is closed first.
            if (view.ShopOpen()) return TapAndWait(controls, memory, "shopBackButton", 0.3);
            return TapAndWait(controls, memory, "tapToContinueSellingButton", 0.5);
        }
        if (view.Shown("closeNotEnoughCashButton"))
            return TapAndWait(controls, memory, "closeNotEnoughCashButton", 0.3);
        if (view.Shown("alertCloseButton")) {
            if (view.GameCompleted()) memory.gameCompletedAlertSeen = true;
            return TapAndWait(controls, memory, "alertCloseButton", 0.3);
        }
        return false;
    }

  private:
    static bool RewardEarned(const BotView& view, const BotMemory& memory) {
        const auto& ads = view.state()["ads"];
        if (ads.is_object() && ads.value("isRewardAdCompleted", false)) return true;
        const double runs = view.state()["services"].value("rewardSeconds", 5.0);
        return view.time() - memory.adShownSince > runs + 2;  // a video that never pays is closed
    }

    static bool TapAndWait(BotControls& controls, BotMemory& memory, const std::string& target, double seconds) {
        memory.lastAction = "tap " + target;
        if (controls.Tap(target)) ++memory.taps;
        controls.Step(seconds);
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakePanelsSkill() { return std::make_unique<PanelsSkill>(); }

}  // namespace sup
