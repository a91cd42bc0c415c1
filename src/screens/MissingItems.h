#pragma once
// The missing-items panel of a waiting customer and the low-stock bookkeeping it shares with
// the marketplace: per shelf, how many missing products are not selected yet, and the marker on
// that shelf's tab.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sup {

struct LowStockCount {
    int numberOfLowStockItems = 0;
};

struct MissingItems {
    int tabToOpen = -1;  // the marketplace tab this panel opens
    std::vector<LowStockCount> lowStockCountOfEachShelf;  // by shelf
    std::vector<std::vector<int>> LowStockSelectedCardsIds;
    Ref<GameObject> missingItemPanel;
    Ref<GameObject> missingPanelBg;
    std::vector<Ref<GameObject>> missingItems;  // entry slots
    std::vector<Ref<Image>> missingItemsIcon;
    std::vector<Ref<Text>> missingItemsTextName;
    std::vector<Ref<GameObject>> lowStockIndication;  // by shelf, on the marketplace tabs
    Ref<Button> okayButton;
    Ref<GameObject> handOnOpenMarketPlaceBtn;
};

}  // namespace sup
