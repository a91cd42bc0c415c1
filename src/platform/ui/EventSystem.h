#pragma once
// Routes pointers (fingers or the mouse) to the UI of its world. Put one on a scene object.
//
// Hit testing follows the drawing order: canvases by sorting order, then hierarchy order (later
// siblings draw on top). Inactive objects, disabled canvases and graphics, graphics that are not
// raycast targets, branches under a CanvasGroup that does not block raycasts, and points outside
// a scroll view's viewport are skipped. The touched element's press handler (Button, Slider, ...)
// and drag handler (ScrollView, Slider, ...) are the first found on it or above it. A press
// clicks when the pointer comes up over the same handler; a drag taken by another handler
// cancels the click. Several pointers can be down at once, each by its id.

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace sup {

class GameObject;
class PressHandler;
class DragHandler;

struct PressResult {
    bool pressed = false;
    std::string reason;  // why not: "covered by <name>", "not interactable", "inactive", ...
};

class EventSystem : public Component {
  public:
    float dragThreshold = 10;  // pixels a pointer moves before a drag starts

    // Screen pixels, origin top-left.
    void PointerDown(Vec2 screen, int pointerId = 0);
    void PointerMove(Vec2 screen, int pointerId = 0);
    void PointerUp(Vec2 screen, int pointerId = 0);
    bool IsPointerDown(int pointerId = 0) const { return pointers_.count(pointerId) != 0; }

    // The topmost element a touch at this point lands on, or null.
    GameObject* HitTest(Vec2 screen) const;
    // True when a touch here belongs to the UI (the world behind must ignore it).
    bool IsPointerOverUI(Vec2 screen) const { return HitTest(screen) != nullptr; }
    // True while a pointer that went down on the UI is held.
    bool IsPointerHeldByUI(int pointerId = 0) const;

    // Taps the centre of an element as a finger would: down and up there. Not pressed when the
    // element is "inactive", "not on a canvas", "outside the screen", "clipped by <viewport>",
    // "covered by <name>" (something else takes the touch), "nothing to press" (no handler
    // takes it) or "not interactable".
    PressResult Press(GameObject& element);

    // The handlers a touch on this object goes to (first on it or above it), or null.
    static PressHandler* PressHandlerOf(GameObject* object);
    static DragHandler* DragHandlerOf(GameObject* object);

    void OnDisable() override;

  private:
    struct Pointer {
        Vec2 pressPosition;
        Vec2 last;
        Ref<Component> press;
        Ref<Component> drag;
        bool dragging = false;
        bool eligibleForClick = false;
        bool overUi = false;
    };
    PointerEvent MakeEvent(int id, const Pointer& p, Vec2 now) const;
    void CancelAll();

    std::map<int, Pointer> pointers_;
};

}  // namespace sup
