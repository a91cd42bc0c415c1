// The built screens on the shipped device profiles, measured on screen: the HUD's boxes and the
// counter's instruction stay apart on every shape; on every listed device the tutorial's bubbles
// where the screens put them and the ad warning leave the HUD clear, and the lesson's bubble the
// missing-items list; the marketplace, order cart and shop fit inside a tablet's and a wide
// phone's canvas, every shelf tab scrolls into its strip, the shop's cart cards grow on wide
// phones without touching, and its shelf cards keep to the grid the device profile spaces, their
// names clear of the bought mark.

#include <string>
#include <vector>

#include "HudFixture.h"
#include "platform/core/World.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiLayout.h"
#include "screens/InstructionSize.h"

namespace sup::hud_test {
namespace {

// The name is a borrowed pointer, so the text it points to must outlive the struct.
struct ScreenSize {
    const char* name;
    int width, height;
};
// Some tests pick entries by position, 0 for the plain phone and 1 for the wide one, so the order
// matters.
constexpr ScreenSize kScreens[] = {{"phone 1280x720", 1280, 720},
                                   {"wide phone 2400x1080", 2400, 1080},
                                   {"tablet 2048x1536", 2048, 1536},
                                   {"no profile 1250x1000", 1250, 1000}};

// The comparisons are strict, so boxes that only share an edge do not overlap: one from 0 to 100
// and one starting at 100 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// For failure messages only. The numbers are cut to whole pixels, so an overlap of less than one
// pixel may read as mere touching.
std::string Describe(const Rect& r) {
    return "[" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + " x " + std::to_string(int(r.height)) + "]";
}

class ScreenFit : public HudRun {
  protected:
    // The order matters: the UI fits itself to the size the device reports, and the layout is
    // rebuilt last so that rectangles read afterwards belong to the new screen.
    void Screen(const ScreenSize& size) {
        run->device.screenWidth = size.width;
        run->device.screenHeight = size.height;
        ui().AdjustScreenResolution();
        RebuildLayout(run->world);
    }
    // The assertion leaves only this helper, not the test that calls it; the test goes on with the
    // failure recorded.
    void Show(const char* element) {
        GameObject* found = FindElement(run->world, element);
        ASSERT_NE(found, nullptr) << element;
        found->SetActive(true);
    }
    // A fatal assertion cannot be used in a function that returns a value, so a missing element is
    // recorded as a failure and an empty rectangle lets the test carry on.
    Rect On(const std::string& element) {
        const GameObject* found = FindElement(run->world, element);
        EXPECT_NE(found, nullptr) << element;
        return found ? found->GetComponent<RectTransform>()->ScreenRect() : Rect{};
    }
    // Each profile of the shipped device list, by its exact size.
    std::vector<ScreenSize> Devices() const {
        std::vector<ScreenSize> devices;
        // Taken by reference on purpose: c_str() then points into the loaded content, which lives
        // as long as the run. With a copy the names would dangle after each step of the loop.
        for (const ScreenResolution& p : run->content.devices.screenResolutions)
            devices.push_back({p.deviceName.c_str(), p.width, p.height});
        return devices;
    }
    // The bubble where the screens' call puts it, once it has slid into place.
    Rect BubbleAfter(InstructionSize size, const char* words, float y, int font) {
        ui().SetTutorialInstruction(size, words, y, font);
        // The bubble moves after the call, so its rectangle is read only after 0.6 seconds and a
        // fresh layout; an earlier reading would measure it on its way.
        run->Step(0.6f);
        RebuildLayout(run->world);
        EXPECT_TRUE(ui().tutorial.tutorialInstructionPanel->activeSelf()) << words;
        return On("tutorialInstructionPanel");
    }
    void ExpectInside(const std::string& element, const ScreenSize& size) {
        const Rect r = On(element);
        // Half a pixel of slack, so that rounding in the canvas scaling does not count as leaving
        // the screen.
        constexpr float kEdge = 0.5f;
        EXPECT_TRUE(r.x >= -kEdge && r.y >= -kEdge && r.x + r.width <= size.width + kEdge &&
                    r.y + r.height <= size.height + kEdge)
            << element << " at " << Describe(r) << " leaves the screen";
    }
};

TEST_F(ScreenFit, TheHudBoxesStayApartOnEveryScreen) {
    const std::vector<std::string> boxes = {"levelBadge",      "servedBox",     "levelUpFiller",
                                            "queueBox",        "scannedBox",    "nextCustomerBox",
                                            "rpBox",           "rpFillerImage", "cashBox",
                                            "InstructionPanel"};
    Show("scannedBox");  // as in the scanning view
    for (const ScreenSize& size : kScreens) {
        SCOPED_TRACE(size.name);
        Screen(size);
        // Starting j at i + 1 compares each pair once and no box with itself: ten boxes make 45
        // pairs.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            ExpectInside(boxes[i], size);
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(On(boxes[i]), On(boxes[j])))
                    << boxes[i] << " " << Describe(On(boxes[i])) << " and " << boxes[j]
                    << " " << Describe(On(boxes[j]));
        }
        EXPECT_FALSE(Overlap(On("scannedBox"), On("tutorialInstructionPanel")))
            << "the scanned count shows beside the counter's tutorial bubble";
    }
}

