/*
 * Reduces the inputs of a canvas's layout to one 64-bit number, so that a change in them shows up
 * as a different number. A Walk goes down the tree from the root canvas and feeds a Fingerprint,
 * while the caller's LayoutScan keeps the component lookups from one call to the next. If a layout
 * group of an unknown kind turns up, there is no number at all.
 */
#include "UiLayoutInputs.h"

#include <bit>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace sup {

namespace {

class Fingerprint {
  public:
    void Add(std::uint64_t v) {
        // splitmix64 of the value, folded in FNV style.
        v += 0x9E3779B97F4A7C15ull;
        v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
        v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
        // Each value is folded into the hash so far, so order counts: swapping two siblings
        // changes the result.
        hash_ = (hash_ ^ (v ^ (v >> 31))) * 0x100000001B3ull;
    }
    void Add(float v) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(v))); }
    void Add(int v) { Add(std::uint64_t(std::uint32_t(v))); }
    void Add(bool v) { Add(std::uint64_t(v ? 1 : 2)); }
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    // Without this overload a pointer would convert to bool, and all non-null pointers would hash
    // alike. Since addresses go in, a fingerprint means something only within the running process.
    void Add(const void* p) { Add(std::uint64_t(reinterpret_cast<std::uintptr_t>(p))); }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddPadding(const LayoutGroup& g, Fingerprint& f) {
    for (int v : {g.padding.left, g.padding.right, g.padding.top, g.padding.bottom}) f.Add(v);
    f.Add(static_cast<int>(g.childAlignment));
}

// False for a group kind whose settings are not known here.
bool AddGroup(const LayoutGroup& group, Fingerprint& f) {
    f.Add(&group);
    f.Add(group.enabled());
    AddPadding(group, f);
    if (const auto* grid = dynamic_cast<const GridLayoutGroup*>(&group)) {
        f.Add(grid->cellSize);
        f.Add(grid->spacing);
        for (int v : {static_cast<int>(grid->startCorner), static_cast<int>(grid->startAxis),
                      static_cast<int>(grid->constraint), grid->constraintCount})
            f.Add(v);
        return true;
    }
    if (const auto* row = dynamic_cast<const HorizontalLayoutGroup*>(&group)) {
        f.Add(row->spacing);
        for (bool v : {row->childControlWidth, row->childControlHeight,
                       row->childForceExpandWidth, row->childForceExpandHeight})
            f.Add(v);
        return true;
    }
    return false;
}

// Nodes are matched by their place in the walk. One is reused if it still holds the same object at
// the same components version; an object inserted early shifts the later places, and those nodes
// are filled again.
const LayoutScan::Node& Scanned(const GameObject& object, LayoutScan& scan, std::size_t index) {
    if (index == scan.nodes.size()) scan.nodes.emplace_back();
    LayoutScan::Node& node = scan.nodes[index];
    if (node.object == &object && node.componentsVersion == object.componentsVersion())
        return node;
    node.object = &object;
    node.componentsVersion = object.componentsVersion();
    node.rect = object.GetComponent<RectTransform>();
    node.element = object.GetComponent<LayoutElement>();
    const std::vector<LayoutGroup*> groups = object.GetComponents<LayoutGroup>();
    node.groups.assign(groups.begin(), groups.end());
    return node;
}

class Walk {
  public:
    Walk(LayoutScan& scan, Fingerprint& f) : scan_(scan), f_(f) {}

    // False for a layout group whose settings are not known here.
    bool Element(const GameObject& object) {
        f_.Add(&object);
        // activeSelf is enough here because the walk stops at the first inactive object, and the
        // state above the root is added separately. Changes below an inactive object leave the
        // fingerprint as it is.
        const bool live = object.activeSelf() && !object.IsDestroyed();
        f_.Add(live);
        if (!live) return true;
        // The node has to be read before the children are visited, because their own calls to
        // Scanned can append to the list.
        const LayoutScan::Node& node = Scanned(object, scan_, next_++);
        f_.Add(node.rect);
        if (!node.rect) return true;
        const RectTransform& rect = *node.rect;
        f_.Add(rect.anchorMin());
        f_.Add(rect.anchorMax());
        f_.Add(rect.pivot());
        f_.Add(rect.sizeDelta());
        f_.Add(rect.transform().localPosition());
        if (const LayoutElement* e = node.element) {
            f_.Add(e);
            f_.Add(e->enabled());
            f_.Add(e->ignoreLayout);
            for (float v : {e->minWidth, e->minHeight, e->preferredWidth, e->preferredHeight,
                            e->flexibleWidth, e->flexibleHeight})
                f_.Add(v);
        }
        for (const LayoutGroup* group : node.groups)
            if (!AddGroup(*group, f_)) return false;
        // The count marks where a list of children ends, so a child and a following sibling do not
        // feed in the same sequence.
        f_.Add(static_cast<int>(object.children().size()));
        for (const GameObject* child : object.children())
            if (!Element(*child)) return false;
        return true;
    }
    // Drops nodes left from a larger tree. After a walk cut short by an unknown group, this also
    // drops those beyond the point it reached.
    void Finish() { scan_.nodes.resize(next_); }

  private:
    LayoutScan& scan_;
    Fingerprint& f_;
    std::size_t next_ = 0;
};

}  // namespace

std::optional<std::uint64_t> LayoutFingerprintOf(const Canvas& root, LayoutScan& scan) {
    Fingerprint f;
    // What places the root over the screen.
    const Transform& t = root.transform();
    f.Add(root.screen().size);
    f.Add(root.scaleFactor());
    f.Add(t.localScale());
    f.Add(t.localRotation().x);
    f.Add(t.localRotation().y);
    f.Add(t.localRotation().z);
    f.Add(t.localRotation().w);
    f.Add(t.parent() ? t.parent()->worldScale() : Vec3::One());
    const GameObject& object = root.gameObject();
    // Covers the objects above the canvas, which the walk itself never visits.
    f.Add(object.activeInHierarchy());
    Walk walk(scan, f);
    const bool known = walk.Element(object);
    walk.Finish();
    if (!known) return std::nullopt;
    return f.value();
}

}  // namespace sup
