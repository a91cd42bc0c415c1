#pragma once
// The one screen controller of the gameplay scene, reached through `instance`: the HUD economy
// (cash, respect points, level progress and their counting animations), level completion, the
// start panel with its loading bar, and the entry points of the other screens. Bodies are
// split by screen: UIManagerHud, UIManagerLevel, UIManagerStart, UIManagerScreenHooks,
// UIManagerLayout (layout by device), UIManagerSettings (settings, pause, small panels) and
// UIManagerRewarded (rewarded-video cash and the test cash buttons).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "boot/SelectSound.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "content/DeviceProfiles.h"
#include "content/LevelTable.h"
#include "content/UiTexts.h"
#include "screens/Ads.h"
#include "screens/HudObserver.h"
#include "screens/CartItems.h"
#include "screens/InstructionSize.h"
#include "screens/ItemCard.h"
#include "screens/LayoutEdits.h"
#include "screens/RVPath.h"
#include "screens/RewardedVideoPayout.h"
#include "screens/ScreenLayoutTargets.h"
#include "save/InventoryScreens.h"
#include "screens/LoadingView.h"
#include "screens/MissingItems.h"
#include "screens/NotEnoughCashPanelOpened.h"
#include "screens/ShopCards.h"

namespace sup {

class Cart;
class FirstPersonController;
class ImageMover;
class SoundManager;
struct GameEconomyData;

// The tutorial's scene references: the buttons it holds back, the counter guides, the bubble
// and the order lines.
struct Tutorial {
    Ref<Button> storeButton;
    Ref<Button> marketPlaceButton;
    Ref<Canvas> storeButtonCanvas;     // found at creation on storeButton when unset
    Ref<Canvas> marketPlaceBtnCanvas;  // found at creation on marketPlaceButton when unset
    Ref<Canvas> cartGetButtonCanvas;   // the shop's buy buttons while the tutorial lifts them
    Ref<Canvas> shelfGetButtonCanvas;
    Ref<Canvas> firstCartCardCanvas;   // the first cart and shelf cards, lifted by the tutorial
    Ref<Canvas> firstShelfCardCanvas;
    Ref<ScrollView> marketPlaceScrollRect;
    std::vector<Ref<GameObject>> curvePoints;  // the 3 counter guide markers
    std::vector<Ref<GameObject>> curves;       // the 2 drag paths
    Ref<Button> pauseButton;
    Ref<GameObject> tutorialInstructionPanel;  // the tutorial bubble
    Ref<Text> tutorialInstructionText;
    std::vector<InstructionPanel> instructionPanel;  // bubble sizes by InstructionSize
    std::vector<Ref<Cart>> cartLineViews;  // the order lines' Cart components (marketplace)
    std::vector<Ref<GameObject>> dragHandPointers;  // the 2 hands over the counter's paths
    Ref<GameObject> bottomBgOfMakretPlace;  // backdrop of the marketplace's Next button
    Ref<Canvas> paymentButtonCanvas;        // the order cart's Pay button sits on it

