#pragma once
// The one screen controller of the gameplay scene, reached through `instance`. This part holds
// what the save owners call now: the cart count labels, the shelf-card and level-complete entry
// points, the stock refresh and the tutorial's guide and button hooks. The screen issues fill
// in the panels behind them.

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace sup {

// The tutorial's scene references used so far (the tutorial issue adds the rest of the record).
struct Tutorial {
    Ref<Button> storeButton;
    Ref<Button> marketPlaceButton;
    Ref<Canvas> storeButtonCanvas;     // found at creation on storeButton when unset
    Ref<Canvas> marketPlaceBtnCanvas;  // found at creation on marketPlaceButton when unset
    Ref<ScrollRect> marketPlaceScrollRect;
    std::vector<Ref<GameObject>> curvePoints;  // the 3 counter guide markers
    std::vector<Ref<GameObject>> curves;       // the 2 drag paths
};

// The gameplay widgets the player's controls show and hide.
struct GamePlay {
    Ref<GameObject> handIntractionButton;  // opens the missing-items panel of a waiting customer
    Ref<GameObject> touchPad;              // the look area
};

// The cleaner's hand button and panel.
struct WashmerMan {
    Ref<GameObject> interactionHandOfWasherMan;
    Ref<GameObject> washerManPanel;
};

class UIManager : public Component {
  public:
    static inline Ref<UIManager> instance;

    // Index into UIPanels.
    enum class Panels {
        JoyStick = 0,
        LevelCompletePanel,
        CartPanel,
        CartItemHolder,
        CartItem,
        ItemSellingPriceTemplate,
        MarketPlace,
        OutOfStock,
        StorePanel,
        SettingPanel,
        PausePanel,
        MainMenuPanel,
        SellingScreenContentPanel,
        MoreGamesPanel,
        MoreGamesCanvas,
        tutorialCompletePanel,
    };
    std::vector<Ref<GameObject>> UIPanels;
    GamePlay gamePlay;
    WashmerMan washerMan;
    Ref<GameObject> exitViewButton;  // leaves the scanning view
    Ref<GameObject> knob;            // the look control

    // Cart count labels per type index, written by the cart inventory.
    std::vector<Ref<Text>> totalCartsOfEachType;
    std::vector<Ref<Text>> availableCartsOfEachType;
    std::vector<Ref<GameObject>> levelUpTextIcon;  // one badge per level index
    Tutorial tutorial;

    float lerpDuration_cash = 1;
    float lerpDuration = 1;
    int deviceNumber = -1;
    int currentShelfId = -1;
    bool isLevelUp = false;

    // A shelf was bought (updateCash) or is shown as bought at start.
    void UpdateShelfCards(int shelfNumber, bool updateCash);
    // The served quota of a level is reached.
    void LevelComplete(int levelNumber);
    // Stock changed: refresh the marketplace quantity labels.
    void UpdateItemsQuantity();
    // Refresh the shop's cart cards.
    void UpdateCartsUI();
    // Hides the counter guide markers and paths.
    void DisableTutorialCurves();
    // The panel at that index, or null when the scene has none there.
    GameObject* Panel(Panels panel) const;

    // Calls of the player's controls (the screens of the marketplace, serving flow and small
    // panels fill in the rest behind them).
    void OpenMarketPlace();
    void OpenAlertAtSuperMarketDoor();
    void ActiveHandForWasherMan(bool state);
    void ActiveDeactiveInterationButton(bool state);
    void SetUIForScanningView();
    void ResetSetUIAtExitFromScanningView();

    // Calls received so far, for the automation state and tests.
    const std::vector<std::pair<int, bool>>& shelfCardUpdates() const { return shelfCardUpdates_; }
    const std::vector<int>& levelCompletions() const { return levelCompletions_; }
    int itemsQuantityRefreshes() const { return itemsQuantityRefreshes_; }
    int cartsUiRefreshes() const { return cartsUiRefreshes_; }
    int marketPlaceOpenings() const { return marketPlaceOpenings_; }
    int doorAlertsOpened() const { return doorAlertsOpened_; }
    int scanningViewSetUps() const { return scanningViewSetUps_; }

    void Awake() override;

  private:
    std::vector<std::pair<int, bool>> shelfCardUpdates_;
    std::vector<int> levelCompletions_;
    int itemsQuantityRefreshes_ = 0;
    int cartsUiRefreshes_ = 0;
    int marketPlaceOpenings_ = 0;
    int doorAlertsOpened_ = 0;
    int scanningViewSetUps_ = 0;
};

}  // namespace sup
