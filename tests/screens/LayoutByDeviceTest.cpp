// Layout by device: the profile by exact size or by aspect (with its single- and double-precision
// bounds), the fallback without a profile, the profile's grids, rows and cards, the aspect-only
// steps with their own tablet bound, and a second layout for a new screen size starting again
// from the scene's own layout.

#include <cmath>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "platform/core/VirtualCamera.h"
#include "platform/ui/UiElements.h"
#include "screens/ScreenRatioBand.h"

namespace sup::hud_test {
namespace {

// Profiles at the sizes the cases name as listed; every other size is unlisted.
std::vector<ScreenResolution> Profiles() {
    // The index in the list is the device number a layout reports. The fields of view run from 40
    // to 52, so a view can tell which profile was used: 51 means device 11.
    std::vector<ScreenResolution> list(13);
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].deviceName = "device " + std::to_string(i);
        // The widths all differ, so each listed size finds one profile. 100x50 has aspect 2.0,
        // which by aspect alone gives device 11, so getting device 0 there proves the match by
        // exact size.
        list[i].width = 100 + static_cast<int>(i);  // sizes no screen below has
        list[i].height = 50;
        list[i].fov = 40 + static_cast<float>(i);
    }
    list[5].width = 1600;  // 1600 x 1200 (a 4:3 tablet shape) is listed as device 5
    list[5].height = 1200;
    return list;
}

class Layout : public HudRun {
  protected:
    // The scene must be loaded first, because the steps after it replace the controller's layout
    // references with small elements whose starting values are known. The tests measure the
    // layout's changes against those values.
    void SetUp() override {
        HudRun::SetUp();
        ui().screenResolutions = Profiles();
        GameObject& cameras = run->world.CreateObject("cameras");
        if (!game().counterVirtualCamera)
            game().counterVirtualCamera = cameras.AddComponent<VirtualCamera>();
        if (!game().cutSceneVirtualCamera)
            game().cutSceneVirtualCamera = run->world.CreateObject("cut").AddComponent<VirtualCamera>();
        // Kept before a test runs its first layout, to check later that leaving the tablet shape
        // restores it.
        cutSceneFov = game().cutSceneVirtualCamera->fieldOfView;
        GameObject& row = CreateElement(run->world, "cartRow");
        cartRow = &row.AddComponent<HorizontalLayoutGroup>();
        // These start values differ from the 50 and false expected without a profile, so that test
        // cannot pass by chance.
        cartRow->spacing = 12;
        cartRow->childForceExpandWidth = true;
        ui().storeLayoutGroups.cartsLayoutGroup = *cartRow;
        GameObject& shelves = CreateElement(run->world, "shelfGrid");
        shelfGrid = &shelves.AddComponent<GridLayoutGroup>();
        shelves.GetComponent<RectTransform>()->SetSizeDelta({900, 700});
        ui().storeLayoutGroups.shelvesLayoutGroup = *shelfGrid;
        GameObject& items = CreateElement(run->world, "itemGrid");
        itemGrid = &items.AddComponent<GridLayoutGroup>();
        itemGrid->cellSize = {10, 10};
        ui().marketPlaceGridLayouts.gridLayoutGroup = {Ref<GridLayoutGroup>(*itemGrid)};
        cart = &Rect("cartHolder");
        ui().layoutTargets.cartHolders = {Ref<RectTransform>(*cart)};
        buy = &Rect("cartBuyButton");
        ui().cartGetButton = buy->gameObject();
        ShelfUIInShop marks;
        marks.requiredLevelText = Rect("requiredLevelText", {0, 10}).gameObject();
        marks.purchasedText = Rect("purchasedText", {0, 20}).gameObject();
        marks.shelfPrice = Rect("priceText", {0, 30}).gameObject().AddComponent<Text>();
        ui().shelfUIReferences = {marks};
        ItemCard card;
        card.itemPriceRichText = {Ref<Text>(Rect("price").gameObject().AddComponent<Text>())};
        card.itemsQuantityText = {Ref<Text>(Rect("stock").gameObject().AddComponent<Text>())};
        ui().itemCard = {card};
        ui().layoutTargets.storeButton = Rect("storeButton");
        ui().layoutTargets.marketPlaceButton = Rect("marketPlaceButton");
        missingPanelBg = &Rect("missingPanelBg");
        ui().missingItem.missingPanelBg = missingPanelBg->gameObject();
    }
    RectTransform& Rect(const std::string& name, Vec2 at = {}) {
        RectTransform& rect = *CreateElement(run->world, name).GetComponent<RectTransform>();
        rect.SetAnchoredPosition(at);
        return rect;
    }
    // Sets the device size and runs the layout at once, without a frame. The resize test sets the
    // size by hand instead, to see the controller react by itself.
    void Screen(int width, int height) {
        run->device.screenWidth = width;
        run->device.screenHeight = height;
        ui().AdjustScreenResolution();
    }
    float CounterFov() { return game().counterVirtualCamera->fieldOfView; }
    Vec2 At(const Ref<RectTransform>& rect) { return rect->anchoredPosition(); }
    // Takes references to objects as well as to components. The word template before GetComponent
    // is required because the element's type depends on T.
    template <class T>
    Vec2 Pos(const Ref<T>& element) {
        return element->template GetComponent<RectTransform>()->anchoredPosition();
    }

