// The gameplay canvas: every widget the controller indexes exists under its stable name, the
// scaler follows the content's reference resolution, and only the HUD and the start panel show.

#include <string>
#include <utility>
#include <vector>

#include "HudFixture.h"
#include "engine/ui/UiTraversal.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/BuildGameplayUi.h"

namespace sup::hud_test {
namespace {

using Panels = UIManager::Panels;
using TextEnum = UIManager::TextEnum;
using RichTextSlot = UIManager::RichTextSlot;

// The order of the names is the order of the controller's text slots: slot i must hold the element
// called names[i]. A new, removed or moved slot needs the same change here.
TEST_F(HudRun, EveryIndexedWidgetHasItsNameOnTheCanvas) {
    const std::vector<std::string> names = {"TotalEarnedCashText",
                                            "TotalEarnedCashAtMarketPlace",
                                            "TotalEarnedCashAtCart",
                                            "TotalEarnedCashAtShop",
                                            "RpText",
                                            "RpAnimationText",
                                            "LevelUpText",
                                            "instructionText",
                                            "ServedCustomersText",
                                            "CustomerName",
                                            "ItemName",
                                            "ItemNameAtQuantity",
                                            "ItemQuantityValue",
                                            "ItemPrice",
                                            "AlertTitleText",
                                            "UnlockShelfText"};
    // Checked before the loop, which indexes both lists by the same i; a difference in length
    // stops the test instead of reading past an end.
    ASSERT_EQ(ui().text.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(ui().text[i]) << names[i];
        EXPECT_EQ(ui().text[i]->gameObject().name(), names[i]);
    }
    // The rich texts sit in a table of their own, again matched by position, so AlertBodyText must
    // be at index 4.
    const std::vector<std::string> rich = {
        "PaymentButtonRewardAmount_AtCartScreen", "RewardedVideoRewardAmount_AtCartScreen",
        "NotEnoughCashText", "shelfPriceAtUnlockNewShelfPanel", "AlertBodyText"};
    ASSERT_EQ(ui().richTexts.size(), rich.size());
    for (std::size_t i = 0; i < rich.size(); ++i) {
        ASSERT_TRUE(ui().richTexts[i]) << rich[i];
        EXPECT_EQ(ui().richTexts[i]->gameObject().name(), rich[i]);
    }
}

// The names follow the numeric values of Panels, since the loop casts its index to that enum. A
// panel put in the middle of the enum shifts the ones after it here as well.
TEST_F(HudRun, EveryPanelOfTheTableExistsHiddenExceptTheStartPanel) {
    const std::vector<std::string> names = {"JoyStick",
                                            "LevelCompletePanel",
                                            "CartPanel",
                                            "CartItemHolder",
                                            "CartItem",
                                            "ItemSellingPriceTemplate",
                                            "MarketPlace",
                                            "OutOfStock",
                                            "StorePanel",
                                            "SettingPanel",
                                            "PausePanel",
                                            "MainMenuPanel",
                                            "SellingScreenContentPanel",
                                            "MoreGamesPanel",
                                            "MoreGamesCanvas",
                                            "tutorialCompletePanel"};
    // Index 0, JoyStick, is left out; its name stays in the list so that the others keep their
    // positions.
    for (std::size_t i = 1; i < names.size(); ++i) {
        GameObject* panel = ui().Panel(static_cast<Panels>(i));
        ASSERT_NE(panel, nullptr) << names[i];
        EXPECT_EQ(panel->name(), names[i]);
        // Asks for activeInHierarchy, so a panel also counts as hidden when an ancestor of it is
        // off.
        EXPECT_EQ(panel->activeInHierarchy(), names[i] == "MainMenuPanel") << names[i];
    }
}

// Looks each element up by its full name through the world, not through the controller. The
// brackets in names such as levelUpTextIcon[12] are part of the name, not an index applied here.
TEST_F(HudRun, NamedElementsCanBeFoundForAutomation) {
    const std::vector<std::string> names = {"playButton",
                                            "loadingPanel",
                                            "loadingFiller",
                                            "loadingIcon",
                                            "loadingPercentage",
                                            "tapToContinueButton",
                                            "levelUpTextIcon[0]",
                                            "levelUpTextIcon[12]",
                                            "rpFillerImage",
                                            "levelUpFiller",
                                            "numberOfItemsScannedText",
                                            "moveAbleCashForAnimation[0]",
                                            "moveAbleCashTextForAnimation[0]",
                                            "moveAbleRPForAnimation",
                                            "UnlockShelfPanel",
                                            "AlertPanel",
                                            "InstructionPanel",
                                            "tutorialInstructionPanel",
                                            "storeCashAmount",
                                            "notEnougghCashPanelCashAmount",
                                            "cartgetCashButton"};
    for (const std::string& name : names) EXPECT_NE(FindElement(run->world, name), nullptr) << name;
}

TEST_F(HudRun, CanvasScalesFromTheContentReferenceResolution) {
    const CanvasScaler* scaler = widgets.canvas->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // The expected size is read from the loaded content rather than written here, so changing the
    // content's reference resolution does not break the test.
    const PixelSize reference = run->content.devices.referenceResolution;
    EXPECT_FLOAT_EQ(scaler->referenceResolution.x, static_cast<float>(reference.width));
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, static_cast<float>(reference.height));
}

TEST_F(HudRun, CashBoxesCarryTheCashIcon) {
    for (const char* icon : {"cashIcon", "TotalEarnedCashAtShopIcon", "TotalEarnedCashAtCartIcon",
                             "TotalEarnedCashAtMarketPlaceIcon"}) {
        GameObject* element = FindElement(run->world, icon);
        ASSERT_NE(element, nullptr) << icon;
        const Text* label = element->GetComponent<Text>();
        ASSERT_NE(label, nullptr);
        // Each icon is a text label whose whole content is one run showing sprite 0. The count is
        // asserted first because runs[0] would be invalid on an empty list.
        const std::vector<TextRun> runs = label->Runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].sprite, 0) << icon;
    }
}

