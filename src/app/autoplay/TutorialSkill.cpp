// The guided steps of the first two levels, read from the tutorial's bubble: each ask is
// answered with the tap it asks for. Bubbles that ask the player to wait, or to serve at the
// counter, are left to the other skills.

#include <map>

#include "app/autoplay/Skill.h"

namespace sup {

namespace {

// The bubble's ask and the element that answers it.
const std::map<std::string, std::string>& Answers() {
    static const std::map<std::string, std::string> answers = {
        {"Click on the shop button.", "storeButton"},
        {"Click on the buy button to buy a shelf.", "shelfCards[0]"},
        {"Click to get a new shelf.", "shelfGetButton"},
        {"Click on market place button.", "marketPlaceButton"},
        {"Click on next button to add items in cart.", "NextButton"},
        {"Click on the Pay button.", "payButton"},
        {"Click at the Pay button.", "payButton"},
        {"Tap to select the cart.", "cartCards[0]"},
        {"Tap to get the cart.", "cartGetButton"},
        {"Tap to interact with customer.", "handIntractionButton"},
        {"Click on the button.", "openMarketPlaceFromMissingItemsButton"},
    };
    return answers;
}

// The plus button of the first order line still short of the tutorial's quantity.
std::string NextPlusButton(const BotView& view) {
    constexpr int kTutorialLineQuantity = 4;
    int line = 0;
    for (const auto& shelf : view.state()["marketPlace"]["selectedCartItems"])
        for (const auto& item : shelf) {
            if (item.value("item_Quantity", 0) < kTutorialLineQuantity)
                return "CartItem[" + std::to_string(line) + "]/plusButton";
            ++line;
        }
    return {};
}

class TutorialSkill final : public Skill {
  public:
    const char* Name() const override { return "tutorial"; }

    bool Act(BotControls& controls, const BotView& view, BotMemory& memory) override {
        if (!view.InTutorial()) return false;
        const std::string bubble = view.Bubble();
        if (bubble.empty()) return false;
        std::string target;
        if (const auto it = Answers().find(bubble); it != Answers().end()) {
            target = it->second;
        } else if (bubble == "Tap to select the item." || bubble == "Tap to select items.") {
            // The hand over the card to tap: cardHand_<item> on the first shelf's cards.
            const std::string hand = view.FirstShownStartingWith("cardHand_");
            if (hand.empty()) return false;
            target = "itemCard_0_" + hand.substr(std::string("cardHand_").size());
        } else if (bubble == "Increase order quantity of each item.") {
            target = NextPlusButton(view);
        }
        // A path (line/button) names an element the flat list of names does not show.
        if (target.empty() || (target.find('/') == std::string::npos && !view.Shown(target))) return false;
        memory.lastAction = "tutorial: tap " + target + " for \"" + bubble + "\"";
        if (controls.Tap(target)) ++memory.taps;
        // Each step's screens move in and its next bubble follows within half a second.
        controls.Step(target.find("plusButton") != std::string::npos ? 0.1 : 0.5);
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeTutorialSkill() { return std::make_unique<TutorialSkill>(); }

}  // namespace sup