// The arguments of one SetTutorialInstruction call. The height and the font size go with the
// bubble's size and words, since together they decide how much room it takes.
struct BubbleCase {
    InstructionSize size;
    const char* words;
    float y;
    int font;
};

// The bubbles hung under the top bar, the widest of each size.
constexpr BubbleCase kHudBubbles[] = {
    {InstructionSize::ultraSmall, "Wait for customer.", -215, 50},
    {InstructionSize::small, "Click to get a new shelf.", -215, 60},
    {InstructionSize::medium, "Wait for customer to pick items.", -215, 60},
    {InstructionSize::medium, "Go to the counter to serve a customer.", -215, 53},
};

// What shows at the top of the store's view, and the counter bubble under it.
const std::vector<std::string> kTopOfTheView = {
    "levelBadge", "servedBox", "levelUpFiller", "queueBox", "nextCustomerBox", "rpBox",
    "rpFillerImage", "cashBox", "pauseButton", "marketPlaceButton", "InstructionPanel"};

TEST_F(ScreenFit, TheTutorialBubblesLeaveTheHudClearOnEveryDevice) {
    PastFirstRefresh();
    // Leaves out the last entry, the counter's own bubble, and adds the store button.
    // InstructionPanel therefore has to stay last in kTopOfTheView, or another box would silently
    // drop out of the check.
    std::vector<std::string> hud(kTopOfTheView.begin(), kTopOfTheView.end() - 1);
    hud.push_back("storeButton");
    for (const ScreenSize& size : Devices()) {
        SCOPED_TRACE(size.name);
        Screen(size);
        for (const BubbleCase& bubble : kHudBubbles) {
            // The same panel is reused for each bubble, so its rectangle has to be measured before
            // the next one is set.
            const Rect r = BubbleAfter(bubble.size, bubble.words, bubble.y, bubble.font);
            ExpectInside("tutorialInstructionPanel", size);
            for (const std::string& box : hud)
                EXPECT_FALSE(Overlap(r, On(box)))
                    << '"' << bubble.words << "\" " << Describe(r) << " covers " << box << " "
                    << Describe(On(box));
        }
    }
}

TEST_F(ScreenFit, TheAdWarningLeavesTheHudAndTheBubblesClearOnEveryDevice) {
    PastFirstRefresh();
    // Shown once before the loop; it stays open while the devices change under it.
    Show("interuptiveAdAlert");
    for (const ScreenSize& size : Devices()) {
        SCOPED_TRACE(size.name);
        Screen(size);
        // Read once per device, after the screen is set. The bubbles are then placed one after
        // another and compared with this same rectangle.
        const Rect warning = On("interuptiveAdAlert");
        ExpectInside("interuptiveAdAlert", size);
        for (const std::string& box : kTopOfTheView)
            EXPECT_FALSE(Overlap(warning, On(box))) << "the warning covers " << box;
        // Here the counter's bubble was already covered by the list above, so only the tutorial's
        // bubbles remain to be placed.
        for (const BubbleCase& bubble : kHudBubbles)
            EXPECT_FALSE(Overlap(warning, BubbleAfter(bubble.size, bubble.words, bubble.y, bubble.font)))
                << "the warning covers \"" << bubble.words << '"';
    }
}

