/*
 * Builds the pause, settings and cleaner panels, the gameplay buttons on the canvas, the cash
 * burst and the rewarded offers, and stores what it makes in UIManager, whose methods the buttons
 * call. The work comes in two passes. BuildGamePlayButtons goes first and makes the right-hand
 * column. BuildSettingsAndSmallPanels follows once the shop and marketplace buttons, the offer
 * labels and the shelf tabs exist, because it moves, wraps or searches them. Whatever is absent at
 * that point is skipped silently, so a wrong order shows up as a misplaced or plain element, not
 * as an error.
 */
#include "scenes/screens/SettingsBuilder.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "checkout/FirstPersonController.h"
#include "effects/ImageMover.h"
#include "effects/PopEffect.h"
#include "effects/UITweener.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/UiKit.h"
#include "screens/PauseShortcut.h"
#include "screens/ScreenSizeFollower.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;
using Panels = UIManager::Panels;
using Call = std::function<void(UIManager&)>;

constexpr float kPanelPopSeconds = 0.15f;
constexpr int kPanelsSortingOrder = 6;  // above the tutorial's lifted buttons (at most 5)
// Sets both the mover's image count and the number of spawn points, so the two stay equal.
constexpr int kCashIcons = 10;
// The template is registered under this name and the mover looks it up by the same name, so both
// must use the constant.
constexpr const char* kCashIconTemplate = "cashBurstIcon";
// The gameplay buttons' column is laid out for a taller canvas than ours; shown smaller so its
// tallest height still fits the shortest screen.
constexpr float kColumnScale = 0.82f;
// At the starting height of 1100 the scaled column is 902 tall, so it ends 1052 below the canvas
// top.
constexpr float kColumnTop = -150;
constexpr Vec2 kColumnSize{320, 1600};
#ifdef NDEBUG
// A constant tested with a plain if, so the test buttons' code is still compiled in NDEBUG builds,
// just not run.
constexpr bool kTestCashButtons = false;
#else
constexpr bool kTestCashButtons = true;
#endif

// Grows the list on demand, so panels can be stored in any order. Storing index 7 in a list of
// five resizes it to eight and leaves 5 and 6 empty until their own panels arrive; storing an
// index again replaces the entry.
void Keep(UIManager& ui, Panels panel, GameObject& object) {
    const auto index = static_cast<std::size_t>(panel);
    if (ui.UIPanels.size() <= index) ui.UIPanels.resize(index + 1);
    ui.UIPanels[index] = object;
}

// The listener holds a Ref and tests it at each click, so a click with no UIManager behind it does
// nothing. The call is moved into the listener, which then owns it.
Button& OnClick(Button& button, UIManager& ui, Call call) {
    const Ref<UIManager> self(ui);
    button.onClick.AddListener([self, call = std::move(call)] {
        if (self) call(*self);
    });
    return button;
}

// A hidden full-screen panel drawn over the gameplay buttons, even those the tutorial lifts.
GameObject& Backdrop(World& world, std::string name, GameObject& parent) {
    GameObject& panel = Stretch(world, std::move(name), parent);
    Paint(panel, kBackdrop, 0);
    Canvas& layer = panel.AddComponent<Canvas>();
    layer.overrideSorting = true;
    // The backdrops share this order, so among themselves the one later in the tree draws on top.
    // That makes the order in which they are built matter.
    layer.sortingOrder = kPanelsSortingOrder;
    panel.SetActive(false);
    return panel;
}

// A card that pops open each time its panel shows, its buttons appearing a moment later (on
// real time, so on a paused game too).
GameObject& PopCard(World& world, std::string name, GameObject& panel, Vec2 size) {
    GameObject& card = Place(world, std::move(name), panel, kCentre, {0, 0}, size);
    Paint(card, {kCard.r, kCard.g, kCard.b, 1}, 40);  // opaque: settings open over the pause card
    // The tween reveals only the buttons put in its list. The pause panel fills that list after
    // calling this; the settings and cleaner cards leave it empty and their buttons are visible
    // from the start.
    UITweener& tween = card.AddComponent<UITweener>();
    tween.tweenType = TweenType::ScaleOneTime;
    tween.startScale = {0.6f, 0.6f, 1};
    tween.scaleTime = kPanelPopSeconds;
    return card;
}

Text& CardTitle(World& world, GameObject& card, std::string words) {
    // The element name comes from the card's: "pauseCard" gives "pauseCardTitle", which keeps
    // titles distinct across panels.
    Text& title = Label(world, card.name() + "Title", card, kTop, {0, -80}, {800, 100},
                        std::move(words), 64);
    title.bold = true;
    title.color = kAccent;
    return title;
}

