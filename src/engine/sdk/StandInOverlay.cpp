#include "engine/sdk/StandInOverlay.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"

namespace sup {

namespace {

// Above every canvas the game builds.
constexpr int kOverlayOrder = 30000;
// Positions and sizes in the builders below are in units of this reference resolution.
constexpr Vec2 kReference{1920, 1080};
constexpr Color kBackdrop{0.05f, 0.06f, 0.09f, 0.97f};
constexpr Color kCard{0.93f, 0.94f, 0.96f, 1};
constexpr Color kInk{0.1f, 0.11f, 0.14f, 1};
constexpr Color kButton{0.16f, 0.45f, 0.95f, 1};
constexpr Color kBannerColor{0.98f, 0.98f, 1, 1};

GameObject& RootCanvas(World& world, const std::string& name) {
    GameObject& root = CreateElement(world, name);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kOverlayOrder;
    CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
    scaler.referenceResolution = kReference;
    scaler.matchWidthOrHeight = 0.5f;
    // Without this a scene load would take the overlay away while its owner still counts it as
    // shown.
    world.KeepAcrossScenes(root);
    return root;
}

GameObject& Box(World& world, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                Vec2 size) {
    GameObject& box = CreateElement(world, name, &parent);
    RectTransform& rect = *box.GetComponent<RectTransform>();
    // Both anchors sit on one point of the parent, so the box keeps the given size instead of
    // stretching with the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return box;
}

Text& Words(GameObject& element, const std::string& words, float size, Color color, bool bold) {
    Text& text = element.AddComponent<Text>();
    text.text = words;
    text.fontSize = size;
    text.color = color;
    text.bold = bold;
    text.alignment = TextAnchor::MiddleCenter;
    // Labels lie on top of their buttons and must not catch the press meant for them.
    text.raycastTarget = false;
    return text;
}

}  // namespace

OverlayView BuildFullScreenOverlay(World& world, const std::string& name, const std::string& title,
                                   const std::string& body, const std::vector<OverlayButton>& buttons) {
    // Paired with EndBatch at the end; a return added in between would leave the batch open.
    world.BeginBatch();
    OverlayView view;
    GameObject& root = RootCanvas(world, name);
    view.root = root;

    // The backdrop takes every touch: nothing of the game below can be pressed.
    GameObject& backdrop = CreateElement(world, name + "Backdrop", &root);
    RectTransform& backdropRect = *backdrop.GetComponent<RectTransform>();
    // Anchored to opposite corners with no extra size, so it covers the whole canvas at any
    // resolution.
    backdropRect.SetAnchors({0, 0}, {1, 1});
    backdropRect.SetSizeDelta({0, 0});
    backdrop.AddComponent<Image>().color = kBackdrop;

    GameObject& card = Box(world, name + "Card", root, {0.5f, 0.5f}, {0, 40}, {1200, 640});
    Image& cardImage = card.AddComponent<Image>();
    cardImage.color = kCard;
    cardImage.cornerRadius = 28;
    Words(Box(world, name + "Title", card, {0.5f, 1}, {0, -90}, {1100, 110}), title, 84, kInk, true);
    Words(Box(world, name + "Text", card, {0.5f, 0.5f}, {0, 30}, {1100, 160}), body, 40, kInk, false);
    // Starts empty; the full-screen ad writes its reward countdown here.
    view.status = Words(Box(world, name + "Status", card, {0.5f, 0}, {0, 110}, {1100, 80}), "", 44, kInk, true);

    const float spacing = 460;
    // Centres the row: one button sits at 0, two at -230 and 230. The buttons are 400 wide, so a
    // spacing of 460 leaves gaps of 60.
    float x = -spacing * static_cast<float>(buttons.size() - 1) / 2;
    for (const OverlayButton& wanted : buttons) {
        GameObject& element = Box(world, wanted.name, root, {0.5f, 0}, {x, 150}, {400, 110});
        Image& face = element.AddComponent<Image>();
        face.color = kButton;
        face.cornerRadius = 24;
        Button& button = element.AddComponent<Button>();
        Words(Box(world, wanted.name + "Label", element, {0.5f, 0.5f}, {0, 0}, {380, 100}), wanted.caption, 46,
              Color::White(), true);
        // Keeps the order of the request, which StandInCore::Present relies on to match actions to
        // buttons.
        view.buttons.push_back(button);
        x += spacing;
    }
    world.EndBatch();
    return view;
}

Ref<GameObject> BuildBannerStrip(World& world, const std::string& adUnitId, AdPosition position) {
    world.BeginBatch();
    GameObject& root = RootCanvas(world, "StandInBanner");
    const float y = position == AdPosition::Top ? 1.0f : position == AdPosition::Bottom ? 0.0f : 0.5f;
    // Half the strip's height of 80, directed into the screen, so a top or bottom strip lies
    // against its edge. Other positions are centred.
    const float offset = position == AdPosition::Top ? -40.0f : position == AdPosition::Bottom ? 40.0f : 0.0f;
    GameObject& strip = Box(world, "StandInBannerStrip", root, {0.5f, y}, {0, offset}, {640, 80});
    Image& face = strip.AddComponent<Image>();
    face.color = kBannerColor;
    face.cornerRadius = 6;
    Words(Box(world, "StandInBannerText", strip, {0.5f, 0.5f}, {0, 0}, {620, 70}), "Test Ad: banner " + adUnitId,
          24, kInk, false);
    world.EndBatch();
    // The canvas rather than the strip, so that destroying the result removes everything built
    // here.
    return Ref<GameObject>(root);
}

}  // namespace sup
