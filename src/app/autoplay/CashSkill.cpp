// When what the store needs (the level's shelf, carts for waiting customers, stock for empty
// products) costs more than the cash, the shop's get-cash button plays a rewarded video for the
// level's reward, as a player short of cash does; the ad itself is seen through by the panels.

#include "app/autoplay/Skill.h"

namespace sup {

namespace {

constexpr double kRetryAfter = 60;  // game seconds after a video that did not come

class CashSkill final : public Skill {
  public:
    const char* Name() const override { return "cash"; }

    bool Act(BotControls& controls, const BotView& view, BotMemory& memory) override {
        if (view.InTutorial() || view.CutScenePlaying() || memory.CashWanted() <= view.Cash()) return false;
        if (view.time() < memory.nextRewardedTry) return false;
        const auto& ads = view.state()["ads"];
        if (!ads.is_object() || !ads.value("rewardedReady", false)) return false;
        memory.nextRewardedTry = view.time() + kRetryAfter;
        memory.lastAction = "watch a rewarded video for cash (" + std::to_string(view.Cash()) + " of " +
                            std::to_string(memory.CashWanted()) + ")";
        if (!view.ShopOpen()) {
            if (!controls.Tap("storeButton")) return false;
            controls.Step(0.3);
        }
        if (controls.Tap("shopTopBarGetCashButton")) {
            controls.Step(0.2);
            if (!controls.Send({{"cmd", "sdk"}}).value("showing", std::string()).empty()) {
                ++memory.rewardedWatched;
                memory.nextRewardedTry = view.time();
            }
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeCashSkill() { return std::make_unique<CashSkill>(); }

}  // namespace sup
