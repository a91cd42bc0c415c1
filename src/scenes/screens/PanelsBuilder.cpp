// The panels of the gameplay canvas: the other screens' panels (named, hidden), the
// level-complete and unlock-shelf panels, the alert, the two instruction bubbles, the start
// panel and the in-scene loading bar.

#include <cstddef>
#include <string>
#include <utility>

#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/GameplayUiParts.h"
#include "scenes/screens/UiKit.h"
#include "scenes/screens/UiSlots.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;
using Panels = UIManager::Panels;
using TextEnum = UIManager::TextEnum;
using RichTextSlot = UIManager::RichTextSlot;

constexpr int kMoreGamesSortingOrder = 20;
// The shop and marketplace buttons are lifted to at most this order outside the tutorial's
// highlights; the full-screen panels draw at it too, later in the tree, so they cover the
// buttons (and take their touches) while staying under the tutorial's overlay.
constexpr int kCoveringPanelOrder = 1;
constexpr float kLoadingBarWidth = 1200;
constexpr float kLoadingBarHeight = 36;
constexpr float kLoadingBarY = -300;
constexpr float kLoadingIconSize = 72;


GameObject& Card(World& world, std::string name, GameObject& parent, Vec2 size) {
    GameObject& card = Place(world, std::move(name), parent, kCentre, {0, 0}, size);
    Paint(card, kCard, 40);
    return card;
}

Text& Title(World& world, GameObject& card, std::string name, std::string words, float y) {
    Text& title =
        Label(world, std::move(name), card, kTop, {0, y}, {900, 100}, std::move(words), 64);
    title.bold = true;
    title.color = kAccent;
    return title;
}

// The other screens' panels: named, hidden, with the labels the controller indexes.
void BuildScreenPanels(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& store = Screen(world, "StorePanel", canvas);
    Keep(ui, Panels::StorePanel, store);
    Keep(ui, TextEnum::TotalEarnedCashAtShop, CashBox(world, store, "TotalEarnedCashAtShop"));
    ui.ads.storeCashAmount =
        Label(world, "storeCashAmount", store, {1, 1}, {-230, -170}, {380, 80}, "", 40);

    Keep(ui, Panels::tutorialCompletePanel, Screen(world, "tutorialCompletePanel", canvas));
}

void BuildLevelCompletePanel(World& world, GameObject& canvas, UIManager& ui,
                             GameplayCanvas& built) {
    GameObject& panel = Screen(world, "LevelCompletePanel", canvas);
    Keep(ui, Panels::LevelCompletePanel, panel);
    GameObject& card = Card(world, "levelCompleteCard", panel, {1000, 720});
    Title(world, card, "levelCompleteTitle", "LEVEL COMPLETE!", -90);
    ui.levelUpTextIcon.clear();
    for (int i = 0; i < GameContent::kLevelCount; ++i) {
        GameObject& badge =
            Place(world, IndexedName("levelUpTextIcon", i), card, kCentre, {0, 20}, {220, 220});
        Paint(badge, kAccent, 110);
        Text& number = Label(world, IndexedName("levelUpTextIconNumber", i), badge, kCentre, {0, 0},
                             {200, 160}, std::to_string(i + 1), 110);
        number.bold = true;
        number.color = kInk;
        badge.SetActive(false);
        ui.levelUpTextIcon.emplace_back(badge);
    }
    // Low on the card: the badge's "LEVEL UP" ribbon shows just under the badge.
    built.tapToContinueButton = RoundButton(world, "tapToContinueButton", card, {0.5f, 0}, {0, 95},
                                            {520, 120}, kGreen, "TAP TO CONTINUE", 48);
}

// The new-shelf panel: its title, the shelf's text and its price.
void BuildUnlockShelfPanel(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& panel = Screen(world, "UnlockShelfPanel", canvas);
    ui.UnlockShelfPanel = panel;
    GameObject& card = Card(world, "unlockShelfCard", panel, {1100, 720});
    Title(world, card, "unlockShelfTitle", "NEW SHELF", -80);
    Keep(ui, TextEnum::UnlockShelfText,
         Label(world, "UnlockShelfText", card, kCentre, {0, -50}, {1000, 100}, "", 50));
    Text& price = Label(world, "shelfPriceAtUnlockNewShelfPanel", card, {0.5f, 0}, {0, 190},
                        {600, 90}, "", 56);
    price.bold = true;
    Keep(ui, RichTextSlot::shelfPriceAtUnlockNewShelfPanel, price);
}

void BuildAlertPanel(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& panel = Screen(world, "AlertPanel", canvas);
    ui.AlertPanel = panel;
    GameObject& card = Card(world, "alertCard", panel, {1100, 560});
    Keep(ui, TextEnum::AlertTitleText, Title(world, card, "AlertTitleText", "", -90));
    Keep(ui, RichTextSlot::AlertBodyText,
         Label(world, "AlertBodyText", card, kCentre, {0, 0}, {1000, 220}, "", 48));
    Button& get = RoundButton(world, "alertGetButton", card, {0.5f, 0}, {0, 100}, {420, 110},
                              kAccent, "GET IT", 46);
    get.gameObject().SetActive(false);
    ui.alertGetButton = get.gameObject();
    Button& close = RoundButton(world, "alertCloseButton", card, {1, 1}, {-70, -70}, {90, 90},
                                kCard, "X", 44);
    if (Text* cross = close.gameObject().GetComponentInChildren<Text>(true)) cross->color = Color::White();
    const Ref<UIManager> self(ui);
    close.onClick.AddListener([self] {
        if (self) self->CloseAlertPanel();
    });
}