// A row of the settings card: caption, slider and, when asked, its value label.
Slider& SliderRow(World& world, GameObject& card, std::string name, std::string caption, float y,
                  float minValue, float maxValue) {
    // The parts take their names from the row: "musicSlider" gives "musicSliderCaption",
    // "musicSliderFill" and "musicSliderHandle".
    Label(world, name + "Caption", card, kLeft, {220, y}, {320, 70}, std::move(caption), 44)
        .alignment = TextAnchor::MiddleLeft;
    GameObject& track = Place(world, name, card, kCentre, {110, y}, {560, 34});
    Paint(track, kTrack, 17);
    Slider& slider = track.AddComponent<Slider>();
    slider.SetRange(minValue, maxValue);
    GameObject& fill = CreateElement(world, name + "Fill", &track);
    // Both anchors sit on the track's left edge with no added size, so the fill starts with zero
    // width and the track's full height. Its reach is then the slider's to set through fillRect.
    RectOf(fill).SetAnchors({0, 0}, {0, 1});
    RectOf(fill).SetSizeDelta({0, 0});
    // The fill and the handle take no touches, so a press on either lands on the track, which
    // carries the Slider.
    Paint(fill, kAccent, 17).raycastTarget = false;
    slider.fillRect = RectOf(fill);
    GameObject& handle = Place(world, name + "Handle", track, {0, 0.5f}, {0, 0}, {56, 56});
    Paint(handle, Color::White(), 28).raycastTarget = false;
    slider.handleRect = RectOf(handle);
    return slider;
}

void BuildSettingPanel(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& panel = Backdrop(world, "SettingPanel", canvas);
    Keep(ui, Panels::SettingPanel, panel);
    GameObject& card = PopCard(world, "settingBg", panel, {1000, 620});
    ui.settingScreen.settingBg = RectOf(card);
    CardTitle(world, card, "SETTINGS");
    ui.musicSlider = SliderRow(world, card, "musicSlider", "Music", 110, 0, 1);
    ui.soundSlider = SliderRow(world, card, "soundSlider", "Sound", 0, 0, 1);
    Slider& look = SliderRow(world, card, "lookSpeedSlider", "Look speed", -110, 0.5f, 6);
    // The slider and its label both start from kStartRotationSpeed, so they agree before the first
    // drag. The value is set without notifying, so building the panel does not count as a change
    // by the player.
    look.SetValueWithoutNotify(FirstPersonController::kStartRotationSpeed);
    ui.lookSpeedSlider = look;
    // Shares the row's y of -110. On the 1000-wide card the track ends at 890 from the left, just
    // where this 100-wide label begins.
    ui.sliderValue = Label(world, "sliderValue", card, {1, 0.5f}, {-60, -110}, {100, 70},
                           UIManager::WholeNumber(FirstPersonController::kStartRotationSpeed), 40);
    const Ref<UIManager> self(ui);
    look.onValueChanged.AddListener([self](float value) {
        if (self) self->OnSliderValueChange(value);
    });
    OnClick(RoundButton(world, "settingCloseButton", card, {0.5f, 0}, {0, 90}, {360, 100}, kGreen,
                        "DONE", 46),
            ui, [](UIManager& m) { m.OpenCloseSettingPanel(false); });
}

void BuildPausePanel(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& panel = Backdrop(world, "PausePanel", canvas);
    Keep(ui, Panels::PausePanel, panel);
    std::vector<Ref<Button>> reveal;
    GameObject& card = PopCard(world, "pauseCard", panel, {900, 760});
    CardTitle(world, card, "PAUSED");
    struct Entry {
        const char* name;
        const char* caption;
        Color color;
        Call call;
    };
    const Entry entries[] = {
        {"resumeButton", "RESUME", kGreen, [](UIManager& m) { m.ResumeGame(); }},
        {"settingButton", "SETTINGS", kAccent, [](UIManager& m) { m.OpenCloseSettingPanel(true); }},
        {"rateUsButton", "RATE US", kAccent, [](UIManager& m) { m.RateUS(); }},
        {"moreGamesButton", "MORE GAMES", kAccent, [](UIManager& m) { m.MoreGames(); }},
        {"homeButton", "HOME", kRp, [](UIManager& m) { m.Home(); }},
    };
    // Five buttons at steps of 112 sit at 150, 38, -74, -186 and -298. The last one's lower edge
    // is at -346 and the card's at -380, so a sixth entry needs a taller card or a smaller step.
    float y = 150;
    for (const Entry& entry : entries) {
        Button& button = RoundButton(world, entry.name, card, kCentre, {0, y}, {520, 96},
                                     entry.color, entry.caption, 42);
        OnClick(button, ui, entry.call);
        // Hidden here and shown by the card's tween, so a button left out of the reveal list would
        // never appear.
        button.gameObject().SetActive(false);
        reveal.emplace_back(button);
        y -= 112;
    }
    // PopCard adds the tween to every card it makes, so the result needs no null test.
    card.GetComponent<UITweener>()->buttons = std::move(reveal);
}

