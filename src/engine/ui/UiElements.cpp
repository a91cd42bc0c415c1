/*
 * Creates, names, finds and lists UI elements, an element being an object with a RectTransform.
 * Lookup walks the object tree from the world's roots, while the listing works on the flat result
 * of TraverseUi, whose items point to their parents by index. Paths join names with slashes, and
 * FindElement accepts the same form.
 */
#include "platform/ui/UiElements.h"

#include <charconv>

#include "UiTraversal.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace sup {

namespace {

// Searches depth first and takes the first match. A name that matches without the rest of the path
// below it does not end the search: for "Panel/OK", a first Panel without an OK is passed over and
// its children and later siblings are still tried.
GameObject* Search(GameObject& object, std::string_view first, std::string_view rest) {
    if (object.IsDestroyed()) return nullptr;
    if (object.name() == first && object.GetComponent<RectTransform>()) {
        if (rest.empty()) return &object;
        if (GameObject* found = object.FindChild(rest)) return found;
    }
    for (GameObject* child : object.children())
        if (GameObject* found = Search(*child, first, rest)) return found;
    return nullptr;
}

// Climbs only while the parents have a RectTransform, so a plain object that holds a canvas does
// not appear in the path.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o && o->GetComponent<RectTransform>();
         o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// The object's own enabled Text wins, then the first one found depth first among active children.
// A disabled Text is skipped, but the children below it are still searched.
const Text* FirstLabel(const GameObject& object) {
    if (const Text* own = object.GetComponent<Text>(); own && own->enabled()) return own;
    for (const GameObject* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (const Text* t = FirstLabel(*child)) return t;
    }
    return nullptr;
}

}  // namespace

GameObject& CreateElement(World& world, std::string name, GameObject* parent) {
    GameObject& object = world.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>();
    return object;
}

std::string IndexedName(std::string_view base, int index) {
    return std::string(base) + "[" + std::to_string(index) + "]";
}

// Undoes IndexedName: "Row[12]" gives "Row" and 12. The last bracket counts, so "a[1][2]" gives
// "a[1]" and 2. On failure base and index keep their old values.
bool ParseIndexedName(std::string_view name, std::string& base, int& index) {
    if (name.size() < 3 || name.back() != ']') return false;
    const std::size_t open = name.rfind('[');
    if (open == std::string_view::npos || open == 0) return false;
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    // from_chars would accept a minus sign, so signs are refused here; a name made from a negative
    // index therefore does not parse back.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Rejects numbers too large for an int, and digits followed by anything else, such as "1x".
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    base = std::string(name.substr(0, open));
    index = value;
    return true;
}

GameObject* FindElement(const World& world, std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    const std::size_t slash = nameOrPath.find('/');
    // Without a slash the length is npos, which takes the whole string. A trailing slash leaves
    // the rest empty, so "Menu/" finds Menu itself.
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (GameObject* root : world.RootObjects())
        if (GameObject* found = Search(*root, first, rest)) return found;
    return nullptr;
}

const char* ToString(ElementKind kind) {
    switch (kind) {
        case ElementKind::Button:
            return "button";
        case ElementKind::Text:
            return "text";
        case ElementKind::Image:
            return "image";
        case ElementKind::Slider:
            return "slider";
        case ElementKind::Scroll:
            return "scroll";
        case ElementKind::Panel:
            return "panel";
    }
    // Reached only by a value that matches none of the enumerators.
    return "panel";
}

std::vector<ElementInfo> ListVisibleElements(World& world) {
    std::vector<ElementInfo> out;
    const std::vector<UiItem> items = TraverseUi(world);
    // Paths built from the parent's, each at most once.
    std::vector<std::string> paths(items.size());
    // An empty string marks a path not built yet. The lambda receives itself as an argument
    // because it cannot name itself, and the references it returns stay valid because paths is
    // never resized.
    auto pathOf = [&](int index, auto& self) -> const std::string& {
        std::string& path = paths[index];
        if (!path.empty()) return path;
        const UiItem& item = items[index];
        path = item.parent < 0 ? PathOf(*item.object)
                               : self(item.parent, self) + "/" + item.object->name();
        return path;
    };
    for (int i = 0; i < int(items.size()); ++i) {
        const UiItem& item = items[i];
        if (item.kind != UiItem::Kind::Element || item.alpha <= 0) continue;
        const GameObject& object = *item.object;
        const Rect r = ScreenRectOf(item);
        const Vec2 screen = item.canvas->screen().size;
        // An element wholly off its canvas's screen, or outside the clip in force, is left out
        // together with its text.
        if (!Overlaps(r, Rect{0, 0, screen.x, screen.y})) continue;
        if (item.clipped && !Overlaps(r, item.clip)) continue;

        ElementInfo info;
        info.name = object.name();
        info.path = pathOf(i, pathOf);
        info.screenRect = r;
        info.alpha = item.alpha;
        info.interactable = item.interactable;
        const Button* button = object.GetComponent<Button>();
        const Slider* slider = object.GetComponent<Slider>();
        const ScrollView* scroll = object.GetComponent<ScrollView>();
        // The first match decides the kind, so a button that also has an Image is listed as a
        // button. A disabled button or slider falls through to the next test, whereas a disabled
        // scroll view keeps its kind and is only reported as not interactable.
        if (button && button->enabled()) {
            info.kind = ElementKind::Button;
            info.interactable = button->IsInteractable();
        } else if (slider && slider->enabled()) {
            info.kind = ElementKind::Slider;
            info.interactable = slider->IsInteractable();
        } else if (scroll) {
            info.kind = ElementKind::Scroll;
            info.interactable = item.interactable && scroll->enabled();
        } else if (const Text* t = object.GetComponent<Text>(); t && t->enabled()) {
            info.kind = ElementKind::Text;
        } else if (const Image* i = object.GetComponent<Image>(); i && i->enabled()) {
            info.kind = ElementKind::Image;
        }
        if (info.kind == ElementKind::Button || info.kind == ElementKind::Text)
            if (const Text* label = FirstLabel(object)) info.text = label->text;
        out.push_back(std::move(info));
    }
    return out;
}

}  // namespace sup
