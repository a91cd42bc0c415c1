/*
 * Builds the house ad of the more-games panel and wires it to the components that run it.
 * BuildHouseAd finds the panel through the controller, so the panel must already be in its slot.
 * It then adds the card with the status line, lays the ad panel with its picture after it, and
 * creates a separate object that receives the picture, the panel and the catalogue addresses.
 * Clicks reach the controller and the components through captured Refs, tested before use.
 */
#include "scenes/screens/HouseAdBuilder.h"

#include "content/GameContent.h"
#include "platform/anim/PanelAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "scenes/screens/UiKit.h"
#include "screens/UIManager.h"
#include "services/HouseAdServerData.h"
#include "services/MoreGamesHouseAd.h"
#include "services/ShowHouseAdAnimation.h"
#include "services/WebRequests.h"

namespace sup {

namespace {
using namespace uikit;
using Panels = UIManager::Panels;

// How often each promoted app is shown before the rotation passes it by.
constexpr int kMaxAdCounter = 3;
constexpr Vec2 kAdCardSize{1400, 820};
// With the picture centred 40 units low, the card keeps 40 units free at the sides and bottom and
// 120 at the top, where the tag and the close button sit.
constexpr Vec2 kPictureSize{1320, 660};

void Hide(UIManager& ui, Panels panel) {
    if (GameObject* object = ui.Panel(panel)) object->SetActive(false);
}

void BuildMoreGamesCard(World& world, GameObject& panel, UIManager& ui, MoreGamesHouseAd& link) {
    GameObject& card = Place(world, "moreGamesCard", panel, kCentre, {0, 0}, {1000, 520});
    // The colour of kCard with its alpha forced to 1, so nothing behind the card shows through.
    Paint(card, {kCard.r, kCard.g, kCard.b, 1}, 40);
    Text& title = Label(world, "moreGamesTitle", card, kTop, {0, -80}, {800, 100}, "MORE GAMES", 64);
    title.bold = true;
    title.color = kAccent;
    link.statusText = Label(world, "moreGamesStatusText", card, kCentre, {0, 10}, {900, 90},
                            MoreGamesHouseAd::kNoGames, 46);
    Button& close = RoundButton(world, "moreGamesCloseButton", card, kBottom, {0, 90}, {360, 100},
                                kGreen, "CLOSE", 46);
    // The click comes long after this function has returned, so the listener holds its own Ref.
    const Ref<UIManager> self(ui);
    close.onClick.AddListener([self] {
        if (!self) return;
        Hide(*self, Panels::MoreGamesPanel);
        Hide(*self, Panels::MoreGamesCanvas);
    });
}
}  // namespace

void BuildHouseAd(World& world, const GameContent& content, UIManager& ui) {
    // Without the panel nothing is built, the server object included.
    GameObject* moreGames = ui.Panel(Panels::MoreGamesPanel);
    if (!moreGames) return;
    MoreGamesHouseAd& link = moreGames->AddComponent<MoreGamesHouseAd>();
    BuildMoreGamesCard(world, *moreGames, ui, link);

    GameObject& panel = Screen(world, "houseAdPanel", *moreGames);
    GameObject& card = Place(world, "houseAdCard", panel, kCentre, {0, 0}, kAdCardSize);
    Paint(card, {kCard.r, kCard.g, kCard.b, 1}, 40);
    card.AddComponent<PanelAnimator>();
    GameObject& picture = Place(world, "houseAdImage", card, kCentre, {0, -40}, kPictureSize);
    Image& image = Paint(picture, Color::White(), 24);
    // A square picture is drawn 660 by 660 in the 1320 by 660 box instead of being stretched.
    image.preserveAspect = true;
    Button& open = picture.AddComponent<Button>();
    Text& tag = Label(world, "houseAdTag", card, kTopLeft, {90, -45}, {120, 60}, "AD", 40);
    tag.bold = true;
    tag.color = kAccent;
    Button& close = RoundButton(world, "houseAdCloseButton", card, kTopRight, {-60, -60}, {90, 90},
                                kCard, "X", 44);
    if (Text* cross = close.gameObject().GetComponentInChildren<Text>(true)) cross->color = Color::White();

    // Created apart from the panel, so hiding the panel does not switch these components off.
    GameObject& owner = world.CreateObject("HouseAdServerData");
    owner.AddComponent<WebRequests>();
    HouseAdServerData& server = owner.AddComponent<HouseAdServerData>();
    server.URL_Android = content.web.URL_Android;
    server.URL_IOS = content.web.URL_IOS;
    server.AdImage = image;
    server.panel = panel;
    server.maxAdCounter = kMaxAdCounter;
    ShowHouseAdAnimation& animation = owner.AddComponent<ShowHouseAdAnimation>();
    animation.adPanel = card;

    const Ref<HouseAdServerData> houseAd(server);
    open.onClick.AddListener([houseAd] {
        if (houseAd) houseAd->ClickADBtn();
    });
    const Ref<ShowHouseAdAnimation> motion(animation);
    // Closing goes through the animation, which holds the card, instead of hiding the panel here.
    close.onClick.AddListener([motion] {
        if (motion) motion->OnCloseBtnClick();
    });
}

}  // namespace sup
