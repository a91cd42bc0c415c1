// The tutorial's objects over the built screens: the dimming overlay, the canvases it lifts, the
// hands that point, the button lists it holds back, the counter's drag guides, the
// tutorial-complete card.

#include "scenes/screens/TutorialBuilder.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "effects/UITweener.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/UiKit.h"
#include "screens/TutorialCounterGuides.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;
using Panels = UIManager::Panels;


constexpr int kOverlayOrder = 3;  // the tutorial lifts what the player is to press to 4
// One above the overlay, so the instruction bubble is not dimmed with the rest.
constexpr int kBubbleOrder = 4;
// Below the overlay's 3, so the product cards are dimmed until a step raises their canvas.
constexpr int kCardOrder = 1;
constexpr Color kDim{0, 0, 0, 0.62f};
constexpr Color kHand{1, 0.86f, 0.36f, 1};
constexpr Vec2 kHandSize{72, 72};
constexpr float kHandSwing = 26;
constexpr float kHandSwingSeconds = 0.45f;
constexpr Vec2 kGuideMarkSize{90, 90};
constexpr Color kGuideMark{1, 1, 1, 0.7f};
constexpr float kGuidePathWidth = 14;
constexpr Color kGuidePath{1, 1, 1, 0.55f};
constexpr int kTutorialCards = 10;  // products 0 to 9 of shelf 0
// Cards 0 to 4 belong to the first order and 5 to 9 to the second. The lists they go into say
// "FirstFour" and "SecondFour" but take five each.
constexpr int kFirstOrderCards = 5;

// Passes null through, so the result of FindChild or ParentOf can be handed straight in.
Button* ButtonOn(GameObject* object) {
    return object ? object->GetComponent<Button>() : nullptr;
}

GameObject* ParentOf(const Ref<GameObject>& object) {
    return object ? object->parent() : nullptr;
}

// Reuses a canvas the object already has, so an object prepared by an earlier builder doesn't get
// a second one.
Canvas& CanvasOn(GameObject& object) {
    if (Canvas* canvas = object.GetComponent<Canvas>()) return *canvas;
    return object.AddComponent<Canvas>();
}

// A swinging mark at the bottom corner of what it points at; hidden until a step shows it.
GameObject& HandMark(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 at) {
    GameObject& hand = Place(world, std::move(name), parent, anchor, at, kHandSize);
    // A radius of half the size, 36 of 72, makes the mark a disc. Neither it nor its tip takes
    // touches, so a press on the hand still reaches the button under it.
    Paint(hand, kHand, kHandSize.x / 2).raycastTarget = false;
    GameObject& tip = Place(world, "tip", hand, kTop, {0, 4}, {24, 40});
    Paint(tip, kHand, 12).raycastTarget = false;
    hand.SetActive(false);
    return hand;
}

GameObject& Hand(World& world, std::string name, GameObject& target) {
    // The anchor is a share of the target's size: on a 220 by 300 shelf card the hand sits 165
    // from the left and 60 from the bottom. As a child of the target it moves with it and is
    // lifted along with its canvas.
    GameObject& hand = HandMark(world, std::move(name), target, {0.75f, 0.2f}, {0, 0});
    UITweener& swing = hand.AddComponent<UITweener>();
    swing.tweenType = TweenType::HandPointer;
    // Starts from the same {0, 0} the mark was placed at, then swings 26 right and 26 down.
    swing.fromPosition = {0, 0, 0};
    swing.toPosition = {kHandSwing, -kHandSwing, 0};
    swing.moveTime = kHandSwingSeconds;
    return hand;
}

Ref<GameObject> HandOn(World& world, std::string name, GameObject* target) {
    if (!target) return {};
    return Hand(world, std::move(name), *target);
}

// Missing buttons are skipped, so the lists hold no empty entries; in return, a place in a list is
// not a reliable shelf or cart number.
void AddButton(std::vector<Ref<Button>>& list, Button* button) {
    if (button) list.emplace_back(*button);
}

