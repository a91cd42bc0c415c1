// The HUD economy: cash and respect points on their labels and bars, the one-second counts that
// change them, the flying labels at the checkout and the level progress.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "boot/SoundManager.h"
#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "screens/CartContents.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Turns money and respect-point changes into counts that run on screen before the stored total
// moves. A change asks PendingCash or PendingRP for the balance already promised, applies its
// amount and hands the target to StartCashCount or StartRPCount, which replace a count still
// running. The count routine repaints as frames pass and writes the economy record and the save at
// its end. Until then endValue_cash and endValue hold the real balance, so a new change must start
// from the Pending methods, not from totalCash or totalRP. SetCashValue, SetRP and
// UpdateLevelUpText paint from the record instead.
constexpr float kFlyingLabelRise = 120;  // canvas units over one flight
constexpr float kFlyingLabelSeconds = 1;

void SetLabel(Text* label, const std::string& value) {
    if (label) label->text = value;
}

// The products in the cart of the customer at the counter; none without such a customer.
int ItemsInCounterCart(const GameManager& game) {
    const auto* cart = dynamic_cast<const CartContents*>(game.currentCustomerMovementFS.get());
    // -1 means no cart at the counter, as opposed to a cart with 0 items. CashAnimationAtScanTime
    // gives no points on -1, while UpdateScannedProductsCount shows it as 0.
    return cart ? cart->ItemsInCartCount() : -1;
}
}  // namespace

