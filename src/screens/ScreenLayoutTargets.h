#pragma once
// What the device layout moves beyond the controller's own panels and cards: the layout groups
// of the marketplace and the shop, and the few rectangles placed per device.
// Each screen's builder fills the references of the widgets it builds; the layout skips the
// ones left empty.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sup {

struct MarketPlaceGridLayout {
    std::vector<Ref<GridLayoutGroup>> gridLayoutGroup;  // one per shelf tab
};

struct StoreLayoutGroups {
    Ref<HorizontalLayoutGroup> cartsLayoutGroup;  // the row of cart cards
    Ref<GridLayoutGroup> shelvesLayoutGroup;      // the grid of shelf cards
};

struct SettingScreen {
    Ref<RectTransform> settingBg;
};

struct LevelUp {
    Ref<RectTransform> levelUpText;
    Ref<RectTransform> tapToContinue;
};

// Parts of the unlock-shelf panel placed on tablets.
struct UnlockShelfLayout {
    Ref<RectTransform> price;
    Ref<RectTransform> buyButton;
    Ref<RectTransform> title;
};

struct ScreenLayoutTargets {
    // The cart cards when they stand in the cart row's layout, which makes room for their
    // larger scale; cards placed by hand are left out, as a larger scale would overlap them.
    std::vector<Ref<RectTransform>> cartHolders;
    // The screens' frames, laid out at the canvas's reference size: where the canvas is
    // narrower or shorter (tablets, very wide phones), each is shrunk whole to fit it.
    std::vector<Ref<RectTransform>> screenFrames;
    UnlockShelfLayout unlockShelf;
    Ref<RectTransform> marketPlaceButton;
    Ref<RectTransform> storeButton;
    Ref<RectTransform> handPointer;  // the counter hand
};

}  // namespace sup