void BuildOverlay(World& world, GameObject& canvas, Tutorial& t) {
    GameObject& overlay = Stretch(world, "tutorialOverlay", canvas);
    // The overlay only dims and lets touches through. What the player must not press is held back
    // by the button lists gathered below, so a button left out of them can still be pressed under
    // the dimming.
    Paint(overlay, kDim, 0).raycastTarget = false;
    Canvas& order = overlay.AddComponent<Canvas>();
    // Without the override the order below would not count, and the overlay would sort with its
    // parent canvas.
    order.overrideSorting = true;
    order.sortingOrder = kOverlayOrder;
    overlay.SetActive(false);
    t.overlay = overlay;
    if (GameObject* bubble = t.tutorialInstructionPanel.get()) {
        Canvas& lifted = CanvasOn(*bubble);
        lifted.overrideSorting = true;
        lifted.sortingOrder = kBubbleOrder;
        t.tutorialInstructionPanelCanvas = lifted;
    }
}

void BuildShopParts(World& world, UIManager& ui) {
    Tutorial& t = ui.tutorial;
    GameObject* store = ui.Panel(Panels::StorePanel);
    std::vector<Button*> tabs;
    if (store)
        for (const char* name : {"shopCard/cartsTab", "shopCard/shelvesTab"})
            if (Button* tab = ButtonOn(store->FindChild(name))) tabs.push_back(tab);
    Button* back = store ? ButtonOn(store->FindChild("shopBackButton")) : nullptr;
    if (back) t.cartBackButton = *back;
    // Both tabs are held back in both shelf steps and on the cart panel. The back button joins
    // only the second shelf step.
    for (Button* tab : tabs) {
        AddButton(t.shelf_StepOne_Hide_Buttons, tab);
        AddButton(t.shelf_StepTwo_Hide_Buttons, tab);
        AddButton(t.cartPanel_Hide_Buttons, tab);
    }
    AddButton(t.shelf_StepTwo_Hide_Buttons, back);
    for (std::size_t s = 0; s < ui.shelfUIReferences.size(); ++s) {
        GameObject* card = ParentOf(ui.shelfUIReferences[s].selectedShelfCard);
        if (!card) continue;
        // Shelf 0 is the one the tutorial has the player buy, so it gets the canvas and the hand;
        // the other shelves' cards go on the list to hold back.
        if (s == 0) {
            if (Button* button = ButtonOn(card)) t.drinkShelfButton = *button;
            // Only the canvas is made sure of here. Its sorting is left alone, so the card keeps
            // its usual place until a step lifts it.
            t.firstShelfCardCanvas = CanvasOn(*card);
            t.shelfButtonHand = Hand(world, "shelfButtonHand", *card);
        } else {
            AddButton(t.shelf_StepTwo_Hide_Buttons, ButtonOn(card));
        }
    }
    for (std::size_t c = 0; c < ui.cartUIReferences.size(); ++c) {
        GameObject* card = ui.cartUIReferences[c].cartHolder.get();
        if (!card) continue;
        if (c == 0) {
            if (Button* button = ButtonOn(card)) t.cartOneButton = *button;
            t.firstCartCardCanvas = CanvasOn(*card);
            // Easy to mix up: cartGetButtonHand points at the first cart's card, while
            // getCartButtonHand, below, points at the buy button.
            t.cartGetButtonHand = Hand(world, "cartGetButtonHand", *card);
        } else {
            AddButton(t.cartPanel_Hide_Buttons, ButtonOn(card));
        }
    }
    if (GameObject* buy = ui.shelfGetButton.get()) {
        t.shelfGetButtonCanvas = CanvasOn(*buy);
        t.shelfGetButtonHand = Hand(world, "shelfGetButtonHand", *buy);
    }
    if (GameObject* buy = ui.cartGetButton.get()) {
        t.cartGetButtonCanvas = CanvasOn(*buy);
        t.getCartButtonHand = Hand(world, "getCartButtonHand", *buy);
    }
    // The shop button is missing when the HUD was not found, and then there is no hand either.
    if (t.storeButton) t.storeButton_Hand = Hand(world, "storeButton_Hand", t.storeButton->gameObject());
}