void BuildPauseButton(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& holder = Place(world, "pauseButtonHolder", canvas, kTopLeft, {160, -250}, {320, 120});
    Button& pause = RoundButton(world, "pauseButton", holder, kLeft, {70, 0}, {110, 110}, kCard,
                                "II", 50);
    // The pivot moves to the left edge, and the position is set again because it is measured to
    // the pivot: 70 now means the button spans 70 to 180 in its holder, where a centred pivot gave
    // 15 to 125.
    RectOf(pause.gameObject()).SetPivot({0, 0.5f});
    RectOf(pause.gameObject()).SetAnchoredPosition({70, 0});
    // Relies on RoundButton having made a Text child; there is no null test.
    pause.gameObject().GetComponentInChildren<Text>()->color = Color::White();
    OnClick(pause, ui, [](UIManager& m) { m.OpenClosePausePanel(true); });
    // One button is stored in two forms, as a Button for the tutorial and as a RectTransform for
    // the gameplay screen, so replacing it means updating both.
    ui.tutorial.pauseButton = pause;
    ui.gamePlay.pauseButton = RectOf(pause.gameObject());
}

void BuildWasherManHand(World& world, GameObject& canvas, UIManager& ui) {
    // Has the same anchor and offset as the missing-items hand button, so on one canvas the two
    // would overlap if shown together.
    Button& hand = RoundButton(world, "interactionHandOfWasherMan", canvas, kCentre, {0, -260},
                               {300, 110}, kAccent, "TALK", 46);
    hand.gameObject().AddComponent<PopEffect>();
    OnClick(hand, ui, [](UIManager& m) { m.OpenWasherManPanel(); });
    hand.gameObject().SetActive(false);
    ui.washerMan.interactionHandOfWasherMan = hand.gameObject();
}

void BuildWasherManPanel(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& panel = Backdrop(world, "washerManPanel", canvas);
    // Kept in the washerMan group and not in UIPanels, so looking it up by a Panels value does not
    // find it.
    ui.washerMan.washerManPanel = panel;
    GameObject& card = PopCard(world, "washerManPanelBg", panel, {1000, 560});
    ui.washerMan.washerManPanelBg = RectOf(card);
    CardTitle(world, card, "CLEANER");
    Label(world, "washerManText", card, kCentre, {0, 20}, {880, 200},
          "The floor stays spotless while I am on shift. Keep serving, boss!", 44);
    Button& okay = RoundButton(world, "washerManOkayButton", card, {0.5f, 0}, {0, 90}, {360, 100},
                               kGreen, "OKAY", 46);
    ui.washerMan.okayButton = okay;
    OnClick(okay, ui, [](UIManager& m) { m.CloseWasherManPanel(); });
}

// The right edge's column, placed by the layout; the shop and marketplace buttons join it.
void BuildGamePlayColumn(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& holder = Place(world, "gamePlayButtons", canvas, kTopRight, {0, kColumnTop}, kColumnSize);
    // With the pivot in the top right corner, the scale below shrinks the holder towards that
    // corner and it stays against the screen's edge.
    RectOf(holder).SetPivot({1, 1});
    RectOf(holder).SetAnchoredPosition({0, kColumnTop});
    holder.transform().SetLocalScale({kColumnScale, kColumnScale, 1});
    HorizontalLayoutGroup& row = holder.AddComponent<HorizontalLayoutGroup>();
    row.childAlignment = TextAnchor::UpperRight;
    // The row controls its child's height, so the column's height follows the LayoutElement's
    // minHeight and not the size given to Place.
    row.childControlHeight = true;
    row.childForceExpandHeight = false;
    row.childForceExpandWidth = false;
    GameObject& column = Place(world, "gamePlayColumn", holder, kTopRight, {0, 0}, {kColumnSize.x, 1100});
    // This Ref is also how JoinGamePlayColumn finds the column later; if it is empty, the shop and
    // marketplace buttons stay where they were.
    ui.gamePlayLayoutEement = column.AddComponent<LayoutElement>();
    ui.gamePlayLayoutEement->minHeight = 1100;
}