    // What the steps dim, hold back, lift and point at (filled by the tutorial's builder).
    Ref<GameObject> overlay;  // dims everything drawn below the lifted canvases
    Ref<Canvas> tutorialInstructionPanelCanvas;
    std::vector<Ref<Button>> shelf_StepOne_Hide_Buttons;
    std::vector<Ref<Button>> shelf_StepTwo_Hide_Buttons;
    std::vector<Ref<Button>> cartPanel_Hide_Buttons;
    Ref<Button> drinkShelfButton;  // the shop's card of shelf 0
    Ref<Button> cartOneButton;     // the shop's card of cart type 0
    Ref<Button> cartBackButton;
    Ref<ScrollView> shelfScrollRect;
    Ref<ScrollView> cartPanelScrollRect;
    std::vector<Ref<Button>> marketPlace_All_TopScrollView_Buttons;  // shelf tabs
    std::vector<Ref<Button>> marketPlace_All_DrinkShelf_Buttons;     // cards of shelf 0
    std::vector<Ref<Button>> marketPlace_StepOne_Hide_Buttons;
    std::vector<Ref<Button>> marketPlace_FirstFour_Buttons;  // products 0 to 4 of shelf 0
    std::vector<Ref<Canvas>> marketPlace_FirstFour_Buttons_Canvas;
    std::vector<Ref<Button>> marketPlace_SecondFour_Buttons;  // products 5 to 9
    std::vector<Ref<Canvas>> marketPlace_SecondFour_Buttons_Canvas;
    std::vector<Ref<GameObject>> marketPlace_cards_hands;  // over products 0 to 4
    std::vector<Ref<GameObject>> marketPlace_cards_handsForCustomerTwo;  // over products 5 to 9
    Ref<ScrollView> drinkScrollRect;  // content of shelf 0
    std::vector<Ref<Button>> cartScreen_Hide_Buttons;
    Ref<GameObject> storeButton_Hand;
    Ref<GameObject> shelfButtonHand;  // over the shelf-0 card, then the cart-0 card
    Ref<GameObject> shelfGetButtonHand;
    Ref<GameObject> marketPlaceHand;
    Ref<GameObject> marketPlaceNextButtonHand;
    Ref<GameObject> paymentButtonHand;
    Ref<GameObject> getCartButtonHand;
    Ref<GameObject> cartGetButtonHand;
};

// The gameplay widgets the player's controls show and hide.
struct GamePlay {
    Ref<GameObject> handIntractionButton;  // opens the missing-items panel of a waiting customer
    Ref<GameObject> touchPad;              // the look area
    Ref<RectTransform> levelNumberBox;     // placed per device
    Ref<RectTransform> pauseButton;        // placed per device
};

// The cleaner's hand button and panel.
struct WashmerMan {
    Ref<GameObject> interactionHandOfWasherMan;
    Ref<GameObject> washerManPanel;
    Ref<RectTransform> washerManPanelBg;
    Ref<Button> okayButton;
};

class UIManager : public Component, public InventoryScreens, public RewardedVideoPayout {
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

    // Index into text.
    enum class TextEnum {
        TotalEarnedCashText = 0,
        TotalEarnedCashAtMarketPlace,
        TotalEarnedCashAtCart,
        TotalEarnedCashAtShop,
        RpText,
        RpAnimationText,
        LevelUpText,
        instructionText,
        ServedCustomersText,
        CustomerName,
        ItemName,
        ItemNameAtQuantity,
        ItemQuantityValue,
        ItemPrice,
        AlertTitleText,
        UnlockShelfText,
    };
    static constexpr int kTextCount = 16;
    std::vector<Ref<Text>> text;

    // Index into richTexts; these labels draw "<sprite=0>" as the cash icon.
    enum class RichTextSlot {
        PaymentButtonRewardAmount_AtCartScreen = 0,
        RewardedVideoRewardAmount_AtCartScreen,
        NotEnoughCashText,
        shelfPriceAtUnlockNewShelfPanel,
        AlertBodyText,
    };
    static constexpr int kRichTextCount = 5;
    std::vector<Ref<Text>> richTexts;

    static constexpr float kRpBarPoints = 200;  // RP of a full bar
    static constexpr int kRpStep = 10;
    static constexpr float kLoadingSeconds = 2;
    static constexpr float kLoadingIconTravel = 1200;
    static constexpr int kGameCompletedAlert = 7;