TEST_F(HudRun, BuildingTheCanvasKeepsAPanelTheControllerAlreadyHad) {
    GameObject& joyStick = run->world.CreateObject("JoyStick");
    // Fills the JoyStick entry before a second build, which must leave it pointing at this very
    // object.
    ui().UIPanels[static_cast<std::size_t>(Panels::JoyStick)] = joyStick;
    const GameplayCanvas rebuilt = BuildGameplayUi(run->world, run->content, ui());
    EXPECT_EQ(ui().Panel(Panels::JoyStick), &joyStick);
    ASSERT_NE(ui().Panel(Panels::StorePanel), nullptr);
    // The fixture's own build had already filled StorePanel, yet after the second build the entry
    // must lie under the new canvas.
    EXPECT_EQ(ui().Panel(Panels::StorePanel)->transform().parent(), &rebuilt.canvas->transform());
}

// The tutorial and the HUD keep the shop and marketplace buttons' canvases lifted to order 1;
// a full-screen panel still covers them and takes the touch meant for them.
TEST_F(HudRun, FullScreenPanelsCoverTheLiftedShopAndMarketPlaceButtons) {
    PastFirstRefresh();
    // The start panel shows after loading, so it is hidden to begin with no panel over the
    // buttons.
    ui().Panel(Panels::MainMenuPanel)->SetActive(false);
    // Both canvases are lifted by hand, so the result does not depend on how far the tutorial has
    // come.
    for (Canvas* lifted :
         {ui().tutorial.storeButtonCanvas.get(), ui().tutorial.marketPlaceBtnCanvas.get()}) {
        ASSERT_TRUE(lifted);
        lifted->overrideSorting = true;
        lifted->sortingOrder = 1;
    }
    // Some panels come from the controller's table and others from fields of their own. The
    // strings only label failures.
    const std::vector<std::pair<std::string, GameObject*>> panels = {
        {"shop", ui().Panel(Panels::StorePanel)},
        {"marketplace", ui().Panel(Panels::MarketPlace)},
        {"order cart", ui().Panel(Panels::CartPanel)},
        {"selling prices", ui().sellingScreenPanel.get()},
        {"missing items", ui().missingItem.missingItemPanel.get()},
        {"tutorial complete", ui().Panel(Panels::tutorialCompletePanel)},
        {"level complete", ui().Panel(Panels::LevelCompletePanel)},
        {"unlock shelf", ui().UnlockShelfPanel.get()},
        {"alert", ui().AlertPanel.get()}};
    // Hit-tests the centre of the button: a rectangle at x 100 and 40 wide is probed at x 120. The
    // hit may land on a child of the button, so the parents are climbed until the button is found;
    // no hit, or a hit elsewhere, ends with false.
    auto pressed = [this](const Ref<Button>& button) {
        const Rect r = button->gameObject().GetComponent<RectTransform>()->ScreenRect();
        for (const GameObject* o = HitTestUi(run->world, {r.x + r.width / 2, r.y + r.height / 2});
             o; o = o->parent())
            if (o == &button->gameObject()) return true;
        return false;
    };
    for (const Ref<Button>& button : {ui().tutorial.storeButton, ui().tutorial.marketPlaceButton}) {
        ASSERT_TRUE(button);
        Frames(1);
        // Without this check the ones below would prove little, since a button that can never be
        // hit also counts as not pressed.
        EXPECT_TRUE(pressed(button)) << "pressed while no panel shows";
        for (const auto& [name, panel] : panels) {
            ASSERT_TRUE(panel) << name;
            panel->SetActive(true);
            Frames(1);
            EXPECT_FALSE(pressed(button)) << button->gameObject().name() << " over the " << name;
            // Hidden again so that each panel is judged alone and the next button starts
            // uncovered.
            panel->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace sup::hud_test