void JoinGamePlayColumn(UIManager& ui) {
    if (!ui.gamePlayLayoutEement) return;
    GameObject& column = ui.gamePlayLayoutEement->gameObject();
    struct Slot {
        Ref<Button> button;
        Vec2 anchor;
        Vec2 position;
        Ref<RectTransform>* target;
    };
    // Anchor and pivot are the same corner, so each position is an inset from it. The marketplace
    // button hangs 41 below the column's top and the store button stands 130 above its bottom, so
    // a change of column height moves only the store button relative to the top.
    const Slot slots[] = {
        {ui.tutorial.marketPlaceButton, kTopRight, {-45, -41}, &ui.layoutTargets.marketPlaceButton},
        {ui.tutorial.storeButton, kBottomRight, {-49, 130}, &ui.layoutTargets.storeButton},
    };
    for (const Slot& slot : slots) {
        if (!slot.button) continue;
        GameObject& button = slot.button->gameObject();
        // Joins the column before the anchors, pivot and position are set, since those are
        // measured against the new parent. From here the button is also drawn at the column's
        // scale.
        button.SetParent(&column, false);
        RectTransform& rect = RectOf(button);
        rect.SetAnchors(slot.anchor, slot.anchor);
        rect.SetPivot(slot.anchor);
        rect.SetAnchoredPosition(slot.position);
        *slot.target = rect;
    }
}

void BuildCashBurst(World& world, GameObject& canvas, UIManager& ui) {
    world.RegisterTemplate(kCashIconTemplate, [](GameObject& root) {
        RectTransform& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({72, 72});
        Image& image = root.AddComponent<Image>();
        image.sprite = "cash";
        image.raycastTarget = false;
        root.SetTag(ImageMover::kCashTag);
    });
    GameObject& burst = Stretch(world, "cashBurst", canvas);
    ImageMover& mover = burst.AddComponent<ImageMover>();
    mover.imagePrefab = kCashIconTemplate;
    mover.canvas = RectOf(burst);
    mover.rootParent = burst;
    mover.imageCount = kCashIcons;
    mover.offsetVector = {230, 70};  // the HUD cash box
    // The HUD's cash icon has to exist by now; if it is not found, the mover's target is left
    // unset.
    if (GameObject* icon = FindElement(world, "cashIcon")) mover.cashImageInCashBox = RectOf(*icon);
    for (int i = 0; i < kCashIcons; ++i) {
        // 0.628 radians is about a tenth of a full turn, so ten icons go once round an ellipse 180
        // by 120: icon 0 at (180, 0), icon 5 near (-180, 0). Changing kCashIcons calls for a new
        // step, or the ring gets a gap or overlaps.
        const float angle = 0.628f * static_cast<float>(i);
        GameObject& spawn = Place(world, IndexedName("cashSpawn", i), burst, kCentre,
                                  {180 * std::cos(angle), 120 * std::sin(angle)}, {10, 10});
        mover.ImageSpawnpositions.emplace_back(RectOf(spawn));
    }
    ui.imageMover = mover;
}

void BuildTestCashButtons(World& world, GameObject& canvas, UIManager& ui) {
    struct Entry {
        const char* name;
        const char* caption;
        Call call;
    };
    const Entry entries[] = {
        {"GiveRVCash", "+RV", [](UIManager& m) { m.GiveRVCash(); }},
        {"GiveMinusRVCash", "-RV", [](UIManager& m) { m.GiveMinusRVCash(); }},
        {"Give500Cash", "+500", [](UIManager& m) { m.Give500Cash(); }},
        {"Give1000Cash", "+1000", [](UIManager& m) { m.Give1000Cash(); }},
        {"GiveMinus500Cash", "-500", [](UIManager& m) { m.GiveMinus500Cash(); }},
        {"GiveMinus1000Cash", "-1000", [](UIManager& m) { m.GiveMinus1000Cash(); }},
    };
    GameObject& strip = Place(world, "testCashButtons", canvas, {0.5f, 0}, {0, 50}, {860, 66});
    // Six buttons at steps of 140 run from -350 to 350. At 130 wide they leave gaps of 10 and end
    // at 415 on either side, inside the strip's 430.
    float x = -350;
    for (const Entry& entry : entries) {
        Button& button = RoundButton(world, entry.name, strip, kCentre, {x, 0}, {130, 66},
                                     Color{0.8f, 0.3f, 0.9f, 0.85f}, entry.caption, 28);
        OnClick(button, ui, entry.call);
        x += 140;
    }
}
}  // namespace