    // ---- HUD economy (UIManagerHud.cpp)
    float totalEarnedCash = 0;  // the cash shown; totalCash except while a count runs
    float startValue_cash = 0, endValue_cash = 0, valueToLerp_cash = 0;
    float startValue = 0, endValue = 0, valueToLerp = 0;  // the RP count
    int cashAnimationIndex = 0;
    std::vector<Ref<GameObject>> moveAbleCashForAnimation;  // flying cash labels
    std::vector<Ref<Text>> moveAbleCashTextForAnimation;
    Ref<GameObject> moveAbleRPForAnimation;
    Ref<Image> rpFillerImage;
    Ref<Image> levelUpFiller;
    Ref<Text> numberOfItemsScannedText;
    Ref<Text> customerGenerationTimer;  // the countdown to the next customer, "mm:ss"
    Ref<Text> queueCurrentIndexText;    // the place the next customer takes in the queue
    Ads ads;
    Ref<SoundManager> soundManager;

    void SetGameEconomyData();
    void SetCashValue();
    void UpdateTotalEarnedCashText();
    void SetRP();
    void UpdateLevelUpText();
    void AddTheCashValue(int amount);
    void MinusTheCashValue(int amount);
    // A scan at the counter: a positive price is income, a negative one a deduction.
    void CashAnimationAtScanTime(float productPrice);
    void PlayRPAnimation(bool increaseRP);
    // A customer at the counter refused.
    void DecreaseRespectPoint();
    void UpdateScannedProductsCount();
    void SetGetCashAmount();
    Routine LerpCashValue(float from, float to);
    Routine LerpRPValue(float from, float to);
    // The balances every requested change leads to: the stored ones plus the changes still
    // counting. A change requested while a count runs starts from here.
    int PendingCash() const;
    int PendingRP() const;
    // Whole number as the labels show it (truncated toward zero).
    static std::string WholeNumber(float value);

    // ---- level completion (UIManagerLevel.cpp)
    bool iGameCompleted = false;
    void TapToContinueAtLevelUp();
    Routine LevelCompleteCoRoutine();

    // ---- start of play (UIManagerStart.cpp)
    LoadingView loadingView;
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    std::vector<int> signaledShelvesList;
    std::vector<ScreenResolution> screenResolutions;  // device profiles
    int screenWidth = 0;
    int screenHeight = 0;
    Routine InitailCalls();
    void LoadGamePlay();
    void OpenGamePlay();
    void OnMusicSliderValueChange(float musicValue);
    void OnSoundSliderValueChange(float soundValue);
    void SetSettingSliderValuesAtGameStart();

    // ---- layout by device (UIManagerLayout.cpp)
    MarketPlaceGridLayout marketPlaceGridLayouts;
    StoreLayoutGroups storeLayoutGroups;
    Ref<LayoutElement> gamePlayLayoutEement;  // holds the gameplay buttons' column
    ScreenLayoutTargets layoutTargets;        // cards and rectangles the profiles move
    SettingScreen settingScreen;
    LevelUp levelUp;
    // Lays the screens out for the screen as it is now; a second call first takes back the
    // changes of the first, so it follows a window that changes size.
    void AdjustScreenResolution();
    void SetItemsPosition();
    void SetCarts();
    void SetButtons();
    void SetGamePlayButton(int deviceNumber);
    void SetUIAccordingToAspectRatio();
    // Shrinks the screens' frames that do not fit the canvas (UIManagerLayoutFit.cpp).
    void FitScreenFrames();

    // ---- settings, pause and small panels (UIManagerSettings.cpp)
    Ref<Slider> lookSpeedSlider;
    Ref<Text> sliderValue;  // shows the look speed
    Ref<FirstPersonController> firstPersonController;
    void OnSliderValueChange(float value);
    void OpenCloseSettingPanel(bool buttonState);
    void OpenClosePausePanel(bool buttonState);
    void ResumeGame();
    void Home();
    void RateUS();
    void MoreGames();
    void OpenWasherManPanel();
    void CloseWasherManPanel();
    // Esc in the window: closes the pause panel when it is shown (as resume does), else opens it
    // when the pause button is shown and can be pressed.
    void TogglePauseFromKeyboard();

