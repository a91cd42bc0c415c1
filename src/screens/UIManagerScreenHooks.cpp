// Entry points of the marketplace, shop, serving-flow and tutorial screens that the HUD and the
// start of play call.

#include <algorithm>
#include <cstddef>
#include <string>

#include "effects/UITweener.h"
#include "customers/CustomersManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/InterstitialAds.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Fills and opens the instruction bubble, the counter instruction, the alert and the unlock-shelf
// panel, choosing their texts from saved progress. Served-customer counts from ServedAt gate much
// of it, with a level without a record counting as zero served. SetTutorialInstruction hides the
// bubble and shows it again through a delayed call, so code that wants it at once must cancel that
// call afterwards. OpenAlertPanel and CloseAlertPanel work as a pair on the canvas sorting orders,
// lowering the bubble and the cart button and raising them again early in the game.
constexpr float kBubbleY = -215;
constexpr int kWaitForCustomerFont = 50;
constexpr float kBubbleRevealSeconds = 0.1f;
constexpr float kUnlockPanelBubbleHideSeconds = 0.5f;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Drop(const Ref<Canvas>& canvas) {
    if (canvas) canvas->overrideSorting = false;
}

}  // namespace

// Takes a zero-based level index, so ServedAt(1) is the second level. Missing data and an index
// out of range both give 0, which callers read as nobody served yet.
int UIManager::ServedAt(int levelIndex) const {
    const CustomerJsonData* counters = CustomerJsonData::Instance.get();
    if (!counters || levelIndex < 0) return 0;
    const auto& records = counters->levelWiseCustomersDataList;
    const auto index = static_cast<std::size_t>(levelIndex);
    return index < records.size() ? records[index].totalServedCustomers : 0;
}

void UIManager::UpdateShelvesLockedStatusAtShop() {
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!shelves) return;
    // Passing false makes UpdateShelfCards mark the shelf as bought without charging for it or
    // playing the shop's click. It also puts the shelf into the supermarket.
    for (std::size_t s = 0; s < shelves->shelvesDataList.size(); ++s)
        if (!shelves->shelvesDataList[s].lockedStatus) UpdateShelfCards(static_cast<int>(s), false);
}

void UIManager::OpenPanelOfUnlockNewShelf() {
    Tell(HudCall::UnlockShelfPanelOpening);
    Drop(tutorial.marketPlaceBtnCanvas);
    const GameEconomyData* economy = Economy();
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (economy && shelves) {
        // The clamped level index doubles as the shelf index: level 2 offers shelf record 2.
        // Clamping also rules out a negative value before the cast to an unsigned index.
        const auto level =
            static_cast<std::size_t>(std::clamp(economy->levelNumber, 0, kLastLevel));
        ActiveRelevantShelfRender(static_cast<int>(level));
        if (level < shelves->shelvesDataList.size()) {
            const ShelvesData& shelf = shelves->shelvesDataList[level];
            if (Text* label = TextAt(TextEnum::UnlockShelfText))
                label->text = "Use this shelf to place  " + shelf.shelfName;
            if (Text* price = RichTextAt(RichTextSlot::shelfPriceAtUnlockNewShelfPanel))
                price->text = "Pay <sprite=0> " + std::to_string(shelf.shelfPrice);
        } else {
            log::Error("UIManager: no shelf record for level index " + std::to_string(level));
        }
    }
    Show(UnlockShelfPanel, true);
    const Ref<UIManager> self(this);
    // The bubble goes half a second after the panel opens, not together with it.
    CallLater("HideTutorialInstruction", kUnlockPanelBubbleHideSeconds, [self] {
        if (self) self->HideTutorialInstruction();
    });
    // Until more than two customers have been served at level index 1, the shop and marketplace
    // button canvases go to order 0 while this panel is up.
    if (ServedAt(1) <= 2) SetShopAndMarketPlaceButtonCanvas(0);
}