void BuildMarketPlaceParts(World& world, UIManager& ui) {
    Tutorial& t = ui.tutorial;
    // The tabs are known only through their selection markers, so each button is taken from its
    // marker's parent.
    for (const Ref<GameObject>& marker : ui.shelvesSelectedIcon)
        AddButton(t.marketPlace_All_TopScrollView_Buttons, ButtonOn(ParentOf(marker)));
    // Climbs from the first tab through its parents and stops at the nearest ScrollView, which is
    // the strip the tabs scroll in.
    if (!ui.shelvesSelectedIcon.empty())
        for (GameObject* o = ParentOf(ui.shelvesSelectedIcon[0]); o; o = o->parent())
            if (ScrollView* strip = o->GetComponent<ScrollView>()) {
                t.marketPlaceScrollRect = *strip;
                break;
            }
    if (!ui.shelfContentScrollView.empty() && ui.shelfContentScrollView[0])
        if (ScrollView* drinks = ui.shelfContentScrollView[0]->GetComponent<ScrollView>())
            t.drinkScrollRect = *drinks;
    if (GameObject* market = ui.Panel(Panels::MarketPlace))
        AddButton(t.marketPlace_StepOne_Hide_Buttons, ButtonOn(market->FindChild("marketPlaceBackButton")));
    // Copies the list filled at the top of this method, so it must come after it. Step one then
    // holds back the market's back button and every tab found.
    for (const Ref<Button>& tab : t.marketPlace_All_TopScrollView_Buttons)
        t.marketPlace_StepOne_Hide_Buttons.push_back(tab);
    if (!ui.itemCard.empty()) {
        const auto& markers = ui.itemCard[0].itemSelectedCard;
        for (std::size_t i = 0; i < markers.size(); ++i) {
            GameObject* card = ParentOf(markers[i]);
            Button* button = ButtonOn(card);
            if (!card || !button) continue;
            // All the drink cards go here, also those past the tenth; the check below keeps the
            // later ones from getting a canvas and a hand.
            t.marketPlace_All_DrinkShelf_Buttons.emplace_back(*button);
            if (i >= static_cast<std::size_t>(kTutorialCards)) continue;
            Canvas& canvas = CanvasOn(*card);
            canvas.overrideSorting = true;
            canvas.sortingOrder = kCardOrder;
            GameObject& hand = Hand(world, "cardHand_" + std::to_string(i), *card);
            // Card 4 still goes to the first order and card 5 to the second. Button, canvas and
            // hand are appended together, so the same index in the three lists of an order means
            // the same card, even when a card was skipped.
            const bool first = i < static_cast<std::size_t>(kFirstOrderCards);
            (first ? t.marketPlace_FirstFour_Buttons : t.marketPlace_SecondFour_Buttons)
                .emplace_back(*button);
            (first ? t.marketPlace_FirstFour_Buttons_Canvas : t.marketPlace_SecondFour_Buttons_Canvas)
                .emplace_back(canvas);
            (first ? t.marketPlace_cards_hands : t.marketPlace_cards_handsForCustomerTwo)
                .emplace_back(hand);
        }
    }
    if (t.marketPlaceButton)
        t.marketPlaceHand = Hand(world, "marketPlaceHand", t.marketPlaceButton->gameObject());
    // Goes through HandOn because the button may be absent; the hand's reference is then left
    // empty.
    t.marketPlaceNextButtonHand = HandOn(world, "marketPlaceNextButtonHand", ui.NextButton.get());
    if (ui.payButton) t.paymentButtonHand = Hand(world, "paymentButtonHand", ui.payButton->gameObject());
    if (GameObject* cart = ui.Panel(Panels::CartPanel))
        AddButton(t.cartScreen_Hide_Buttons, ButtonOn(cart->FindChild("cartBackButton")));
}

