// The built screens on the shipped device profiles, measured on screen: the HUD's boxes and the
// counter's instruction stay apart on every shape, the marketplace, order cart and shop fit inside a tablet's and a wide
// phone's canvas, and the shop's cart cards grow on wide phones without touching.

#include <string>
#include <vector>

#include "HudFixture.h"
#include "platform/core/World.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiLayout.h"

namespace sup::hud_test {
namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};
constexpr ScreenSize kScreens[] = {{"phone 1280x720", 1280, 720},
                                   {"wide phone 2400x1080", 2400, 1080},
                                   {"tablet 2048x1536", 2048, 1536},
                                   {"no profile 1250x1000", 1250, 1000}};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "[" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + " x " + std::to_string(int(r.height)) + "]";
}

class ScreenFit : public HudRun {
  protected:
    void Screen(const ScreenSize& size) {
        run->device.screenWidth = size.width;
        run->device.screenHeight = size.height;
        ui().AdjustScreenResolution();
        RebuildLayout(run->world);
    }
    void Show(const char* element) {
        GameObject* found = FindElement(run->world, element);
        ASSERT_NE(found, nullptr) << element;
        found->SetActive(true);
    }
    Rect On(const std::string& element) {
        const GameObject* found = FindElement(run->world, element);
        EXPECT_NE(found, nullptr) << element;
        return found ? found->GetComponent<RectTransform>()->ScreenRect() : Rect{};
    }
    void ExpectInside(const std::string& element, const ScreenSize& size) {
        const Rect r = On(element);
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
    for (const ScreenSize& size : kScreens) {
        SCOPED_TRACE(size.name);
        Screen(size);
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

TEST_F(ScreenFit, TheMarketplaceAndTheOrderCartFitTheCanvas) {
    Show("MarketPlace");
    Show("CartPanel");
    Show("NextButton");
    const auto& cards = run->content.catalogue.shelves[0].products;
    for (const ScreenSize& size : kScreens) {
        SCOPED_TRACE(size.name);
        Screen(size);
        for (const char* element : {"marketPlaceBackButton", "TotalEarnedCashAtMarketPlaceBox",
                                    "shelfContentScrollView[0]", "NextButton", "cartBackButton",
                                    "CartItemHolder", "payButton"})
            ExpectInside(element, size);
        for (std::size_t i = 0; i < cards.size(); ++i)
            ExpectInside("itemCard_0_" + std::to_string(i), size);
        const Rect tabs = On("shelfTabs");
        const Rect firstCard = On("itemCard_0_0");
        EXPECT_GE(firstCard.y, tabs.y + tabs.height) << "the cards start below the shelf tabs";
    }
}

TEST_F(ScreenFit, TheShopFitsAndItsCartCardsGrowOnWidePhonesWithoutTouching) {
    Show("StorePanel");
    const std::size_t types = run->content.carts.cartTypes.size();
    ASSERT_GE(types, 2u);
    for (const ScreenSize& size : kScreens) {
        SCOPED_TRACE(size.name);
        Screen(size);
        ExpectInside("shopCard", size);
        const Rect shop = On("shopCard");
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
    const auto scaleOf = [&] {
        return FindElement(run->world, "cartCards[0]")->transform().localScale().x;
    };
    Screen(kScreens[1]);
    EXPECT_FLOAT_EQ(scaleOf(), 1.25f) << "a wide phone's profile makes the cart cards larger";
    Screen(kScreens[0]);
    EXPECT_FLOAT_EQ(scaleOf(), 1.0f);
}

}  // namespace
}  // namespace sup::hud_test