void UIManager::CheckIsShelfPurchased() {
    const GameEconomyData* economy = Economy();
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!economy || !shelves) return;
    const auto& records = shelves->shelvesDataList;
    const int level = std::clamp(economy->levelNumber, 0, kLastLevel);
    // From level index 1 on, the shelf with the same index as the level must still be locked for
    // the panel to open.
    if (level > 0 && static_cast<std::size_t>(level) < records.size() &&
        records[static_cast<std::size_t>(level)].lockedStatus) {
        // The panel also waits for two customers served at level index 1. That index is fixed, so
        // at later levels the same count is still the one tested.
        if (ServedAt(1) >= 2) {
            Play(SelectSound::UnlockShelfPanel);
            OpenPanelOfUnlockNewShelf();
        }
        return;
    }
    // At level 0 the shelf is already bought but still empty, so the player gets a counter
    // instruction instead of the purchase panel.
    if (level == 0 && !records.empty() && !records[0].lockedStatus &&
        !records[0].isItemsAreAddedInShelf && economy->isTutorialCompleted)
        ShowInstruction(2);
}

void UIManager::ShowWaitForCustomerInstruction() {
    SetTutorialInstruction(InstructionSize::ultraSmall, "Wait for customer.", kBubbleY,
                           kWaitForCustomerFont);
    // SetTutorialInstruction has just hidden the bubble and scheduled its return. Cancelling that
    // call and showing the bubble here skips the short delay; cancelling before the call above
    // would leave the new timer running.
    CancelCall("ChangeTextOfInstruction");
    Show(tutorial.tutorialInstructionPanel, true);
}

// Works in three steps: set text and font, resize and place the bubble, then hide it and bring it
// back after kBubbleRevealSeconds. Without a bubble the text is still set, but no timer starts.
void UIManager::SetTutorialInstruction(InstructionSize instructionSize,
                                       const std::string& instruction, float yAxisValue, int font) {
    if (Text* label = tutorial.tutorialInstructionText.get()) {
        label->text = instruction;
        label->fontSize = static_cast<float>(font);
    }
    GameObject* bubble = tutorial.tutorialInstructionPanel.get();
    if (!bubble) return;
    if (RectTransform* rect = bubble->GetComponent<RectTransform>()) {
        const auto size = static_cast<std::size_t>(instructionSize);
        // The size enum is used as an index into instructionPanel; a value beyond that list keeps
        // the bubble's present size.
        if (size < tutorial.instructionPanel.size())
            rect->SetSizeDelta({static_cast<float>(tutorial.instructionPanel[size].width),
                                static_cast<float>(tutorial.instructionPanel[size].height)});
        // A sliding bubble stops there at its next showing; a still one is put there now.
        if (UITweener* slide = bubble->GetComponent<UITweener>())
            slide->toPosition = {0, yAxisValue, 0};
        else
            rect->SetAnchoredPosition({0, yAxisValue});
    }
    bubble->SetActive(false);
    const Ref<UIManager> self(this);
    CallLater("ChangeTextOfInstruction", kBubbleRevealSeconds, [self] {
        if (self) Show(self->tutorial.tutorialInstructionPanel, true);
    });
}

void UIManager::HideTutorialInstruction() {
    Show(tutorial.tutorialInstructionPanel, false);
}

// The HUD is told of the id before the range check, so it hears of unknown ids too. A valid id
// replaces the text, opens the counter panel and closes the tutorial bubble, so the two are not
// left up together.
void UIManager::ShowInstruction(int instructionId) {
    Tell(HudCall::InstructionShown, instructionId);
    if (instructionId < 0 || instructionId >= static_cast<int>(instructionsText.size())) {
        log::Warning("UIManager: no counter instruction " + std::to_string(instructionId));
        return;
    }
    // Instruction 0 is the drag prompt of the scanning view, which needs the hand pointer as well.
    if (instructionId == 0) Show(handPointer, true);
    if (Text* label = TextAt(TextEnum::instructionText))
        label->text = instructionsText[static_cast<std::size_t>(instructionId)];
    Show(InstructionPanel, true);
    HideTutorialInstruction();
}

