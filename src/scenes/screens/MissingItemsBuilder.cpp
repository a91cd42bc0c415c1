// The missing-items panel of a waiting customer: a card listing the products it could not find,
// a button to the marketplace and an okay button; and the hand button near a waiting customer
// that opens it.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/GameplayUiParts.h"
#include "scenes/screens/UiKit.h"
#include "scenes/screens/UiSlots.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;

// Thirteen entries need five rows of three, the last holding a single slot. A sixteenth would
// start a sixth row, which the list has no height for.
constexpr int kSlots = 13;  // rows the panel can list
// Three cells of 400 with gaps of 20 take 1240 of the list's 1260 width, and five rows of 86 with
// gaps of 14 take 486 of its 500 height.
constexpr Vec2 kSlotSize{400, 86};

void BuildSlots(World& world, GameObject& card, MissingItems& panel) {
    // From under the hint down to the buttons: five rows of three fill it.
    GameObject& list = CellList(world, "missingItemsList", card, {0, -5}, {1260, 500}, kSlotSize,
                                {20, 14}, 3);
    // The three lists run in parallel: index j in each is the same slot, so they are emptied
    // together and filled together at the end of the loop.
    panel.missingItems.clear();
    panel.missingItemsIcon.clear();
    panel.missingItemsTextName.clear();
    for (int j = 0; j < kSlots; ++j) {
        GameObject& slot = Place(world, IndexedName("missingItems", j), list, kLeft, {0, 0}, kSlotSize);
        Paint(slot, kTrack, 24).raycastTarget = false;
        GameObject& icon = Place(world, IndexedName("missingItemsIcon", j), slot, kLeft, {50, 0}, {70, 70});
        Image& picture = Paint(icon, Color::White(), 0);
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        Text& name = Label(world, IndexedName("missingItemsTextName", j), slot, kLeft, {230, 0},
                           {280, 70}, "", 30);
        name.alignment = TextAnchor::MiddleLeft;
        // Slots start hidden, with an empty name and no sprite, so an unfilled one never shows as
        // a blank box.
        slot.SetActive(false);
        panel.missingItems.emplace_back(slot);
        panel.missingItemsIcon.emplace_back(picture);
        panel.missingItemsTextName.emplace_back(name);
    }
}
}  // namespace

void BuildMissingItemsPanel(World& world, GameObject& canvas, UIManager& ui) {
    MissingItems& panel = ui.missingItem;
    GameObject& screen = Screen(world, "missingItemPanel", canvas);
    // CoverTheGamePlayButtons reads this Ref and skips it when empty, so this panel has to be
    // built before BuildPanels runs to get its sorting layer.
    panel.missingItemPanel = screen;
    GameObject& card = Place(world, "missingPanelBg", screen, kCentre, {0, -40}, {1360, 800});
    Paint(card, kCard, 40);
    panel.missingPanelBg = card;
    Text& title = Label(world, "missingItemsTitle", card, kTop, {0, -70}, {1000, 80},
                        "MISSING ITEMS", 60);
    title.bold = true;
    title.color = kAccent;
    Label(world, "missingItemsHint", card, kTop, {0, -132}, {1200, 40},
          "The customer waits for these. Order them on the marketplace.", 34);
    BuildSlots(world, card, panel);

    Button& order = RoundButton(world, "openMarketPlaceFromMissingItemsButton", card, kBottom,
                                {-220, 90}, {400, 110}, kGreen, "ORDER NOW", 46);
    OnClick(order, ui, [](UIManager& m) { m.OpenMarketPlaceFromMissingItemsPanel(); });
    // The hand is a child of the order button, so it moves and hides with it. It takes no touches,
    // as it would otherwise block part of the button it points at.
    GameObject& hand = Place(world, "handOnOpenMarketPlaceBtn", order.gameObject(), kBottom,
                             {60, -30}, {70, 70});
    Paint(hand, Color::White(), 35).raycastTarget = false;
    hand.SetActive(false);
    panel.handOnOpenMarketPlaceBtn = hand;
    Button& okay = RoundButton(world, "missingItemsOkayButton", card, kBottom, {220, 90},
                               {320, 110}, kAccent, "OKAY", 46);
    OnClick(okay, ui, [](UIManager& m) { m.CloseMissingPanel(); });
    panel.okayButton = okay;

    // Hung from the canvas and not from the panel it opens, so it can show while that panel is
    // hidden.
    Button& interaction = RoundButton(world, "handIntractionButton", canvas, kCentre, {0, -260},
                                      {320, 110}, kAccent, "MISSING?", 44);
    OnClick(interaction, ui, [](UIManager& m) { m.OpenMissingItemsPanel(); });
    interaction.gameObject().SetActive(false);
    ui.gamePlay.handIntractionButton = interaction.gameObject();
}

}  // namespace sup
