/*
 * Rebuilds layout from the top down, so an outer group has arranged its children before the groups
 * inside them run. An inactive or destroyed object, or one without a RectTransform, ends the walk
 * for everything below it.
 */
#include "platform/ui/UiLayout.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace sup {

namespace {

void Visit(GameObject& object) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    rect->Sync();
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->enabled()) group->Rebuild();
    // Walks a copy, so the loop holds even if visiting a child changes the object's list.
    const std::vector<GameObject*> children = object.children();
    for (GameObject* child : children) Visit(*child);
}

}  // namespace

void RebuildLayout(GameObject& root) {
    if (const RectTransform* rect = root.GetComponent<RectTransform>()) rect->WorldCorners();
    Visit(root);
}

void RebuildLayout(World& world) {
    for (Canvas* canvas : world.FindComponents<Canvas>())
        if (canvas->isRootCanvas()) canvas->UpdateLayout();
}

}  // namespace sup