    // ---- rewarded-video cash and the test cash buttons (UIManagerRewarded.cpp)
    Ref<ImageMover> imageMover;
    RVPath rvPath = RVPath::None;
    void GetCash();
    void GetCashFromStoreTopBar();
    void GiveUserCashAfterWatchingRewardedVideo() override;
    void CloseAdLoadingPanel();
    void RetryToLoadAd();
    void ResetSomeValuesAfterAdShown() {}
    void GiveRVCash();
    void GiveMinusRVCash();
    void Give500Cash();
    void Give1000Cash();
    void GiveMinus500Cash();
    void GiveMinus1000Cash();
    // The rewarded amount of the current level (the last level's past it).
    int RewardedVideoAmount() const;

    // ---- marketplace: opening, cards and selection (UIManagerMarketPlace.cpp)
    static constexpr int kLaptopScreenPriority = 101;
    static constexpr float kMarketPlaceOpenSeconds = 0.35f;
    static constexpr int kNextButtonLiftedOrder = 5;
    static constexpr int kSellingPriceMarkup = 25;  // a scan earns the buying price + 25
    std::vector<ItemCard> itemCard;            // by shelf
    std::vector<CartItems> selectedCartItems;  // by shelf, in the order tapped
    std::vector<Ref<GameObject>> shelvesSelectedIcon;    // tab markers, by shelf
    std::vector<Ref<GameObject>> shelfContentScrollView;  // tab contents, by shelf
    Ref<GameObject> NextButton;
    Ref<Canvas> nextButtonCanvas;
    Color itemNameColor = Color::White();  // names and prices of unselected cards
    MissingItems missingItem;
    bool openMPFromMissingItemsPanel = false;
    void OpenMarketPlace();
    Routine OpenMarketPlaceCoRoutine();
    void BackButtonOfMarketPalce();
    void ShelfClicked(int shelf_Id);
    void ItemClicked(const std::string& itemId);
    // "s_i" as the cards pass it; quantity 1. Null for text that is not two whole numbers.
    static std::optional<Item> ParseItemId(const std::string& id);
    int FindIndexOfAlreadyAddedItem(const Item& item) const;
    void UpdateItemQuantity(const Item& item);
    void CheckCartItemsCount();
    void ClearSelectedCardIds();
    void ResetArrowIndicators();
    // Products selected over all shelves.
    int SelectedItemsCount() const;

    // ---- the missing-items panel's buttons (UIManagerMissingItemsPanel.cpp)
    void OpenMissingItemsPanel();
    void OpenMarketPlaceFromMissingItemsPanel();
    void CloseMissingPanel();

    // ---- marketplace: the order cart and payment (UIManagerOrderCart.cpp)
    std::string cartLineTemplate = "CartItem";                    // a line with its Cart
    std::string sellingPriceRowTemplate = "ItemSellingPriceTemplate";  // a row with its SellingPrice
    std::vector<Ref<GameObject>> cartsInstantiatedItems;
    std::vector<Ref<Cart>> carts;
    float cartTotalPrice = 0;
    Ref<Button> payButton;
    Ref<GameObject> NotEnoughCashPanel;
    NotEnoughCashPanelOpened NECPanelOpened = NotEnoughCashPanelOpened::None;
    int cartLineCount = 0;
    int cartLineIndex = 0;
    void MoveToCart(int shelf_Id);
    void MP_Event(int count, int shelf_Id);
    void UpdateCartButtonPrice();
    void MoveFromCartToMarketPlace();
    void ClearCartData();
    void SetCartForNormalGame();
    void CartPayment();
    void OpenOutOfCashPanel(int requiredAmount);
    void CloseNotEnoughCashPanel();
    void MoveToNextItemInCart();
    void OpenAlertAtItems();