// A shelf not bought yet: later than this level it is only named; otherwise the get button
// leads to the shop's shelves tab.
std::string UIManager::NotBoughtShelfBody(int shelfId) {
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    const GameEconomyData* economy = Economy();
    const bool known = shelves && shelfId >= 0 &&
                       shelfId < static_cast<int>(shelves->shelvesDataList.size());
    const std::string name =
        known ? shelves->shelvesDataList[static_cast<std::size_t>(shelfId)].shelfName : "";
    // Ids count from 0 and the text from 1: at level index 1, shelf 3 is announced for level 4 and
    // the get button is hidden. At level index 3 the same shelf gets the button.
    if (economy && economy->levelNumber < shelfId) {
        Show(alertGetButton, false);
        return name + " shelf will unlock in level " + std::to_string(shelfId + 1);
    }
    Show(alertGetButton, true);
    return "You have not bought " + name + " shelf. Click below button to get it.";
}

void UIManager::OpenAlertPanel(int alertDataId, int shelfId, int cartNumber) {
    Play(SelectSound::AlertSound);
    if (Canvas* bubble = tutorial.tutorialInstructionPanelCanvas.get()) bubble->sortingOrder = -1;
    if (Canvas* buy = tutorial.cartGetButtonCanvas.get()) buy->sortingOrder = 0;
    if (alertDataId < 0 || alertDataId >= static_cast<int>(alertData.size())) return;
    Tell(HudCall::AlertOpening, alertDataId);
    const AlertData& alert = alertData[static_cast<std::size_t>(alertDataId)];
    if (Text* title = TextAt(TextEnum::AlertTitleText)) title->text = alert.AlertTitleText;
    std::string body = alert.AlertBodyText;
    // Alert 2 ends its stored text with the cart's unlock level. Alerts 3 to 5 below add the
    // shelf's level number or replace the body, and other ids keep the stored text.
    if (alertDataId == 2 && cartNumber >= 0 &&
        cartNumber < static_cast<int>(cartUnlockLevels.size()))
        body += std::to_string(cartUnlockLevels[static_cast<std::size_t>(cartNumber)]);
    if (alertDataId == 3) body += std::to_string(shelfId + 1);
    if (alertDataId == 4) body = NotBoughtShelfBody(shelfId);
    if (alertDataId == 5) body = EarlyLockBody(body);
    if (Text* label = RichTextAt(RichTextSlot::AlertBodyText)) label->text = body;
    Show(AlertPanel, true);
}

// How many more customers to serve before the marketplace opens, while the tutorial runs.
std::string UIManager::EarlyLockBody(const std::string& body) const {
    if (ServedAt(1) > 1) return body;
    // Four customers over the first two levels are the goal. With 2 served at level 0 and 1 at
    // level 1, one is left and the text says "1 customer"; with 2 and 0 it says "2 customers". A
    // result outside 1 to 4 keeps the stored text.
    const int more = 4 - ServedAt(0) - ServedAt(1);
    if (more < 1 || more > 4) return body;
    return "Serve " + std::to_string(more) + (more == 1 ? " customer" : " customers") +
           " to order more items from Marketplace.";
}

void UIManager::CloseAlertPanel() {
    Play(SelectSound::playGenericButtonSound);
    if (tutorial.tutorialInstructionPanel)
        if (Canvas* canvas = tutorial.tutorialInstructionPanel->GetComponent<Canvas>())
            canvas->SetEnabled(true);
    if (ServedAt(1) <= 1) {
        const GameObject* shop = Panel(Panels::StorePanel);
        // With the shop still open behind the alert, the bubble and the shop buttons stay lowered
        // so that they don't come up over it.
        if (!(shop && shop->activeSelf())) {
            if (Canvas* bubble = tutorial.tutorialInstructionPanelCanvas.get())
                bubble->sortingOrder = 4;
            SetShopAndMarketPlaceButtonCanvas(1);
        }
        if (Canvas* buy = tutorial.cartGetButtonCanvas.get()) buy->sortingOrder = 1;
    }
    // Hidden on closing because NotBoughtShelfBody is what decides on it; the next alert of
    // another kind must not inherit it.
    Show(alertGetButton, false);
    Show(AlertPanel, false);
    // After the game is completed, closing the alert is also what clears the remaining customers.
    if (iGameCompleted)
        if (CustomersManager* customers = CustomersManager::Instance.get())
            customers->ClearAllCustomers();
}

void UIManager::ShowInterstitialAd() {
    InterstitialAds* adManager = world().FindComponent<InterstitialAds>();
    if (!adManager) return;
    Tell(HudCall::InterstitialAdRequest);
    adManager->ShowInterstitialAd();
}

}  // namespace sup
