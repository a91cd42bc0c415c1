#pragma once
// What the ads stand-in draws over the game: a full-screen ad or form with its buttons, and the
// banner strip. Each is a root canvas of its own, drawn above every canvas of the game and kept
// across scene loads; its buttons are named so a tap or the automation protocol can press them.

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/services/MobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sup {

class World;

struct OverlayButton {
    std::string name;
    std::string caption;
};

struct OverlayView {
    Ref<GameObject> root;
    Ref<Text> status;  // a line under the body, empty until set
    std::vector<Ref<Button>> buttons;  // in the order asked for
};

OverlayView BuildFullScreenOverlay(World& world, const std::string& name, const std::string& title,
                                   const std::string& body, const std::vector<OverlayButton>& buttons);
Ref<GameObject> BuildBannerStrip(World& world, const std::string& adUnitId, AdPosition position);

}  // namespace sup