    // ---- marketplace: after payment (UIManagerStocking.cpp)
    static constexpr float kProgressStepSeconds = 0.15f;
    Ref<GameObject> sellingScreenPanel;
    Ref<GameObject> cutSceneProgressBar;
    Ref<Image> cutSceneProgressBarFiller;
    void ActiveProgressBar();
    void DoProgressOfCutscene(float fillAmount);
    void DeactiveProgressBar();
    void ClearTheCartList();
    void SetSellingPriceScreen();
    void OpenSellingPriceScreen();
    void DeleteAllPreviousSellingPriceItems();
    void TapToContinue();
    void AfterItemsPalcingCutSceneEnds();
    Routine GoToShelvesWhoReceiveSignals();

    // ---- gameplay buttons and the customer-wait bubble (UIManagerGamePlayButtons.cpp)
    void EnableGamePlayButtons();
    void DisableGamePlayButtons();
    void SetSortingOrderOfGamePlayButtons();
    void EnableCustomerWaitInstruction();
    void ResetMissingItemPanelStatus();

    // ---- the shop: carts and shelves (UIManagerShop.cpp, UIManagerShopShelves.cpp)
    enum class ShopPanel { Carts = 0, Shelves = 1 };
    static constexpr int kSoldOutCarts = 5;  // owning this many of a type sells it out
    std::vector<CartUIInShop> cartUIReferences;    // by cart type index
    std::vector<ShelfUIInShop> shelfUIReferences;  // by shelf
    std::vector<Ref<GameObject>> shopPanels;       // tab contents: carts, shelves
    std::vector<Ref<GameObject>> selectedCardsOfShopPanels;  // tab markers
    std::vector<int> cartsAtShopList;  // cart types chosen
    int cartsTotalPrice = 0;
    Ref<GameObject> cartGetButton;
    Ref<GameObject> cartScreenBottomBg;
    Ref<GameObject> shelfGetButton;
    Ref<GameObject> shelfScreenBottomBg;
    std::vector<int> purchaseableCartIds;  // by level index: highest type the shop sells
    std::vector<int> cartUnlockLevels;     // by cart type: the level named in its alert
    std::vector<Ref<GameObject>> shelfRendersOfUnlockShelfPanel;  // by level index
    void OpenStore(bool state);
    void OpenStore(bool state, bool isCalledFromStart);
    void SelectPanelAtShop(int panelNumber);
    void SetCartsRequiredLevelText();
    void CartClickedAtShop(int cartNumber);
    bool IsCartPurchaseable(int cartNumber) const;
    void BuyCarts();
    void UpdateCart(int cartNumber, bool decreaseCash);
    void CheckCartSelectedCards();
    void ResetCartsSelectedCards();
    void ShelfClickedAtShop(int shelfNumber);
    // True when the card cannot be chosen (bought, or above the level: the alert opens).
    bool CheckShelfLockStatus(int shelfNumber);
    bool CheckLockedStatusOfShelves(int sheld_Id) const;
    void GetShelf();
    void CheckShelvesSelectedCards();
    void ResetShelvesSelectedCards();
    void ActiveRelevantShelfRender(int levelNumber);
    void OpenShelfScreen();
    void OpenShelvesScreen();
    void CloseShop();
    void AfterPlayingShelfCutScene();
    // Owned carts of a type index (0 without a record).
    int OwnedCarts(int cartNumber) const;
    bool IsCartSoldOut(int cartNumber) const;

    // ---- the missing-items panel as a waiting customer fills it (UIManagerMissingItems.cpp)
    // Shows the panel over the store with the marketplace tab it leads to.
    void OpenMissingPanel(int tabToOpen);
    // Hides every entry row.
    void DisableItemsOfMissingItemsPanel();
    void TouchPadOnAndOff(bool state);        // the look area shown
    void ActiveDeactiveStoreButton(bool state);  // the shop button interactable

