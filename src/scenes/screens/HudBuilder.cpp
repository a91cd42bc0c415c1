// The HUD: cash box, respect points with their bar, level badge with the served count and its
// bar, the scanned-products count, the queue place and next-customer countdown, and the flying
// labels of the checkout.

#include <cstddef>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/GameplayUiParts.h"
#include "scenes/screens/UiKit.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;
using TextEnum = UIManager::TextEnum;

constexpr int kFlyingCashLabels = 5;  // cash labels that can be in flight at once

void Keep(UIManager& ui, TextEnum slot, Text& label) {
    ui.text[static_cast<std::size_t>(slot)] = label;
}

void BuildCashBox(World& world, GameObject& hud, UIManager& ui) {
    GameObject& box = Place(world, "cashBox", hud, kTopRight, {-230, -70}, {380, 96});
    Paint(box, kCard, 48);
    Label(world, "cashIcon", box, {0, 0.5f}, {56, 0}, {80, 80}, "<sprite=0>", 60);
    Text& cash = Label(world, "TotalEarnedCashText", box, kCentre, {36, 0}, {260, 80}, "0", 54);
    cash.bold = true;
    cash.alignment = TextAnchor::MiddleRight;
    Keep(ui, TextEnum::TotalEarnedCashText, cash);
}

void BuildRpBox(World& world, GameObject& hud, UIManager& ui) {
    // Narrow enough that the top bar fits a 5:4 canvas, the narrowest the layout expects.
    GameObject& box = Place(world, "rpBox", hud, kTopRight, {-620, -70}, {320, 96});
    Paint(box, kCard, 48);
    Text& caption = Label(world, "rpCaption", box, {0, 0.5f}, {70, 0}, {100, 80}, "RP", 44);
    caption.bold = true;
    caption.color = kRp;
    Text& rp = Label(world, "RpText", box, kCentre, {30, 0}, {200, 80}, "0", 54);
    rp.bold = true;
    rp.alignment = TextAnchor::MiddleRight;
    Keep(ui, TextEnum::RpText, rp);
    ui.rpFillerImage = Bar(world, "rpFillerImage", hud, kTopRight, {-620, -142}, {290, 22}, kRp);
}

void BuildLevelBox(World& world, GameObject& hud, UIManager& ui) {
    GameObject& badge = Place(world, "levelBadge", hud, kTopLeft, {100, -90}, {130, 130});
    Paint(badge, kAccent, 65);
    Text& caption = Label(world, "levelCaption", badge, kCentre, {0, 34}, {120, 40}, "LEVEL", 24);
    caption.color = kInk;
    caption.bold = true;
    Text& level = Label(world, "LevelUpText", badge, kCentre, {0, -12}, {120, 70}, "1", 60);
    level.color = kInk;
    level.bold = true;
    Keep(ui, TextEnum::LevelUpText, level);

    GameObject& box = Place(world, "servedBox", hud, kTopLeft, {355, -70}, {300, 96});
    Paint(box, kCard, 48);
    Text& served = Label(world, "ServedCustomersText", box, kCentre, {0, 0}, {260, 80}, "0/0", 50);
    served.bold = true;
    Keep(ui, TextEnum::ServedCustomersText, served);
    ui.levelUpFiller = Bar(world, "levelUpFiller", hud, kTopLeft, {355, -142}, {280, 22}, kGreen);
}

// Low in the middle, over the counter in the scanning view: the top bar has no room left in
// its middle on a tablet's narrower canvas, and the instruction bubbles take the row under it.
// It counts the products of the customer at the counter, so it shows only in the scanning view.
void BuildScannedCount(World& world, GameObject& hud, UIManager& ui) {
    GameObject& box = Place(world, "scannedBox", hud, kBottom, {0, 150}, {240, 84});
    Paint(box, kCard, 45);
    Text& count =
        Label(world, "numberOfItemsScannedText", box, kCentre, {0, 0}, {220, 80}, "0/0", 50);
    count.bold = true;
    ui.numberOfItemsScannedText = count;
    box.SetActive(false);
}

// Beside the served count, the place the last customer took in the queue; the countdown to the
// next customer at the left edge under the pause button: the row under the top bar is where the
// tutorial's wider bubbles hang from, and on a tablet's narrower canvas they reach the pause
// button, which leaves the countdown no room beside it.
void BuildQueueAndCountdown(World& world, GameObject& hud, UIManager& ui) {
    GameObject& queue = Place(world, "queueBox", hud, kTopLeft, {672, -70}, {300, 96});
    Paint(queue, kCard, 48);
    Label(world, "queueCaption", queue, {0, 0.5f}, {95, 0}, {170, 80}, "QUEUE", 34).bold = true;
    Text& place =
        Label(world, "queueCurrentIndexText", queue, {1, 0.5f}, {-60, 0}, {100, 80}, "0", 50);
    place.bold = true;
    ui.queueCurrentIndexText = place;

    GameObject& next = Place(world, "nextCustomerBox", hud, kTopLeft, {185, -415}, {300, 80});
    Paint(next, kCard, 40);
    Label(world, "nextCustomerCaption", next, {0, 0.5f}, {80, 0}, {140, 70}, "NEXT", 30).bold =
        true;
    Text& timer =
        Label(world, "customerGenerationTimer", next, {1, 0.5f}, {-85, 0}, {150, 70}, "00:00", 40);
    timer.bold = true;
    ui.customerGenerationTimer = timer;
}

void BuildFlyingLabels(World& world, GameObject& hud, UIManager& ui) {
    ui.moveAbleCashForAnimation.clear();
    ui.moveAbleCashTextForAnimation.clear();
    for (int i = 0; i < kFlyingCashLabels; ++i) {
        GameObject& label = Place(world, IndexedName("moveAbleCashForAnimation", i), hud, kCentre,
                                  {-240.0f + 120.0f * static_cast<float>(i), 140}, {320, 90});
        GameObject& words = Stretch(world, IndexedName("moveAbleCashTextForAnimation", i), label);
        Text& text = Write(words, "+ 0", 66, TextAnchor::MiddleCenter, kAccent);
        text.bold = true;
        label.SetActive(false);
        ui.moveAbleCashForAnimation.emplace_back(label);
        ui.moveAbleCashTextForAnimation.emplace_back(text);
    }
    GameObject& rp =
        Place(world, "moveAbleRPForAnimation", hud, kTopRight, {-620, -210}, {260, 80});
    GameObject& words = Stretch(world, "RpAnimationText", rp);
    Text& text = Write(words, "+ 10", 56, TextAnchor::MiddleCenter, kRp);
    text.bold = true;
    rp.SetActive(false);
    ui.moveAbleRPForAnimation = rp;
    Keep(ui, TextEnum::RpAnimationText, text);
}
}  // namespace

void BuildHud(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& hud = Stretch(world, "HUD", canvas);
    BuildLevelBox(world, hud, ui);
    BuildScannedCount(world, hud, ui);
    BuildQueueAndCountdown(world, hud, ui);
    BuildRpBox(world, hud, ui);
    BuildCashBox(world, hud, ui);
    BuildFlyingLabels(world, hud, ui);
}

}  // namespace sup
