// Rewarded videos in the whole game, over the ads stand-in: watched from the not-enough-cash panel
// of each purchase and from the shop's top bar, closed before their reward, and a top-bar video
// left unrewarded that the next watched video, from the loading panel, reports as well.

#include <string>

#include "services/EventsGame.h"

namespace sup::test {
namespace {

constexpr const char* kQuickVideos = R"({"sdk": {"rewardSeconds": 1, "adLoadLatency": 0.5}})";
constexpr float kPastTheReward = 1.5f;
constexpr float kLoadingPanelWait = 5.1f;

void Watch(EventsGame& game, const char* offer, float seconds = kPastTheReward) {
    game.Tap(offer, seconds);
    game.Tap("StandInAdClose");
}

// A tap that may bring an interstitial, which the player closes.
void TapPastAnAd(EventsGame& game, const char* name) {
    game.Tap(name);
    if (game.Shown("StandInAdClose")) game.Tap("StandInAdClose");
}

void ShortOfCashFor(EventsGame& game, const std::string& what) {
    game.PlayingAt(2, 2);
    TapPastAnAd(game, "openShelfScreenButton");
    game.NoCustomers();
    game.Cash(10);
    if (what == "shelf") {
        game.Tap("shelfCards[2]", 0.1f);
        game.Tap("shelfGetButton");
        return;
    }
    if (what == "cart") {
        game.Tap("cartsTab", 0.1f);
        game.Tap("cartCards[0]", 0.1f);
        game.Tap("cartGetButton");
        return;
    }
    TapPastAnAd(game, "shopBackButton");
    TapPastAnAd(game, "marketPlaceButton");
    game.Tap("itemCard_0_0", 0.1f);
    TapPastAnAd(game, "NextButton");
    game.Tap("payButton");
}

using RewardedEvents = EventsGame;

TEST_P(RewardedEvents, SendsItsNamesAtItsTrigger) { RunCase(kQuickVideos); }

INSTANTIATE_TEST_SUITE_P(
    Rewarded, RewardedEvents,
    ::testing::Values(
        EventCase{"CartShortfall", [](EventsGame& g) { ShortOfCashFor(g, "cart"); },
                  [](EventsGame& g) { Watch(g, "notEnoughCashGetCashButton"); }, {"S_NEC_Cart_RVSeen"}},
        EventCase{"ShelfShortfall", [](EventsGame& g) { ShortOfCashFor(g, "shelf"); },
                  [](EventsGame& g) { Watch(g, "notEnoughCashGetCashButton"); }, {"S_NEC_Shelf_RVSeen"}},
        EventCase{"OrderShortfall", [](EventsGame& g) { ShortOfCashFor(g, "order"); },
                  [](EventsGame& g) { Watch(g, "notEnoughCashGetCashButton"); },
                  {"MP_NEC_ItemsSelected_RVSeem"}},
        EventCase{"ShopTopBar",
                  [](EventsGame& g) {
                      g.PlayingAt(2);
                      TapPastAnAd(g, "storeButton");
                  },
                  [](EventsGame& g) { Watch(g, "shopTopBarGetCashButton"); }, {"S_TopBar_RVSeen"}},
        EventCase{"ClosedBeforeItsReward", [](EventsGame& g) { ShortOfCashFor(g, "cart"); },
                  [](EventsGame& g) { Watch(g, "notEnoughCashGetCashButton", 0.5f); }, {}},
        EventCase{"UnrewardedTopBarVideoIsReportedWithTheNext",
                  [](EventsGame& g) {
                      g.PlayingAt(2);
                      TapPastAnAd(g, "storeButton");
                      Watch(g, "shopTopBarGetCashButton", 0.5f);
                      g.Cash(10);
                      g.Tap("cartCards[0]", 0.1f);
                      g.Tap("cartGetButton");
                  },
                  [](EventsGame& g) {
                      // None is loaded after an unrewarded one: the loading panel waits for it.
                      Watch(g, "notEnoughCashGetCashButton", kLoadingPanelWait + kPastTheReward);
                  },
                  {"S_NEC_Cart_RVSeen", "S_TopBar_RVSeen"}}),
    CaseNameOf);

}  // namespace
}  // namespace sup::test
