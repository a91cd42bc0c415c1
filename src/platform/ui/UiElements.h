#pragma once
// Finding UI elements by their stable names, and describing what is on screen, for tests and
// the automation protocol. An element is a game object with a RectTransform; elements of an
// array are named like "cards[3]". A name may be a path "cards[3]/price": the first part is
// searched in the whole world, the rest below it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

class GameObject;
class World;

// A new object with a RectTransform, under `parent` when given.
GameObject& CreateElement(World& world, std::string name, GameObject* parent = nullptr);

std::string IndexedName(std::string_view base, int index);
// "cards[3]" gives base "cards" and index 3; false for a name without a valid index.
bool ParseIndexedName(std::string_view name, std::string& base, int& index);

// The first element (hierarchy order) with this name or path, active or not; null if none.
GameObject* FindElement(const World& world, std::string_view nameOrPath);

enum class ElementKind { Button, Text, Image, Slider, Scroll, Panel };
const char* ToString(ElementKind kind);

struct ElementInfo {
    std::string name;
    std::string path;  // names from the root canvas down, joined with '/'
    ElementKind kind = ElementKind::Panel;
    Rect screenRect;   // pixels, origin top-left
    std::string text;  // its label (a button's: the first label inside it)
    bool interactable = false;
    float alpha = 1;  // after the canvas groups
};

// Elements drawn now, in drawing order: active, on an enabled canvas, not fully transparent,
// and at least partly on screen and inside their scroll viewport.
std::vector<ElementInfo> ListVisibleElements(World& world);

}  // namespace sup