void BuildBubbles(World& world, GameObject& canvas, UIManager& ui) {
    // Under the HUD's second row (the countdown to the next customer), which it would cover.
    GameObject& counter = Place(world, "InstructionPanel", canvas, kTop, {0, -310}, {1100, 110});
    Paint(counter, kCard, 55).raycastTarget = false;
    Keep(ui, TextEnum::instructionText, Write(Stretch(world, "instructionText", counter), "", 46));
    counter.SetActive(false);
    ui.InstructionPanel = counter;

    GameObject& bubble =
        Place(world, "tutorialInstructionPanel", canvas, kTop, {0, -215}, {700, 120});
    // Hung by its top edge: the heights the screens give it say how far below the screen's top
    // it stops, so the highest of them still shows the whole bubble.
    RectOf(bubble).SetPivot({0.5f, 1});
    Paint(bubble, {1, 1, 1, 0.96f}, 50).raycastTarget = false;
    ui.tutorial.tutorialInstructionText = Write(Stretch(world, "tutorialInstructionText", bubble),
                                                "", 50, TextAnchor::MiddleCenter, kInk);
    bubble.SetActive(false);
    ui.tutorial.tutorialInstructionPanel = bubble;
}

void BuildMoreGames(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& own = Stretch(world, "MoreGamesCanvas", canvas);
    Canvas& layer = own.AddComponent<Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = kMoreGamesSortingOrder;
    own.SetActive(false);
    Keep(ui, Panels::MoreGamesCanvas, own);
    GameObject& panel = Screen(world, "MoreGamesPanel", own);
    Keep(ui, Panels::MoreGamesPanel, panel);
}

void BuildStartPanel(World& world, GameObject& canvas, UIManager& ui, GameplayCanvas& built) {
    GameObject& panel = Stretch(world, "MainMenuPanel", canvas);
    Paint(panel, {0.1f, 0.16f, 0.25f, 0.88f}, 0);
    Keep(ui, Panels::MainMenuPanel, panel);
    Text& name = Label(world, "gameTitle", panel, kCentre, {0, 220}, {1400, 200}, "Superette", 150);
    name.bold = true;
    name.color = kAccent;
    Label(world, "gameSubtitle", panel, kCentre, {0, 90}, {1400, 80},
          "Run the store. Serve every customer.", 46);
    built.playButton =
        RoundButton(world, "playButton", panel, kCentre, {0, -170}, {560, 180}, kGreen, "PLAY", 90);
}

LoadingView BuildLoadingView(World& world, GameObject& canvas) {
    LoadingView view;
    GameObject& panel = Stretch(world, "loadingPanel", canvas);
    Paint(panel, {0.13f, 0.2f, 0.3f, 1}, 0);
    view.loadingPanel = panel;
    GameObject& bar = Place(world, "loadingBar", panel, kCentre, {0, kLoadingBarY},
                            {kLoadingBarWidth, kLoadingBarHeight});
    Paint(bar, kTrack, kLoadingBarHeight / 2);
    Image& fill = Paint(Stretch(world, "loadingFiller", bar), kAccent, kLoadingBarHeight / 2);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    view.loadingFiller = fill;
    // Starts at the bar's left end; the play button slides it the bar's length to the right.
    GameObject& icon =
        Place(world, "loadingIcon", panel, kCentre,
              {-kLoadingBarWidth / 2, kLoadingBarY + kLoadingBarHeight + kLoadingIconSize / 2},
              {kLoadingIconSize, kLoadingIconSize});
    Paint(icon, Color::White(), 0).sprite = "loadingIcon";
    view.loadingIcon = RectOf(icon);
    view.loadingPercentage = Label(world, "loadingPercentage", panel, kCentre,
                                   {0, kLoadingBarY - 70}, {400, 70}, "0 % ", 48);
    panel.SetActive(false);
    return view;
}

void CoverTheGamePlayButtons(UIManager& ui) {
    for (GameObject* panel :
         {ui.Panel(Panels::StorePanel), ui.Panel(Panels::MarketPlace), ui.Panel(Panels::CartPanel),
          ui.sellingScreenPanel.get(), ui.missingItem.missingItemPanel.get(),
          ui.Panel(Panels::tutorialCompletePanel), ui.Panel(Panels::LevelCompletePanel),
          ui.UnlockShelfPanel.get(), ui.AlertPanel.get()}) {
        if (!panel) continue;
        Canvas& layer = panel->AddComponent<Canvas>();
        layer.overrideSorting = true;
        layer.sortingOrder = kCoveringPanelOrder;
    }
}

}  // namespace

void BuildPanels(World& world, GameObject& canvas, UIManager& ui, GameplayCanvas& built) {
    BuildScreenPanels(world, canvas, ui);
    BuildLevelCompletePanel(world, canvas, ui, built);
    BuildUnlockShelfPanel(world, canvas, ui);
    BuildBubbles(world, canvas, ui);
    BuildAlertPanel(world, canvas, ui);
    BuildMoreGames(world, canvas, ui);
    BuildStartPanel(world, canvas, ui, built);
    CoverTheGamePlayButtons(ui);
    ui.loadingView = BuildLoadingView(world, canvas);
}

}  // namespace sup
