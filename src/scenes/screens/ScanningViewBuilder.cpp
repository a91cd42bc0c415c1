// The scanning view's own widgets: the exit button that takes the player out from behind the
// counter, and the red cross of a wrong scan. Both start hidden.

#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/GameplayUiParts.h"
#include "scenes/screens/UiKit.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;
constexpr Color kExitColor{0.93f, 0.33f, 0.27f, 1};
constexpr Color kCrossColor{0.9f, 0.12f, 0.12f, 0.92f};
}  // namespace

void BuildScanningView(World& world, GameObject& canvas, UIManager& ui) {
    Button& exit = RoundButton(world, "exitViewButton", canvas, {0, 0}, {200, 140}, {300, 120},
                               kExitColor, "EXIT", 54);
    const Ref<UIManager> self(ui);
    exit.onClick.AddListener([self] {
        if (self) self->ExitFromScannngView();
    });
    exit.gameObject().SetActive(false);
    ui.exitViewButton = exit.gameObject();

    GameObject& cross = Place(world, "cross", canvas, {0.5f, 0.5f}, {0, 80}, {220, 220});
    Paint(cross, kCrossColor, 110);
    Label(world, "crossMark", cross, {0.5f, 0.5f}, {0, 0}, {220, 220}, "X", 160).bold = true;
    cross.SetActive(false);
    ui.cross = cross;
}

}  // namespace sup
