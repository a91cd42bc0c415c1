/*
 * Creates the elements the gameplay screens are made of, giving each its rectangle first and its
 * look afterwards. Place and Stretch do the positioning, Paint and Write add the image or text
 * component, and the larger builders combine these into labels, bars, buttons, hidden screens and
 * cash boxes. Bar and CashBox return the part that shows the value, not the box round it, so the
 * caller can update it directly.
 */
#include "scenes/screens/UiKit.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiElements.h"

namespace sup::uikit {

RectTransform& RectOf(GameObject& element) {
    return *element.GetComponent<RectTransform>();
}

GameObject& Place(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                  Vec2 size) {
    GameObject& element = CreateElement(world, std::move(name), &parent);
    RectTransform& rect = RectOf(element);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return element;
}

GameObject& Stretch(World& world, std::string name, GameObject& parent) {
    GameObject& element = CreateElement(world, std::move(name), &parent);
    RectTransform& rect = RectOf(element);
    rect.SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners the size delta is a difference from the parent's size,
    // so zero makes the element as large as the parent and keeps it so when the parent is resized.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return element;
}

Image& Paint(GameObject& element, Color color, float cornerRadius) {
    Image& image = element.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Text& Write(GameObject& element, std::string words, float fontSize, TextAnchor alignment,
            Color color) {
    Text& label = element.AddComponent<Text>();
    label.text = std::move(words);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    // Labels let touches through, so a caption does not take the press meant for the button under
    // it.
    label.raycastTarget = false;
    return label;
}

Text& Label(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
            Vec2 size, std::string words, float fontSize) {
    GameObject& element = Place(world, std::move(name), parent, anchor, position, size);
    return Write(element, std::move(words), fontSize);
}

Image& Bar(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
           Vec2 size, Color fill) {
    // The name is still needed here, so it is moved from only when the filler is made: a bar named
    // "Load" gets a track "LoadTrack" that holds a filler "Load".
    GameObject& track = Place(world, name + "Track", parent, anchor, position, size);
    // Half the height as the radius turns the ends into half circles; a bar 40 high gets a radius
    // of 20.
    Paint(track, kTrack, size.y / 2).raycastTarget = false;
    GameObject& filler = Stretch(world, std::move(name), track);
    Image& image = Paint(filler, fill, size.y / 2);
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.raycastTarget = false;
    image.SetFillAmount(0);
    return image;
}

Button& RoundButton(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                    Vec2 size, Color color, std::string caption, float fontSize) {
    GameObject& element = Place(world, std::move(name), parent, anchor, position, size);
    Paint(element, color, size.y / 2);
    Button& button = element.AddComponent<Button>();
    // The name argument has been moved from by now, so the caption's name is built from the
    // element's own.
    GameObject& text = Stretch(world, element.name() + "Label", element);
    Write(text, std::move(caption), fontSize, TextAnchor::MiddleCenter, kInk).bold = true;
    return button;
}

GameObject& CellList(World& world, std::string name, GameObject& parent, Vec2 position, Vec2 size,
                     Vec2 cell, Vec2 spacing, int columns) {
    GameObject& list = Place(world, std::move(name), parent, {0.5f, 0.5f}, position, size);
    GridLayoutGroup& layout = list.AddComponent<GridLayoutGroup>();
    layout.cellSize = cell;
    layout.spacing = spacing;
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = columns;
    layout.childAlignment = TextAnchor::UpperCenter;
    return list;
}

GameObject& Screen(World& world, std::string name, GameObject& parent) {
    GameObject& panel = Stretch(world, std::move(name), parent);
    Paint(panel, kBackdrop, 0);
    panel.SetActive(false);
    return panel;
}

GameObject& Frame(World& world, std::string name, GameObject& screen, ScreenLayoutTargets& targets) {
    // Fallback for a screen that has no CanvasScaler on itself or on an ancestor; otherwise the
    // nearest scaler upwards decides.
    Vec2 size{1920, 1080};
    for (const GameObject* o = &screen; o; o = o->parent())
        if (const CanvasScaler* scaler = o->GetComponent<CanvasScaler>()) {
            size = scaler->referenceResolution;
            break;
        }
    GameObject& frame = Place(world, std::move(name), screen, kCentre, {0, 0}, size);
    targets.screenFrames.emplace_back(RectOf(frame));
    return frame;
}

Text& CashBox(World& world, GameObject& panel, std::string labelName) {
    // The position is that of the box's centre, so its right edge lies 230 - 190 = 40 units from
    // the panel's side and its top edge 70 - 48 = 22 below the panel's top.
    GameObject& box = Place(world, labelName + "Box", panel, {1, 1}, {-230, -70}, {380, 96});
    Paint(box, kCard, 48);
    Label(world, labelName + "Icon", box, {0, 0.5f}, {56, 0}, {80, 80}, "<sprite=0>", 60);
    // Counted from the box's left edge the icon covers 16 to 96 and this label 96 to 356, so they
    // meet without overlapping. Right alignment makes a longer balance grow towards the icon.
    Text& cash =
        Label(world, std::move(labelName), box, {0.5f, 0.5f}, {36, 0}, {260, 80}, "0", 54);
    cash.bold = true;
    cash.alignment = TextAnchor::MiddleRight;
    return cash;
}

}  // namespace sup::uikit