    // ---- entry points of the other screens (UIManagerScreenHooks.cpp)
    Ref<GameObject> UnlockShelfPanel;
    Ref<GameObject> AlertPanel;
    Ref<GameObject> alertGetButton;
    std::vector<AlertData> alertData;
    Ref<GameObject> InstructionPanel;  // the counter bubble
    std::vector<std::string> instructionsText;
    void UpdateTextOfCards();
    void UpdateShelvesLockedStatusAtShop();
    void ClearCartAtLevelComplete();
    void OpenPanelOfUnlockNewShelf();
    void CheckIsShelfPurchased();
    void ShowWaitForCustomerInstruction();
    void SetTutorialInstruction(InstructionSize instructionSize, const std::string& instruction,
                                float yAxisValue, int font);
    void HideTutorialInstruction();
    void ShowInstruction(int instructionId);
    void OpenAlertPanel(int alertDataId, int shelfId, int cartNumber);
    // The alert's close button.
    void CloseAlertPanel();
    // The body of the not-bought-shelf alert; shows its get button when the shelf can be bought.
    std::string NotBoughtShelfBody(int shelfId);
    void CheckTutorial();
    void SetShopAndMarketPlaceButtonCanvas(int sortingOrder);
    void ResetAllButtons();
    // Shows a full-screen ad when the ad manager exists.
    void ShowInterstitialAd();

    Text* TextAt(TextEnum slot) const;
    Text* RichTextAt(RichTextSlot slot) const;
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
    void UpdateShelfCards(int shelfNumber, bool updateCash) override;
    // The served quota of a level is reached.
    void LevelComplete(int levelNumber) override;
    // Stock changed: refresh the marketplace quantity labels.
    void UpdateItemsQuantity() override;
    // Refresh the shop's cart cards.
    void UpdateCartsUI() override;
    // Hides the counter guide markers and paths.
    void DisableTutorialCurves() override;
    // The tutorial is past the shop: its buttons show, draw in their canvases' order and the
    // marketplace list scrolls again.
    void RestoreShopAndMarketPlaceButtons() override;
    // Cart count labels; an index without a label is skipped.
    void ShowTotalCarts(int typeIndex, int count) override;
    void ShowAvailableCarts(int typeIndex, int count) override;
    // The panel at that index, or null when the scene has none there.
    GameObject* Panel(Panels panel) const;

    // Calls of the player's controls.
    void OpenAlertAtSuperMarketDoor();
    void ActiveHandForWasherMan(bool state);
    void ActiveDeactiveInterationButton(bool state);

    // ---- the scanning view's controls and the counter guides (UIManagerScanning.cpp)
    static constexpr float kCrossSeconds = 1;  // the wrong-scan mark shows this long
    Ref<GameObject> cross;  // the wrong-scan mark
    bool isItemScanned = false;  // the tutorial's guide waits for the scanned product to land
    // Exit button shown, look control hidden, then the counter guides if products wait.
    void SetUIForScanningView();
    void AfterReachingAtParticles();
    // Exit button hidden, look control shown; whichever way the player leaves the counter.
    void ResetSetUIAtExitFromScanningView();
    // The exit-view button.
    void ExitFromScannngView();
    void ShowCross();
    // The tutorial's drag guides at the counter (level index 0 only).
    void ActiveItemsDragCurveOne(bool state);
    void ActiveItemsDragCurveTwo(bool state);
    void SetValueOfItemScanned(bool state);

    // ---- the customers at the counter (UIManagerCounter.cpp)
    bool areItemsAreDropedAtCounter = false;  // the customer at the counter placed its products
    bool dontShowWaitForCustomerInstruction = false;  // the game's first customer is at the counter
    Ref<GameObject> handPointer;                      // shown with the drag instruction
    void CustomerEnteredInSuperMarket();
    void CustomerReachedAtCounter();
    void HideInstruction();
    // One bubble stays: the counter bubble at the counter, the tutorial bubble away from it.
    void CheckIfTwoInstructionsAreOpened();
    // The shop, pause, marketplace, unlock-shelf or level-complete panel is shown.
    bool ArePanelsActive() const;
    void ShowTutorialCompleteScreen();
    void SetMarketPlaceAndStoreButton();