TEST_F(ScreenFit, TheMissingItemsLessonsBubbleLeavesTheListAndItsHintClear) {
    PastFirstRefresh();
    for (const ScreenSize& size : Devices()) {
        SCOPED_TRACE(size.name);
        Screen(size);
        // Opened again for each device, so the bubble is placed for the current screen and not
        // carried over from the last one.
        ui().OpenMissingItemsPanelForTutorial();
        run->Step(0.6f);
        RebuildLayout(run->world);
        // Makes sure that the lesson's bubble is the one being measured. Another text would give
        // another width and make the checks below meaningless.
        ASSERT_EQ(ui().tutorial.tutorialInstructionText->text, "Click on the button.");
        const Rect bubble = On("tutorialInstructionPanel");
        ExpectInside("tutorialInstructionPanel", size);
        // The four fixed elements come first and the visible product rows after them. The loop
        // further down relies on that and starts at 4.
        std::vector<std::string> covered = {"missingItemsTitle", "missingItemsHint",
                                            "openMarketPlaceFromMissingItemsButton",
                                            "missingItemsOkayButton"};
        // The list can hold rows that are not in use, and only the active ones take up room.
        for (std::size_t j = 0; j < ui().missingItem.missingItems.size(); ++j)
            if (ui().missingItem.missingItems[j]->activeSelf())
                covered.push_back("missingItems[" + std::to_string(j) + "]");
        // With no rows the row checks below would run zero times and pass without testing
        // anything.
        ASSERT_GT(covered.size(), 4u) << "the lesson lists the customer's products";
        for (const std::string& element : covered)
            EXPECT_FALSE(Overlap(bubble, On(element)))
                << "the bubble " << Describe(bubble) << " covers " << element << " "
                << Describe(On(element));
        // The rows must also keep clear of the hint and the marketplace button, not just of the
        // bubble.
        for (std::size_t i = 4; i < covered.size(); ++i) {
            EXPECT_FALSE(Overlap(On("missingItemsHint"), On(covered[i])))
                << covered[i] << " covers the hint";
            EXPECT_FALSE(Overlap(On("openMarketPlaceFromMissingItemsButton"), On(covered[i])))
                << covered[i] << " reaches the buttons";
        }
    }
}

TEST_F(ScreenFit, TheMarketplaceAndTheOrderCartFitTheCanvas) {
    Show("MarketPlace");
    Show("CartPanel");
    Show("NextButton");
    // Only the first shelf's products are measured; their elements are named by shelf and
    // position, such as itemCard_0_3.
    const auto& cards = run->content.catalogue.shelves[0].products;
    for (const ScreenSize& size : kScreens) {
        SCOPED_TRACE(size.name);
        Screen(size);
        // These elements are fixed by name, while the number of cards comes from the catalogue, so
        // a product added there is measured too.
        for (const char* element : {"marketPlaceBackButton", "TotalEarnedCashAtMarketPlaceBox",
                                    "shelfContentScrollView[0]", "NextButton", "cartBackButton",
                                    "CartItemHolder", "payButton"})
            ExpectInside(element, size);
        for (std::size_t i = 0; i < cards.size(); ++i)
            ExpectInside("itemCard_0_" + std::to_string(i), size);
        const Rect tabs = On("shelfTabs");
        const Rect firstCard = On("itemCard_0_0");
        // Screen rectangles have y growing downwards, so a card below the tabs has the larger y.
        // Equality is allowed: the card may start right at the strip's lower edge.
        EXPECT_GE(firstCard.y, tabs.y + tabs.height) << "the cards start below the shelf tabs";
    }
}

// The strip holds more tabs than it shows; scrolled as a finger would, each comes fully into it.
TEST_F(ScreenFit, EveryShelfTabScrollsIntoTheTabStripOnEveryDevice) {
    Show("MarketPlace");
    GameObject* strip = FindElement(run->world, "shelfTabs");
    ASSERT_NE(strip, nullptr);
    ScrollView* scroll = strip->GetComponent<ScrollView>();
    ASSERT_NE(scroll, nullptr);
    const std::size_t tabs = run->content.catalogue.shelves.size();
    // 41 positions from 0 to 1, in steps of 0.025, fine enough for a tab to be caught while it
    // lies wholly inside the strip.
    constexpr int kStops = 40;
    for (const ScreenSize& size : Devices()) {
        SCOPED_TRACE(size.name);
        Screen(size);
        ExpectInside("shelfTabs", size);
        // Scrolling moves the tabs and not the strip, so its rectangle is read once per device.
        const Rect view = On("shelfTabs");
        // A flag stays set once its tab has been fully visible at any stop; no single position has
        // to show them all.
        std::vector<bool> seen(tabs, false);
        for (int stop = 0; stop <= kStops; ++stop) {
            scroll->SetHorizontalNormalizedPosition(float(stop) / float(kStops));
            // The new scroll position reaches the tabs' rectangles only through a layout pass.
            RebuildLayout(run->world);
            for (std::size_t t = 0; t < tabs; ++t) {
                const Rect r = On("shelfTab[" + std::to_string(t) + "]");
                // Both edges must lie inside the strip, with half a pixel of slack; a tab that is
                // only partly visible does not count.
                seen[t] = seen[t] || (r.x >= view.x - 0.5f && r.x + r.width <= view.x + view.width + 0.5f);
            }
        }
        for (std::size_t t = 0; t < tabs; ++t) EXPECT_TRUE(seen[t]) << "shelfTab[" << t << "]";
        // Back to the left end, so the next device is first laid out from the same position.
        scroll->SetHorizontalNormalizedPosition(0);
    }
}