void BuildGamePlayButtons(World& world, GameObject& canvas, UIManager& ui) {
    // The column comes first among the canvas children built here and the cash burst last, so the
    // flying icons draw over the buttons.
    BuildGamePlayColumn(world, canvas, ui);
    BuildPauseButton(world, canvas, ui);
    BuildWasherManHand(world, canvas, ui);
    if (kTestCashButtons) BuildTestCashButtons(world, canvas, ui);
    BuildCashBurst(world, canvas, ui);
}

// Turns an offer label the screens placed into a button around it that starts a rewarded video;
// it pops to catch the eye.
void OfferButton(World& world, const Ref<Text>& label, const char* name, UIManager& ui, Call call) {
    // Without a label, or with one that has no parent to hold the new button, there is nothing to
    // wrap and no offer is made.
    if (!label || !label->gameObject().parent()) return;
    GameObject& words = label->gameObject();
    // A reference, not a copy. The button has to take its layout from it before the label is moved
    // and stretched below, or it would copy the changed values.
    const RectTransform& at = RectOf(words);
    GameObject& button = CreateElement(world, name, words.parent());
    RectTransform& rect = RectOf(button);
    rect.SetAnchors(at.anchorMin(), at.anchorMax());
    rect.SetPivot(at.pivot());
    rect.SetSizeDelta(at.sizeDelta());
    rect.SetAnchoredPosition(at.anchoredPosition());
    // Half the height as corner radius gives round ends: the 80-high store label makes a radius of
    // 40.
    Paint(button, kAccent, at.sizeDelta().y / 2);
    OnClick(button.AddComponent<Button>(), ui, std::move(call));
    button.AddComponent<PopEffect>().popScale = {1.06f, 1.06f, 1};
    // The same Text object moves inside the button, so the Ref in ui.ads stays good and new
    // amounts written through it appear on the button.
    words.SetParent(&button, false);
    RectTransform& inside = RectOf(words);
    inside.SetAnchors({0, 0}, {1, 1});
    inside.SetSizeDelta({0, 0});
    inside.SetAnchoredPosition({0, 0});
    label->color = kInk;
}

void RewardedOffers(World& world, UIManager& ui) {
    // The shop's top bar has its own call, while the other two offers share GetCash.
    OfferButton(world, ui.ads.storeCashAmount, "shopTopBarGetCashButton", ui,
                [](UIManager& m) { m.GetCashFromStoreTopBar(); });
    OfferButton(world, ui.ads.notEnougghCashPanelCashAmount, "notEnoughCashGetCashButton", ui,
                [](UIManager& m) { m.GetCash(); });
    OfferButton(world, ui.ads.cartgetCashButton, "cartGetCashButton", ui,
                [](UIManager& m) { m.GetCash(); });
}

// The marketplace's shelf grids, one inside each tab's content.
void FindMarketPlaceGrids(UIManager& ui) {
    // Emptied first, so a second run does not list the grids twice. Tabs without a grid are
    // skipped, so an index here matches the tab's index only while each tab has one. The search
    // includes inactive objects, since a tab may be hidden.
    ui.marketPlaceGridLayouts.gridLayoutGroup.clear();
    for (const Ref<GameObject>& view : ui.shelfContentScrollView)
        if (GridLayoutGroup* grid = view ? view->GetComponentInChildren<GridLayoutGroup>(true) : nullptr)
            ui.marketPlaceGridLayouts.gridLayoutGroup.emplace_back(*grid);
}

void BuildSettingsAndSmallPanels(World& world, GameObject& canvas, UIManager& ui) {
    // These three calls rework elements built earlier; the panel builders after them only add new
    // ones.
    JoinGamePlayColumn(ui);
    FindMarketPlaceGrids(ui);
    RewardedOffers(world, ui);
    BuildWasherManPanel(world, canvas, ui);
    BuildPausePanel(world, canvas, ui);
    BuildSettingPanel(world, canvas, ui);  // over the pause panel it opens from
    // Both components go on the canvas and not on one of the panels, which start hidden.
    canvas.AddComponent<ScreenSizeFollower>();
    canvas.AddComponent<PauseShortcut>();
}

}  // namespace sup