void BuildTutorialCompleteCard(World& world, UIManager& ui) {
    GameObject* panel = ui.Panel(Panels::tutorialCompletePanel);
    // The card is optional: without its panel the rest of the tutorial's parts are still built.
    if (!panel) return;
    GameObject& card = Place(world, "tutorialCompleteCard", *panel, kCentre, {0, 0}, {1000, 620});
    Paint(card, kCard, 40);
    Text& title = Label(world, "tutorialCompleteTitle", card, kTop, {0, -90}, {900, 100},
                        "WELL DONE!", 72);
    title.bold = true;
    title.color = kAccent;
    Label(world, "tutorialCompleteBody", card, kCentre, {0, 20}, {880, 200},
          "You served your first customer. Keep serving customers to level up.", 44);
    const Ref<UIManager> self(ui);
    RoundButton(world, "tutorialCompleteContinueButton", card, kBottom, {0, 100}, {520, 110},
                kGreen, "CONTINUE", 48)
        .onClick.AddListener([self] {
            if (self) self->TapToConitnueAfterShowingTutorialCompleteScreen();
        });
}

}  // namespace

// Three marks over the counter (the products, the scanner, the basket), the two paths between
// them and a hand on each path; TutorialCounterGuides keeps them over the counter as the camera
// sees it, so where they are built is only where they start.
void BuildCounterGuides(World& world, GameObject& canvas, Tutorial& t) {
    // This function can be called by itself as well as from BuildTutorialParts, so it does nothing
    // once the marks exist.
    if (!t.curvePoints.empty()) return;
    GameObject& guides = Stretch(world, "counterGuides", canvas);
    // In the order of the drag, from the products on the right to the basket on the left. The
    // paths and hands below rely on this order.
    const Vec2 points[] = {{520, -260}, {0, -180}, {-520, -260}};
    for (int i = 0; i < 3; ++i) {
        GameObject& mark = Place(world, "curvePoint_" + std::to_string(i), guides, kCentre,
                                 points[i], kGuideMarkSize);
        Paint(mark, kGuideMark, kGuideMarkSize.x / 2).raycastTarget = false;
        mark.SetActive(false);
        t.curvePoints.emplace_back(mark);
    }
    for (int i = 0; i < 2; ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        // A level bar centred between two marks and as wide as their distance in x: the first runs
        // from 520 to 0, so it is 520 wide and centred at (260, -220). The 80 of height between
        // the marks is not followed here.
        GameObject& path = Place(world, "curve_" + std::to_string(i), guides, kCentre,
                                 {(from.x + to.x) / 2, (from.y + to.y) / 2},
                                 {std::fabs(to.x - from.x), kGuidePathWidth});
        Paint(path, kGuidePath, kGuidePathWidth / 2).raycastTarget = false;
        path.SetActive(false);
        t.curves.emplace_back(path);
    }
    // The hands slide along the paths themselves: no swing of their own, and shown apart from
    // the paths.
    for (int i = 0; i < 2; ++i) {
        // Hand i starts at mark i, the beginning of path i, so the third mark gets none.
        t.dragHandPointers.emplace_back(
            HandMark(world, "dragHandPointer_" + std::to_string(i), guides, kCentre, points[i]));
    }
    guides.AddComponent<TutorialCounterGuides>();
}

// Needs the shop and marketplace built first, since it reads their cards, markers and buttons from
// ui. Parts that are absent are skipped without a message, so a call made too early leaves lists
// empty and hands unset.
void BuildTutorialParts(World& world, GameObject& canvas, UIManager& ui) {
    BuildCounterGuides(world, canvas, ui.tutorial);
    BuildTutorialCompleteCard(world, ui);
    BuildShopParts(world, ui);
    BuildMarketPlaceParts(world, ui);
    BuildOverlay(world, canvas, ui.tutorial);
}

}  // namespace sup