TEST_F(ScreenFit, TheShopFitsAndItsCartCardsGrowOnWidePhonesWithoutTouching) {
    Show("StorePanel");
    const std::size_t types = run->content.carts.cartTypes.size();
    // The neighbour check needs at least two cards, otherwise it would pass without comparing any.
    ASSERT_GE(types, 2u);
    for (const ScreenSize& size : kScreens) {
        SCOPED_TRACE(size.name);
        Screen(size);
        ExpectInside("shopCard", size);
        const Rect shop = On("shopCard");
        // The cards stand in a row, so comparing each with the next one is enough, and the shop's
        // edges are checked only from left to right.
        for (std::size_t t = 0; t < types; ++t) {
            const std::string card = "cartCards[" + std::to_string(t) + "]";
            const Rect r = On(card);
            EXPECT_TRUE(r.x >= shop.x && r.x + r.width <= shop.x + shop.width)
                << card << " " << Describe(r) << " leaves the shop " << Describe(shop);
            if (t + 1 < types) {
                EXPECT_FALSE(Overlap(r, On("cartCards[" + std::to_string(t + 1) + "]")))
                    << card << " touches the next card";
            }
        }
    }
    // Looks the card up at each call and reads its current scale, so the same lambda serves both
    // screens.
    const auto scaleOf = [&] {
        return FindElement(run->world, "cartCards[0]")->transform().localScale().x;
    };
    // The wide phone comes first and the plain one after it, which shows that the scale goes back
    // to 1 and is not just left at its starting value.
    Screen(kScreens[1]);
    EXPECT_FLOAT_EQ(scaleOf(), 1.25f) << "a wide phone's profile makes the cart cards larger";
    Screen(kScreens[0]);
    EXPECT_FLOAT_EQ(scaleOf(), 1.0f);
}

TEST_F(ScreenFit, TheShelfCardsFillTheirGridWithTheirNamesInViewOnEveryDevice) {
    Show("StorePanel");
    // The shelf cards sit behind the second tab, so it has to be chosen before they can be laid
    // out and measured.
    ui().SelectPanelAtShop(static_cast<int>(UIManager::ShopPanel::Shelves));
    const std::size_t shelves = ui().shelfUIReferences.size();
    ASSERT_GE(shelves, 2u);
    // Shows the bought mark on all the cards without buying anything, since a mark that is hidden
    // could not be seen covering a name.
    for (std::size_t s = 0; s < shelves; ++s) ui().shelfUIReferences[s].purchasedCard->SetActive(true);
    for (const ScreenSize& size : Devices()) {
        SCOPED_TRACE(size.name);
        Screen(size);
        const Rect shop = On("shopCard");
        for (std::size_t s = 0; s < shelves; ++s) {
            const std::string card = "shelfCards[" + std::to_string(s) + "]";
            const Rect r = On(card);
            // The shelf cards form a grid, so both directions are checked here, unlike the row of
            // cart cards.
            EXPECT_TRUE(r.x >= shop.x && r.x + r.width <= shop.x + shop.width &&
                        r.y >= shop.y && r.y + r.height <= shop.y + shop.height)
                << card << " " << Describe(r) << " leaves the shop " << Describe(shop);
            // In a grid a card has neighbours beside and below it, so it is compared with all
            // later cards instead of just the next one.
            for (std::size_t t = s + 1; t < shelves; ++t)
                EXPECT_FALSE(Overlap(r, On("shelfCards[" + std::to_string(t) + "]")))
                    << card << " touches shelf card " << t;
            const std::string name = "shelfName[" + std::to_string(s) + "]";
            EXPECT_FALSE(Overlap(On(name), On("shelfPurchased[" + std::to_string(s) + "]")))
                << "the bought mark covers " << name;
        }
    }
}

TEST_F(ScreenFit, TheDeviceProfileSpacesTheShelfCards) {
    Show("StorePanel");
    ui().SelectPanelAtShop(static_cast<int>(UIManager::ShopPanel::Shelves));
    const ScreenSize phone = kScreens[0];
    // Two spacings, because one alone could match a fixed value in the layout by chance.
    for (const float spacing : {10.0f, 40.0f}) {
        SCOPED_TRACE(spacing);
        // Changes all of the UI's own profiles, so the value holds whichever one is picked for the
        // screen. It must come before Screen(), which applies the profile.
        for (ScreenResolution& p : ui().screenResolutions) p.shelvesPadding.spacing = int(spacing);
        Screen(phone);
        const Rect first = On("shelfCards[0]");
        const Rect second = On("shelfCards[1]");
        // The profile gives the spacing in canvas units, but the rectangles are in screen pixels.
        // If the reference were twice as wide as the phone, a unit would be half a pixel and a
        // spacing of 40 would measure 20.
        const float canvasUnit = float(phone.width) / float(run->content.devices.referenceResolution.width);
        EXPECT_NEAR(second.x - (first.x + first.width), spacing * canvasUnit, 0.5f);
    }
}

}  // namespace
}  // namespace sup::hud_test
