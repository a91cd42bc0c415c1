#pragma once
// The requests the HUD's controller takes, told to a watcher outside the game (a test's
// recorder). The controller works the same with no watcher.

namespace sup {

enum class HudCall {
    ShelfCardUpdate,  // id: the shelf; flag: whether the cash is taken
    LevelComplete,    // id: the completed level index
    ItemsQuantityRefresh,
    CartsUiRefresh,
    MarketPlaceOpening,
    DoorAlertOpening,
    ScanningViewSetUp,
    AlertOpening,      // id: the alert
    InstructionShown,  // id: the counter instruction
    TextOfCardsRefresh,
    CartClearAtLevelComplete,
    TutorialCheck,
    ButtonsReset,
    InterstitialAdRequest,
    UnlockShelfPanelOpening,
    TutorialCompleteScreen,
};

class HudObserver {
  public:
    virtual ~HudObserver() = default;
    virtual void OnHudCall(HudCall call, int id, bool flag) = 0;
};

}  // namespace sup
