#pragma once
// Small builders of the gameplay screens' look: rounded cards, labels, bars and buttons placed
// by anchors in canvas units of the reference resolution.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "screens/ScreenLayoutTargets.h"

namespace sup {

class World;

namespace uikit {

inline constexpr Color kCard{0.12f, 0.17f, 0.26f, 0.94f};
inline constexpr Color kBackdrop{0.03f, 0.05f, 0.09f, 0.72f};
inline constexpr Color kAccent{0.98f, 0.73f, 0.2f, 1};
inline constexpr Color kGreen{0.3f, 0.78f, 0.42f, 1};
inline constexpr Color kRp{0.42f, 0.62f, 1.0f, 1};
inline constexpr Color kTrack{0.05f, 0.08f, 0.13f, 0.9f};
inline constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

// Anchor points of a parent rectangle.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};

RectTransform& RectOf(GameObject& element);
// An element at an anchor point of its parent, its pivot at its centre.
GameObject& Place(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                  Vec2 size);
// An element covering its parent.
GameObject& Stretch(World& world, std::string name, GameObject& parent);
Image& Paint(GameObject& element, Color color, float cornerRadius);
Text& Write(GameObject& element, std::string words, float fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color::White());
// A label element (a Text on its own element).
Text& Label(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
            Vec2 size, std::string words, float fontSize);
// A horizontal bar: a dark track and a filled image inside it, starting empty.
Image& Bar(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
           Vec2 size, Color fill);
// A hidden full-screen panel: a dimming backdrop that takes the touches behind it.
GameObject& Screen(World& world, std::string name, GameObject& parent);
// A screen's frame: an element of the canvas's reference size centred on the screen, holding
// what is laid out for that size (the screen's corners keep its back button and cash box); the
// device layout shrinks it whole on a smaller canvas (listed in `targets`), so the screen
// stays whole and in proportion.
GameObject& Frame(World& world, std::string name, GameObject& screen, ScreenLayoutTargets& targets);
// A screen's cash box at its top right: the cash icon and the balance label.
Text& CashBox(World& world, GameObject& panel, std::string labelName);
// A list of equal cells at a point of its parent, `columns` wide, filled from the top.
GameObject& CellList(World& world, std::string name, GameObject& parent, Vec2 position, Vec2 size,
                     Vec2 cell, Vec2 spacing, int columns);
// A rounded button with a centred caption.
Button& RoundButton(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                    Vec2 size, Color color, std::string caption, float fontSize);

}  // namespace uikit
}  // namespace sup