    // ---- the tutorial's first level: shelf, order, cart (UIManagerTutorial.cpp)
    static constexpr int kLiftedOrder = 4;  // above the overlay
    static constexpr float kTimeScaleDelaySeconds = 0.8f;  // real time
    bool istutorialCustomerItemScanned = false;
    bool tutorialHoldsPay = false;  // the first order's lines are raised before Pay can be pressed
    void StartTutorial_StepOne();
    void StartTutorial_StepTwo();
    void AfterClickedAtShelf();
    void AfterClickedAtGetShelf();
    void StartTutorial_MarketPlace_Step_One();
    void StartTutorial_MarketPlace_Step_Two();
    void CheckDrinkItemsHands(int item_Id, bool state);
    void Start_Tutorial_CartScreen_StepOne();
    void SetTutorialOfCart();
    void Tutorial_MarketPlace_Step_Three();
    void ActivePaymentButtonNow();
    void AfterCartPayment();
    void AfterTapToContinueClicked();
    void Start_Tutorial_Cart_Step_One();
    void Start_Tutorial_Cart_Step_Two();
    void AfterFirstCartButtonClicked();
    void AfterGetCartClicked();
    void AfterCartCutScenePlayed();
    void GotoTheParticles();
    void Start_Customer_Handling_Step_One();
    void ResetShop();
    void SetGamePlayButtons(int ignored);
    void SetTimeScaleAferDelay(bool state);
    void TapToConitnueAfterShowingTutorialCompleteScreen();
    void WaitForCustomerAfterFirstCustomerIsServed();

    // ---- the tutorial's missing-items lesson (UIManagerTutorialCustomers.cpp)
    void Start_Customer_Handling_Step_Two();
    Routine CustomerHandlingStepTwo();
    void AfterClickedAtMaketPlaceButtonForSecondCustomer();
    void CheckDrinkItemsHandsForCustomerTwo(int item_Id, bool state);
    void SetTutorialOfCartForSecondTime();
    void Tutorial_SetCartScreenAfterZoom();
    void ResetMarketPlaceButtons();
    void OpenMissingItemsPanelForTutorial();
    void StartCustomerWaitFotItemsTimerAgain();

    // A watcher of the requests above, or none (as in play); not owned.
    HudObserver* observer = nullptr;

    void Awake() override;
    void Start() override;

  private:
    LayoutEdits layoutEdits_;
    GameEconomyData* Economy() const;
    SoundManager* Sound() const;
    void Play(SelectSound sound) const;
    void StartCashCount(float to);
    void StartRPCount(float to);
    void ShowFlyingLabel(GameObject& label);
    int ServedAt(int levelIndex) const;
    bool TutorialCompleted() const;
    std::string EarlyLockBody(const std::string& body) const;
    // A product's display name, buying price and icon sprite; none (0) when it does not exist.
    const std::string* CatalogueName(int shelf, int item) const;
    float CataloguePrice(int shelf, int item) const;
    const std::string* CatalogueIcon(int shelf, int item) const;
    void SetCardSelected(int shelf, int item, bool selected);
    void ShowJoystickAwayFromCounter();
    // Shelf cards: the level mark on shelves above the level, the price on those not bought.
    void RefreshShelfLevelMarks();
    // Not enough cash for a shop purchase: the shortfall is shown and reported.
    void ShowShortfall(NotEnoughCashPanelOpened from, int amount, std::string_view event);
    void Tell(HudCall call, int id = -1, bool flag = false) const {
        if (observer) observer->OnHudCall(call, id, flag);
    }

    RoutineHandle cashCount_;
    RoutineHandle rpCount_;
    float progressBarTarget_ = 0;  // where the progress bar's fill is heading
    bool loadingGamePlay_ = false;
};

}  // namespace sup
