#pragma once
// A fingerprint of everything a layout pass over a root canvas reads and writes: each element's
// rectangle and Transform position, which children it has and which are live, the settings of
// its layout groups and layout elements, and the screen. A pass over a tree whose fingerprint
// is that of a pass that changed nothing would change nothing again.

#include <cstdint>
#include <optional>
#include <vector>

namespace sup {

class Canvas;
class GameObject;
class LayoutElement;
class LayoutGroup;
class RectTransform;

// The layout components of each element, in walk order, looked up again only where an
// element's components changed.
struct LayoutScan {
    struct Node {
        const GameObject* object = nullptr;
        std::uint64_t componentsVersion = 0;
        const RectTransform* rect = nullptr;
        const LayoutElement* element = nullptr;
        std::vector<const LayoutGroup*> groups;
    };
    std::vector<Node> nodes;
};

// None when the tree holds a layout group whose settings cannot be read here (it is then
// laid out every frame).
std::optional<std::uint64_t> LayoutFingerprintOf(const Canvas& root, LayoutScan& scan);

}  // namespace sup