std::string UIManager::WholeNumber(float value) {
    // Casting NaN or an infinity to an integer is undefined, so those print as 0. Other values are
    // cut toward zero, not rounded: 12.9 gives "12".
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

GameEconomyData* UIManager::Economy() const {
    return GameEconomy::Instance ? &GameEconomy::Instance->gameEconomyData : nullptr;
}

SoundManager* UIManager::Sound() const {
    return soundManager ? soundManager.get() : SoundManager::Instance.get();
}

void UIManager::Play(SelectSound sound) const {
    if (SoundManager* player = Sound()) player->PlaySound(sound);
}

Text* UIManager::TextAt(TextEnum slot) const {
    // The enum's value is the index into text, so the two orders must match. A slot past the end
    // gives null, which SetLabel ignores.
    const auto index = static_cast<std::size_t>(slot);
    return index < text.size() ? text[index].get() : nullptr;
}

Text* UIManager::RichTextAt(RichTextSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < richTexts.size() ? richTexts[index].get() : nullptr;
}

int UIManager::PendingCash() const {
    // While a count runs, totalCash still holds the old balance and the count's target is the true
    // one. With 100 stored and a gain of 50 running, a deduction of 30 starts from 150 and aims at
    // 120.
    if (IsRoutineRunning(cashCount_)) return static_cast<int>(std::trunc(endValue_cash));
    const GameEconomyData* economy = Economy();
    return economy ? economy->totalCash : 0;
}

int UIManager::PendingRP() const {
    if (IsRoutineRunning(rpCount_)) return static_cast<int>(std::trunc(endValue));
    const GameEconomyData* economy = Economy();
    return economy ? economy->totalRP : 0;
}

void UIManager::SetGameEconomyData() {
    SetCashValue();
    SetRP();
    UpdateLevelUpText();
}

void UIManager::SetCashValue() {
    GameEconomyData* economy = Economy();
    if (!economy) return;
    if (economy->totalCash <= 0) economy->totalCash = 0;
    totalEarnedCash = static_cast<float>(economy->totalCash);
    UpdateTotalEarnedCashText();
    GameEconomy::Instance->UpdateJsonFile();
}

void UIManager::UpdateTotalEarnedCashText() {
    const std::string shown = WholeNumber(totalEarnedCash);
    for (TextEnum slot : {TextEnum::TotalEarnedCashText, TextEnum::TotalEarnedCashAtMarketPlace,
                          TextEnum::TotalEarnedCashAtCart, TextEnum::TotalEarnedCashAtShop})
        SetLabel(TextAt(slot), shown);
}

void UIManager::SetRP() {
    GameEconomyData* economy = Economy();
    if (!economy) return;
    SetLabel(TextAt(TextEnum::RpText), std::to_string(economy->totalRP));
    // Sets the bar outright from the total, whereas LerpRPValue shifts it by a difference.
    if (rpFillerImage)
        rpFillerImage->SetFillAmount(static_cast<float>(economy->totalRP) / kRpBarPoints);
    GameEconomy::Instance->UpdateJsonFile();
}

void UIManager::UpdateLevelUpText() {
    const GameEconomyData* economy = Economy();
    const CustomerJsonData* counters = CustomerJsonData::Instance.get();
    if (!economy || !counters) return;
    // levelNumber starts at 0 and doubles as the index into the records; the label adds 1, so
    // level 0 reads "1".
    const int level = std::clamp(economy->levelNumber, 0, kLastLevel);
    const auto& records = counters->levelWiseCustomersDataList;
    if (static_cast<std::size_t>(level) >= records.size()) {
        log::Error("UIManager: no customer counters for level index " + std::to_string(level));
        return;
    }
    const LevelWiseCustomersData& record = records[static_cast<std::size_t>(level)];
    const int served = record.totalServedCustomers;
    const int needed = record.numberOfCustomersNeedToServe;
    SetLabel(TextAt(TextEnum::LevelUpText), std::to_string(level + 1));
    SetLabel(TextAt(TextEnum::ServedCustomersText),
             std::to_string(served) + "/" + std::to_string(needed));
    // A level without a quota counts as full.
    if (levelUpFiller)
        levelUpFiller->SetFillAmount(needed > 0 ? static_cast<float>(served) / needed : 1.0f);
}

void UIManager::AddTheCashValue(int amount) {
    Play(SelectSound::CashAdditionSound);
    StartCashCount(static_cast<float>(PendingCash() + amount));
}

void UIManager::MinusTheCashValue(int amount) {
    Play(SelectSound::CashDeductionSound);
    // A deduction larger than the balance stops at 0: 20 pending minus 50 counts down to 0.
    StartCashCount(static_cast<float>(std::max(PendingCash() - amount, 0)));
}

// Changes overlap by taking over: the new count runs from the value shown now to the balance
// every change so far leads to, so none is lost and the counter never jumps back.
void UIManager::StartCashCount(float to) {
    // Read before StopRoutine, because it decides whether valueToLerp_cash is live or left over
    // from an earlier count.
    const bool running = IsRoutineRunning(cashCount_);
    const float from = running ? valueToLerp_cash : static_cast<float>(PendingCash());
    // The stopped routine never reaches its final write. Its amount survives because the callers
    // built the new target from PendingCash before coming here.
    StopRoutine(cashCount_);
    totalEarnedCash = std::trunc(from);
    cashCount_ = StartRoutine(LerpCashValue(from, to));
    // totalCash stays old until the count ends, so the economy is told separately which balance is
    // coming. LerpCashValue closes this with EndCashAhead.
    if (GameEconomy* owner = GameEconomy::Instance.get())
        owner->StartCashAhead(static_cast<int>(std::trunc(to)));
}

Routine UIManager::LerpCashValue(float from, float to) {
    startValue_cash = from;
    endValue_cash = to;
    float elapsed = 0;
    // The first pass paints the start value and the last one stops short of the end, so the exact
    // end is set after the loop. A duration of 0 skips the loop and with it the division.
    while (elapsed < lerpDuration_cash) {
        valueToLerp_cash = maths::Lerp(startValue_cash, endValue_cash, elapsed / lerpDuration_cash);
        totalEarnedCash = std::trunc(valueToLerp_cash);
        UpdateTotalEarnedCashText();
        co_await NextFrame{};
        elapsed += time().deltaTime;
    }
    if (endValue_cash < 0) endValue_cash = 0;
    valueToLerp_cash = endValue_cash;
    if (GameEconomy* owner = GameEconomy::Instance.get()) owner->EndCashAhead();
    if (GameEconomyData* economy = Economy())
        economy->totalCash = static_cast<int>(std::trunc(endValue_cash));
    // Comes last because it both repaints the four cash labels and saves; called any earlier it
    // would save the old total.
    SetCashValue();
}

void UIManager::CashAnimationAtScanTime(float productPrice) {
    // A negative index switches off the cash part only; the check for respect points below still
    // runs.
    if (cashAnimationIndex >= 0) {
        const int from = PendingCash();
        float to = 0;
        // A negative price takes money away without a flying label and stops at 0.
        if (productPrice < 0) {
            to = std::max(static_cast<float>(from) - std::fabs(productPrice), 0.0f);
        } else {
            const auto slot = static_cast<std::size_t>(cashAnimationIndex);
            if (slot < moveAbleCashTextForAnimation.size())
                SetLabel(moveAbleCashTextForAnimation[slot].get(),
                         "+ " + WholeNumber(productPrice));
            if (slot < moveAbleCashForAnimation.size() && moveAbleCashForAnimation[slot])
                ShowFlyingLabel(*moveAbleCashForAnimation[slot]);
            // The fraction stays in the target but is cut from the stored balance: 100 plus 2.75
            // counts to 102.75 and is saved as 102.
            to = static_cast<float>(from) + productPrice;
        }
        StartCashCount(to);
        ++cashAnimationIndex;
        // The flying labels take turns: with three of them the index runs 0, 1, 2, 0. An empty
        // list keeps it at 0, and the slot checks above then skip the label.
        if (cashAnimationIndex >= static_cast<int>(moveAbleCashForAnimation.size()))
            cashAnimationIndex = 0;
    }
    const GameManager* game = GameManager::instance.get();
    if (!game) return;
    const int inCart = ItemsInCounterCart(*game);
    // Without the test for -1, a missing cart would earn points, since 0 scanned is already more
    // than -1.
    if (inCart >= 0 && game->totalProductsScanned >= inCart) PlayRPAnimation(true);
}

void UIManager::PlayRPAnimation(bool increaseRP) {
    const int from = PendingRP();
    int step = kRpStep;
    if (increaseRP) {
        SetLabel(TextAt(TextEnum::RpAnimationText), "+ " + std::to_string(kRpStep));
        if (moveAbleRPForAnimation) ShowFlyingLabel(*moveAbleRPForAnimation);
    } else {
        // A deduction is all or nothing: with fewer than kRpStep points pending nothing is taken,
        // so the total cannot be pushed below 0 here.
        if (from < kRpStep) return;
        const GameManager* game = GameManager::instance.get();
        // Away from the counter the points are still taken, only without the flying label.
        if (game && game->isPlayerAtCounter) {
            SetLabel(TextAt(TextEnum::RpAnimationText), "- " + std::to_string(kRpStep));
            if (moveAbleRPForAnimation) ShowFlyingLabel(*moveAbleRPForAnimation);
        }
        step = -kRpStep;
    }
    StartRPCount(static_cast<float>(from + step));
}

void UIManager::DecreaseRespectPoint() {
    PlayRPAnimation(false);
}

void UIManager::StartRPCount(float to) {
    const bool running = IsRoutineRunning(rpCount_);
    // Taking over works as in StartCashCount: the new count starts at the value on screen and the
    // target already includes the stopped count's step.
    const float from = running ? valueToLerp : static_cast<float>(PendingRP());
    StopRoutine(rpCount_);
    rpCount_ = StartRoutine(LerpRPValue(from, to));
    if (GameEconomy* owner = GameEconomy::Instance.get())
        owner->StartRpAhead(static_cast<int>(std::trunc(to)));
}

Routine UIManager::LerpRPValue(float from, float to) {
    startValue = from;
    endValue = to;
    float elapsed = 0;
    while (elapsed < lerpDuration) {
        valueToLerp = maths::Lerp(startValue, endValue, elapsed / lerpDuration);
        SetLabel(TextAt(TextEnum::RpText), WholeNumber(valueToLerp));
        co_await NextFrame{};
        elapsed += time().deltaTime;
    }
    valueToLerp = endValue;
    const int end = static_cast<int>(std::trunc(endValue));
    if (GameEconomyData* economy = Economy()) {
        // One step of 10 RP is 10/200 of the bar; a count that took over others moves it by
        // all of their steps together.
        const int moved = end - economy->totalRP;
        // Must follow the reading of moved, or moved would be 0 and the bar would stand still. Two
        // overlapping gains on 40 points end at 60, so moved is 20 and the bar gains 0.1.
        economy->totalRP = end;
        GameEconomy::Instance->EndRpAhead();
        GameEconomy::Instance->UpdateJsonFile();
        if (rpFillerImage)
            rpFillerImage->SetFillAmount(rpFillerImage->fillAmount() +
                                         static_cast<float>(moved) / kRpBarPoints);
    }
    SetLabel(TextAt(TextEnum::RpText), std::to_string(end));
}

void UIManager::UpdateScannedProductsCount() {
    const GameManager* game = GameManager::instance.get();
    if (!game || !numberOfItemsScannedText) return;
    const int inCart = std::max(ItemsInCounterCart(*game), 0);
    numberOfItemsScannedText->text =
        std::to_string(game->totalProductsScanned) + "/" + std::to_string(inCart);
}

void UIManager::SetGetCashAmount() {
    const GameEconomyData* economy = Economy();
    const std::vector<int>& amounts = ads.rewardedVideoCashAmount.rewardedVideoAmount;
    if (!economy || amounts.empty()) return;
    const auto level = static_cast<std::size_t>(std::clamp(economy->levelNumber, 0, kLastLevel));
    // Levels beyond the list use its last amount: with three amounts, level index 5 takes the
    // third.
    const int amount = amounts[std::min(level, amounts.size() - 1)];
    const std::string offer = "Get <sprite=0> " + std::to_string(amount);
    for (const Ref<Text>& label :
         {ads.storeCashAmount, ads.notEnougghCashPanelCashAmount, ads.cartgetCashButton})
        SetLabel(label.get(), offer);
}

// Shows the label, lifts it by kFlyingLabelRise, then puts it back and hides it.
void UIManager::ShowFlyingLabel(GameObject& label) {
    RectTransform* rect = label.GetComponent<RectTransform>();
    // Killing the old flight first lets its OnKill put the label back. Otherwise home below would
    // be read in mid-air and the label would climb with each overlap.
    world().tweens().KillById(label.id());
    label.SetActive(false);
    label.SetActive(true);
    if (!rect) return;
    const Vec2 home = rect->anchoredPosition();
    Ref<GameObject> alive(label);
    tween::AnchoredMoveY(*rect, home.y + kFlyingLabelRise, kFlyingLabelSeconds)
        .SetId(label.id())
        .OnKill([alive, rect, home] {
            // The label can be destroyed during its flight, and rect belongs to it, so rect is
            // touched only while the label still exists.
            if (!alive) return;
            rect->SetAnchoredPosition(home);
            alive->SetActive(false);
        });
}

}  // namespace sup
