/*
 * Builds the boot screen's objects in one batch: the analytics reporter, the canvas with its
 * loading panel, the menu that drives them, and the ad and platform services. BuildLoadingPanel
 * returns a Loading view with references to the parts that change during loading, and the menu
 * receives that view together with the reporter. Sizes and positions are in the canvas's reference
 * units.
 */
#include "scenes/boot/BuildLoadingScene.h"

#include "boot/MainMenu.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElements.h"
#include "scenes/boot/BuildAdServices.h"
#include "services/FirebaseManager.h"
#include "services/Locating.h"
#include "scenes/boot/BuildPlatformServices.h"

namespace sup {

namespace {

constexpr float kBarWidth = 1200;
constexpr float kBarHeight = 36;
constexpr float kBarY = -300;
constexpr float kIconSize = 72;

// The element must already have a RectTransform, as the result is used without a check. The rect
// is returned so that a caller can keep it, as the loading icon does.
RectTransform& Place(GameObject& element, Vec2 anchoredPosition, Vec2 size) {
    RectTransform& rect = *element.GetComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

GameObject& BuildCanvas(World& world, const GameContent& content) {
    GameObject& canvas = CreateElement(world, "Canvas");
    canvas.AddComponent<Canvas>();
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    const PixelSize reference = content.devices.referenceResolution;
    // If either side is zero or less, the scaler keeps its default resolution.
    if (reference.width > 0 && reference.height > 0)
        scaler.referenceResolution = {static_cast<float>(reference.width),
                                      static_cast<float>(reference.height)};
    // Gives width and height equal weight, so neither side alone decides the scale on screens of
    // another shape.
    scaler.matchWidthOrHeight = 0.5f;
    return canvas;
}

Loading BuildLoadingPanel(World& world, GameObject& canvas) {
    Loading view;
    GameObject& panel = CreateElement(world, "loadingPanel", &canvas);
    RectTransform& panelRect = *panel.GetComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the panel over its parent,
    // whatever size the canvas takes.
    panelRect.SetAnchors({0, 0}, {1, 1});
    panelRect.SetSizeDelta({0, 0});
    panel.AddComponent<Image>().color = {0.13f, 0.2f, 0.3f, 1};
    view.loadingPanel = panel;

    GameObject& bar = CreateElement(world, "loadingBar", &panel);
    Place(bar, {0, kBarY}, {kBarWidth, kBarHeight});
    Image& track = bar.AddComponent<Image>();
    track.color = {0.06f, 0.09f, 0.14f, 1};
    // Half of the height, 18 of 36, makes the bar's ends fully round; the filler uses the same
    // radius to match.
    track.cornerRadius = kBarHeight / 2;

    GameObject& filler = CreateElement(world, "loadingFiller", &bar);
    RectTransform& fillerRect = *filler.GetComponent<RectTransform>();
    // The filler has the bar's full size from the start, and progress shows only through the fill
    // amount: 0.25 uncovers 300 of the 1200 units.
    fillerRect.SetAnchors({0, 0}, {1, 1});
    fillerRect.SetSizeDelta({0, 0});
    Image& fill = filler.AddComponent<Image>();
    fill.color = {0.98f, 0.73f, 0.2f, 1};
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.cornerRadius = kBarHeight / 2;
    fill.SetFillAmount(0);
    view.loadingFiller = fill;

    // Starts at the bar's left end; the boot screen slides it the bar's length to the right.
    GameObject& icon = CreateElement(world, "loadingIcon", &panel);
    Image& cart = icon.AddComponent<Image>();
    cart.color = {1, 1, 1, 1};
    cart.cornerRadius = 12;
    // The centre comes to x = -600 and y = -300 + 36 + 36 = -228. With centred pivots the icon's
    // lower edge is at -264, 18 units above the bar's upper edge at -282.
    view.loadingIcon =
        Place(icon, {-kBarWidth / 2, kBarY + kBarHeight + kIconSize / 2}, {kIconSize, kIconSize});

    GameObject& percentage = CreateElement(world, "loadingPercentage", &panel);
    // At y = -370 and 70 units high, the label reaches up to -335, just under the bar's lower edge
    // at -318.
    Place(percentage, {0, kBarY - 70}, {400, 70});
    Text& label = percentage.AddComponent<Text>();
    // MainMenu's own formatter supplies the text, so the format is not written a second time here.
    label.text = MainMenu::PercentageText(0);
    label.fontSize = 48;
    label.alignment = TextAnchor::MiddleCenter;
    view.loadingPercentage = label;

    GameObject& title = CreateElement(world, "loadingTitle", &panel);
    Place(title, {0, 120}, {1400, 160});
    Text& name = title.AddComponent<Text>();
    name.text = "Superette";
    name.fontSize = 120;
    name.bold = true;
    name.alignment = TextAnchor::MiddleCenter;

    // Shown by the boot screen when it starts.
    panel.SetActive(false);
    return view;
}

}  // namespace

void BuildLoadingScene(World& world, const GameContent& content) {
    // The batch holds back the creation steps until the menu has its reporter and its view.
    // Without it the menu could start with both references unset.
    world.BeginBatch();
    GameObject& reporterObject = world.CreateObject("FirebaseManager");
    FirebaseManager& reporter = reporterObject.AddComponent<FirebaseManager>();
    reporterObject.AddComponent<Locating>().lookupAddress = content.web.countryLookupUrl;
    GameObject& canvas = BuildCanvas(world, content);
    MainMenu& menu = world.CreateObject("MainMenu").AddComponent<MainMenu>();
    menu.fireBaseManager = reporter;
    menu.loadingView = BuildLoadingPanel(world, canvas);
    BuildAdServices(world, content);
    BuildPlatformServices(world);
    world.EndBatch();
}

}  // namespace sup