    float cutSceneFov = 0;
    RectTransform* missingPanelBg = nullptr;
    HorizontalLayoutGroup* cartRow = nullptr;
    GridLayoutGroup* shelfGrid = nullptr;
    GridLayoutGroup* itemGrid = nullptr;
    RectTransform* cart = nullptr;
    RectTransform* buy = nullptr;
};

TEST_F(Layout, AScreenTakesItsListedProfileElseOneByItsAspect) {
    struct Case {
        const char* name;
        int width, height;
        int device;
    };
    // The bound at 1.33 is tried on both sides: 1329x1000 gives no profile, 133x100 gives device
    // 3. The 1600x1200 screen has a tablet aspect of about 1.333 but is listed, so device 5 wins
    // over device 3.
    const Case cases[] = {
        {"wide phone 2400x1080", 2400, 1080, 11},
        {"phone 1920x1080", 1920, 1080, 2},
        {"tablet 2048x1536", 2048, 1536, 3},
        {"listed 1600x1200 beats its aspect", 1600, 1200, 5},
        {"exactly 2.0", 2000, 1000, 11},
        {"exactly 1.5", 1500, 1000, 2},
        {"just below 1.33", 1329, 1000, -1},
        {"exactly 1.33", 133, 100, 3},
        {"1.25", 1250, 1000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen(c.width, c.height);
        EXPECT_EQ(ui().deviceNumber, c.device);
        if (c.device >= 0) {
            // The expected view depends on the shape before the device: 2400x1080 is about 2.22
            // and takes 40 + 11 = 51, while 1600x1200 is a tablet shape and gets 85 instead of
            // device 5's 45.
            const bool tabletShape = BandOf(float(c.width) / float(c.height),
                                            kTabletButtonsAspectFloor) == AspectBand::Tablet;
            EXPECT_FLOAT_EQ(CounterFov(), tabletShape ? 85 : 40 + static_cast<float>(c.device))
                << "tablet shapes widen the counter view whatever their profile";
        }
    }
}

TEST_F(Layout, TheAspectBoundsCompareAsTheirPrecisionSays) {
    // 1.7 and 1.33 in double: a float aspect that rounds up onto the bound counts as reaching it.
    EXPECT_EQ(BandOf(1.7f), AspectBand::Phone) << "1.7f is a little above 1.7";
    EXPECT_EQ(BandOf(1.33f), AspectBand::Tablet);
    EXPECT_EQ(BandOf(std::nextafter(1.7f, 0.0f)), AspectBand::Short);
    EXPECT_EQ(BandOf(1.32f), AspectBand::Narrow);
    EXPECT_EQ(BandOf(1.32f, kTabletButtonsAspectFloor), AspectBand::Tablet);
    // 2.0 and 1.5 are exact in both precisions, so the next float below them already falls into
    // the lower band.
    EXPECT_EQ(BandOf(std::nextafter(2.0f, 0.0f)), AspectBand::Phone);
    EXPECT_EQ(BandOf(std::nextafter(1.5f, 0.0f)), AspectBand::Tablet);
}

// 1250x1000 has aspect 1.25, below both tablet bounds, so the 61 stands and the shop button stays
// put.
TEST_F(Layout, NoProfileSpacesTheCartRowAndWidensTheCounterView) {
    Screen(1250, 1000);
    EXPECT_EQ(ui().deviceNumber, -1);
    EXPECT_FLOAT_EQ(cartRow->spacing, 50);
    EXPECT_FALSE(cartRow->childForceExpandWidth);
    EXPECT_FLOAT_EQ(CounterFov(), 61);
    EXPECT_EQ(At(ui().layoutTargets.storeButton), (Vec2{0, 0})) << "aspect steps change nothing";
}

TEST_F(Layout, AProfileSetsTheGridsTheRowsAndTheCards) {
    std::vector<ScreenResolution> list = Profiles();
    ScreenResolution& wide = list[11];
    // The first four numbers come out with their pairs swapped, as {3, 4, 1, 2}; then 0 is the
    // cell size and 9 the spacing. {30, 20} and {7, 8} are the price's size and position; {0, 5}
    // and {6, 0} are for the stock text and each hold a zero.
    wide.padding = {1, 2, 3, 4, 0, 9, {}, {30, 20}, {0, 5}, {7, 8}, {6, 0}};
    wide.cartsPadding = {11, 12, 13, 14, 15};
    wide.shelvesPadding.left = 21;
    wide.shelvesPadding.spacing = 22;
    wide.shelvesPadding.cellSize = {300, 200};
    wide.shelvesPadding.moveRequiredTextUpOffset = 5;
    wide.shelvesPadding.movePurchaseTextUpOffset = 7;
    wide.shelvesPadding.contentYAxisDeltaSize = 100;
    // wide refers into the local list, so its changes must be made before the list is copied to
    // the controller.
    ui().screenResolutions = list;
    Screen(2400, 1080);
    ASSERT_EQ(ui().deviceNumber, 11);
    EXPECT_EQ(itemGrid->padding, (RectOffset{3, 4, 1, 2}));
    EXPECT_EQ(itemGrid->spacing, (Vec2{9, 9}));
    EXPECT_EQ(itemGrid->cellSize, (Vec2{10, 10})) << "cell size 0 keeps the scene's";
    EXPECT_EQ(cartRow->padding, (RectOffset{13, 14, 11, 12}));
    EXPECT_FLOAT_EQ(cartRow->spacing, 15);
    EXPECT_EQ(shelfGrid->padding.left, 21);
    EXPECT_EQ(shelfGrid->spacing, (Vec2{22, 22}));
    EXPECT_EQ(shelfGrid->cellSize, (Vec2{300, 200}));
    const ShelfUIInShop& marks = ui().shelfUIReferences[0];
    // Offsets are added to the start heights: 10 + 5 = 15, 20 + 7 = 27 and 30 + 7 = 37. The price
    // text moves by the same offset as the purchased mark.
    EXPECT_EQ(Pos(marks.requiredLevelText), (Vec2{0, 15}));
    EXPECT_EQ(Pos(marks.purchasedText), (Vec2{0, 27}));
    EXPECT_EQ(Pos(marks.shelfPrice), (Vec2{0, 37}));
    // The content delta is taken off the height, 700 - 100 = 600, and the width stays.
    EXPECT_EQ(shelfGrid->GetComponent<RectTransform>()->sizeDelta(), (Vec2{900, 600}));
    const ItemCard& card = ui().itemCard[0];
    const RectTransform& price = *card.itemPriceRichText[0]->GetComponent<RectTransform>();
    const RectTransform& stock = *card.itemsQuantityText[0]->GetComponent<RectTransform>();
    EXPECT_EQ(price.anchoredPosition(), (Vec2{7, 8}));
    EXPECT_EQ(price.sizeDelta(), (Vec2{30, 20}));
    // One zero is enough to skip the whole pair: neither the 6 nor the 5 is applied, and the size
    // below stays at its starting 100x100.
    EXPECT_EQ(stock.anchoredPosition(), (Vec2{0, 0})) << "a zero component keeps the position";
    EXPECT_EQ(stock.sizeDelta(), (Vec2{100, 100}));
    EXPECT_EQ(cart->transform().localScale(), (Vec3{1.25f, 1.25f, 0})) << "device 11 has big cards";
    EXPECT_EQ(buy->anchoredPosition(), (Vec2{0, 0})) << "but not device 11's buy button";
}

TEST_F(Layout, CartCardsAndTheirBuyButtonFollowTheDeviceGroups) {
    for (int device = 0; device <= 12; ++device) {
        SCOPED_TRACE(device);
        const ScreenResolution& listed = ui().screenResolutions[static_cast<std::size_t>(device)];
        Screen(listed.width, listed.height);
        ASSERT_EQ(ui().deviceNumber, device);
        // Devices 0, 1 and 6 to 9 get big cards and the moved buy button, 10 to 12 only the big
        // cards, and 2 to 5 neither. They run in one scene, so device 2 also shows that device 1's
        // scale and position are undone.
        const bool bigCards = device <= 1 || device >= 6;
        EXPECT_EQ(cart->transform().localScale().x, bigCards ? 1.25f : 1.0f);
        const bool movedBuy = device <= 1 || (device >= 6 && device <= 9);
        EXPECT_EQ(buy->anchoredPosition(), movedBuy ? (Vec2{-120, 71}) : (Vec2{0, 0}));
    }
}

// 1.32 lies between the two tablet bounds: below the 1.33 a profile needs, but above the gameplay
// buttons' own floor. The no-profile step has to come first, since the tablet step must replace
// its 61 with 85.
TEST_F(Layout, OnA132ScreenOnlyTheGameplayButtonsTakeTheTabletPlaces) {
    Screen(1320, 1000);
    EXPECT_EQ(ui().deviceNumber, -1);
    EXPECT_EQ(missingPanelBg->anchoredPosition(), (Vec2{-89, 75}));
    EXPECT_FLOAT_EQ(missingPanelBg->transform().localScale().x, 1.184f);
    EXPECT_FLOAT_EQ(ui().settingScreen.settingBg->transform().localScale().x, 0.93f);
    EXPECT_FLOAT_EQ(CounterFov(), 85) << "after the no-profile 61";
    EXPECT_EQ(At(ui().gamePlay.pauseButton), (Vec2{70, 0}));
    EXPECT_EQ(At(ui().layoutTargets.storeButton), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(ui().gamePlayLayoutEement->minHeight, 1100) << "as the scene built it";
}

TEST_F(Layout, TheAspectPlacesTheShopButtonAndTheColumnHeight) {
    struct Case {
        int width, height;
        float shopY, columnHeight;
    };
    // The aspects are about 2.22, 1.78, 1.6 and 1.33, from the widest band down to Tablet. The
    // middle two share the shop button's height of 230 but differ in the column, 1250 against
    // 1300.
    for (const Case c : {Case{2400, 1080, 130, 1100}, Case{1920, 1080, 230, 1250},
                         Case{1600, 1000, 230, 1300}, Case{2048, 1536, 365, 1500}}) {
        SCOPED_TRACE(c.width);
        Screen(c.width, c.height);
        EXPECT_EQ(At(ui().layoutTargets.storeButton), (Vec2{-49, c.shopY}));
        EXPECT_EQ(At(ui().layoutTargets.marketPlaceButton), (Vec2{-45, -41}));
        EXPECT_FLOAT_EQ(ui().gamePlayLayoutEement->minHeight, c.columnHeight);
    }
    EXPECT_FLOAT_EQ(game().cutSceneVirtualCamera->fieldOfView, 75) << "tablet";
}

TEST_F(Layout, ANewScreenSizeStartsAgainFromTheScenesLayout) {
    std::vector<ScreenResolution> list = Profiles();
    list[3].shelvesPadding.movePurchaseTextUpOffset = 30;
    list[3].shelvesPadding.contentYAxisDeltaSize = 100;
    ui().screenResolutions = list;
    const ShelfUIInShop& marks = ui().shelfUIReferences[0];
    Screen(2048, 1536);
    // The repeat must begin from the scene's own values. Building on the first result would give
    // 20 + 30 + 30 = 80 and 700 - 100 - 100 = 500 instead of 50 and 600.
    Screen(2048, 1536);
    EXPECT_EQ(Pos(marks.purchasedText), (Vec2{0, 50})) << "moved once, not twice";
    EXPECT_EQ(shelfGrid->GetComponent<RectTransform>()->sizeDelta(), (Vec2{900, 600}));
    // Device 11 has no offsets in this list, so the start values 20 and 700 must return.
    Screen(2400, 1080);
    EXPECT_EQ(Pos(marks.purchasedText), (Vec2{0, 20}));
    EXPECT_EQ(shelfGrid->GetComponent<RectTransform>()->sizeDelta(), (Vec2{900, 700}));
    EXPECT_FLOAT_EQ(ui().settingScreen.settingBg->transform().localScale().x, 1) << "tablet scale undone";
    EXPECT_FLOAT_EQ(game().cutSceneVirtualCamera->fieldOfView, cutSceneFov);
}

TEST_F(Layout, TheCanvasFollowsTheWindowWhenItIsResized) {
    Screen(2400, 1080);
    ASSERT_EQ(ui().deviceNumber, 11);
    // Only the device's size changes here; the new layout must come from the controller within the
    // next frame, with no call from the test.
    run->device.screenWidth = 2048;
    run->device.screenHeight = 1536;
    Frames(1);
    EXPECT_EQ(ui().deviceNumber, 3);
    EXPECT_EQ(ui().screenWidth, 2048);
}

}  // namespace
}  // namespace sup::hud_test
