// The shop: its button on the HUD, the carts and shelves tabs with a card per cart type and per
// shelf (icon, name, price, stock or level mark, selection and cover), the buy buttons and the
// back button; and the unlock-shelf panel's picture of each level's shelf and its button.

#include <cstddef>
#include <string>

#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UiElements.h"
#include "scenes/boot/SceneDefaults.h"
#include "scenes/screens/GameplayUiParts.h"
#include "scenes/screens/UiKit.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;
using ShopPanel = UIManager::ShopPanel;

constexpr Color kCardFace{0.2f, 0.27f, 0.38f, 1};
// Dark but not opaque, so the card's picture and text still show faintly through it.
constexpr Color kCover{0.02f, 0.03f, 0.06f, 0.78f};
constexpr Color kTabIdle{0.16f, 0.22f, 0.32f, 1};
constexpr Color kSoft{0.8f, 0.85f, 0.92f, 1};

// Narrow enough that the larger cards of wide phones (the layout's 1.25) still fit the row.
constexpr Vec2 kCartCardSize{260, 520};
// The starting gap only: the row's layout group is handed to storeLayoutGroups, and with the width
// expansion on, the cards can stand further apart than this.
constexpr float kCartCardGap = 36;
constexpr Vec2 kShelfCardSize{220, 300};
constexpr float kShelfCardGap = 18;
// Seven cards fit the 1700 wide grid: 7 * 220 + 6 * 18 + 2 * 20 = 1688. An eighth would need 1926.
// Two rows take 2 * 300 + 18 + 40 = 658 of its 660 height, so a change to the card size, the gap
// or the margin has to be checked against both sums.
constexpr int kShelvesPerRow = 7;
constexpr int kShelfGridMargin = 20;
// Where a shelf card shows its price, and once bought its mark, under the name.
constexpr float kShelfPriceY = -108;
// The height of the price's own box. Centred on y -108 the mark spans -136 to -80, clear of the
// name above it, whose box ends at -68.
constexpr float kShelfMarkHeight = 56;

// A Button shown as a card; its children are drawn over it and pass their touches to it.
GameObject& CardButton(World& world, std::string name, GameObject& parent, Vec2 position,
                       Vec2 size) {
    GameObject& card = Place(world, std::move(name), parent, kCentre, position, size);
    Paint(card, kCardFace, 28);
    card.AddComponent<Button>();
    return card;
}

// Positions count from the parent's centre with y upwards, so a negative y lies in the lower half
// of the card. The label is returned so that the caller can make it bold or keep it in its record.
Text& Caption(World& world, std::string name, GameObject& parent, Vec2 position, Vec2 size,
              std::string words, float fontSize, Color color = Color::White()) {
    Text& label = Label(world, std::move(name), parent, kCentre, position, size, std::move(words),
                        fontSize);
    label.color = color;
    return label;
}

// A picture that lets touches through to the card under it.
Image& Picture(World& world, std::string name, GameObject& parent, Vec2 position, Vec2 size,
               std::string sprite) {
    GameObject& element = Place(world, std::move(name), parent, kCentre, position, size);
    Image& picture = Paint(element, Color::White(), 0);
    picture.sprite = std::move(sprite);
    // Fits the sprite inside the box without stretching it, so sprites of other proportions can
    // share one box size.
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    return picture;
}

// The text is the inline coin tag and the number, so a price of 250 gives "<sprite=0> 250".
// Callers keep the bare number in their record as well, which saves reading it back out of this
// text.
Text& Price(World& world, std::string name, GameObject& card, Vec2 position, Vec2 size,
            int price, float fontSize) {
    Text& label = Caption(world, std::move(name), card, position, size,
                          "<sprite=0> " + std::to_string(price), fontSize, kAccent);
    label.bold = true;
    return label;
}

// A green tick in the card's corner.
GameObject& SelectionMarker(World& world, std::string name, GameObject& card, Vec2 cardSize) {
    // The marker has to stay a direct child of the card: BuildShelvesPanel and the tutorial's
    // ParentOf both reach a shelf's card as the parent of this marker. The offset keeps it 6 units
    // inside the corner: on a 260 wide card its centre is at 96, and half of its 56 reaches 124 of
    // 130.
    GameObject& marker = Place(world, std::move(name), card, kCentre,
                               {cardSize.x / 2 - 34, cardSize.y / 2 - 34}, {56, 56});
    Paint(marker, kGreen, 28).raycastTarget = false;
    Write(Stretch(world, marker.name() + "Tick", marker), "\xE2\x9C\x93", 40,
          TextAnchor::MiddleCenter, kInk)
        .bold = true;
    marker.SetActive(false);
    return marker;
}

// The dark cover over a card; its touches still reach the card.
GameObject& Cover(World& world, std::string name, GameObject& card) {
    // Drawn over the parts the card was given before it, while parts added afterwards stay above
    // it. The order of calls in the card builders therefore decides what is darkened.
    GameObject& cover = Stretch(world, std::move(name), card);
    Paint(cover, kCover, 28);
    return cover;
}

GameObject& Mark(World& world, std::string name, GameObject& cover, float y, float width,
                 std::string words, Color color, float height = 70) {
    // A child of the cover, not of the card, so it shows only while the cover does. Its own active
    // flag then chooses between marks on the same cover.
    GameObject& mark = Place(world, std::move(name), cover, kCentre, {0, y}, {width, height});
    Paint(mark, color, 35).raycastTarget = false;
    Write(Stretch(world, mark.name() + "Label", mark), std::move(words), 34,
          TextAnchor::MiddleCenter, kInk)
        .bold = true;
    return mark;
}

// A card in the cart row, which places it.
CartUIInShop BuildCartCard(World& world, GameObject& row, const CartType& type, int index,
                           int unlockLevel) {
    GameObject& card =
        CardButton(world, IndexedName("cartCards", index), row, {0, 0}, kCartCardSize);
    CartUIInShop ui;
    ui.cartHolder = card;
    Picture(world, IndexedName("cartIcon", index), card, {0, 130}, {200, 200}, "loadingIcon");
    Text& name = Caption(world, IndexedName("cartName", index), card, {0, 0}, {250, 60},
                         type.cartName, 34);
    name.bold = true;
    ui.cartName = name;
    // Kept as a Text with the wording already in it, so code that changes the capacity has to
    // write the whole phrase, not just the number.
    ui.cartItemsCapacity = Caption(world, IndexedName("cartItemsCapacity", index), card, {0, -55},
                                   {250, 50},
                                   "Holds " + std::to_string(type.cartItemsCapacity) + " items",
                                   30, kSoft);
    Caption(world, IndexedName("cartOwnedCaption", index), card, {-40, -115}, {160, 50}, "Owned",
            30, kSoft);
    // Starts at "0" whatever the player owns: no saved count is read here, so the real one has to
    // be written through ui.cartQuantity.
    Text& owned = Caption(world, IndexedName("cartQuantity", index), card, {70, -115}, {80, 50},
                          "0", 36);
    owned.bold = true;
    ui.cartQuantity = owned;
    ui.cartPrice = Price(world, IndexedName("cartPrice", index), card, {0, -190}, {250, 70},
                         type.cartPriceValue, 44);
    ui.cartPriceValue = type.cartPriceValue;
    ui.selectedCard = SelectionMarker(world, IndexedName("cartSelected", index), card, kCartCardSize);
    // Added last so that it darkens the whole card. It is left active, so a cart card starts out
    // covered with its level showing, whereas a shelf card starts uncovered.
    GameObject& cover = Cover(world, IndexedName("cartCover", index), card);
    // Despite the name this is the cover for both cases, locked and sold out: hiding it hides both
    // marks.
    ui.purchasedCard = cover;
    // The marks leave the name and what the cart holds in view: "SOLD OUT" takes the place of
    // the price it hides, the level the place of the owned count, none being owned yet.
    GameObject& soldOut =
        Mark(world, IndexedName("cartSoldOut", index), cover, -190, 240, "SOLD OUT", kGreen);
    soldOut.SetActive(false);
    ui.purchasedText = soldOut;
    // Centred on -118 and 60 high, it spans -148 to -88 and so hides the owned line, which spans
    // -140 to -90. What the cart holds ends at -80 and stays readable.
    ui.RequiredLevelText = Mark(world, IndexedName("cartRequiredLevel", index), cover, -118, 240,
                                "LEVEL " + std::to_string(unlockLevel), kAccent, 60);
    return ui;
}

// A card in the shelf grid, which places it. The bought mark takes the price's place (the price
// goes once the shelf is bought), and the name is drawn over the cover, so the card still says
// which shelf it is.
ShelfUIInShop BuildShelfCard(World& world, GameObject& grid, const Shelf& shelf, int index) {
    // The index does more than name the objects: it also picks the icon and the level below, so
    // the order of the catalogue's shelves carries meaning.
    GameObject& card =
        CardButton(world, IndexedName("shelfCards", index), grid, {0, 0}, kShelfCardSize);
    ShelfUIInShop ui;
    ui.shelfIcon = Picture(world, IndexedName("shelfIcon", index), card, {0, 42}, {100, 100},
                           ProductIconSprite(index, 0));
    ui.shelfPrice = Price(world, IndexedName("shelfPrice", index), card, {0, kShelfPriceY},
                          {210, 56}, shelf.shelfPrice, 34);
    ui.shelfPriceValue = shelf.shelfPrice;
    // Sits on the card rather than on the cover, so it shows while the cover is hidden. It spans y
    // 94 to 138, just above the icon, whose box ends at 92.
    GameObject& level = Place(world, IndexedName("shelfRequiredLevel", index), card, kCentre,
                              {0, 116}, {150, 44});
    Paint(level, kAccent, 22).raycastTarget = false;
    // The level is worked out from the place in the catalogue, shelf 0 giving "LEVEL 1" and shelf
    // 6 "LEVEL 7". Cart cards differ: theirs comes from the content's cartUnlockLevels.
    Write(Stretch(world, level.name() + "Label", level), "LEVEL " + std::to_string(index + 1), 26,
          TextAnchor::MiddleCenter, kInk)
        .bold = true;
    ui.requiredLevelText = level;
    ui.selectedShelfCard =
        SelectionMarker(world, IndexedName("shelfSelected", index), card, kShelfCardSize);
    GameObject& cover = Cover(world, IndexedName("shelfCover", index), card);
    cover.SetActive(false);
    ui.purchasedCard = cover;
    // Left active under the hidden cover, so switching the cover on brings the mark with it.
    ui.purchasedText = Mark(world, IndexedName("shelfPurchased", index), cover, kShelfPriceY,
                           kShelfCardSize.x - 40, "BOUGHT", kGreen, kShelfMarkHeight);
    Text& name = Caption(world, IndexedName("shelfName", index), card, {0, -40}, {210, 56},
                         shelf.shelfName, 28);
    name.bold = true;
    ui.shelfName = name;
    return ui;
}

// A buy button over a strip along the bottom of the shop card; both hidden until a choice.
void BuyBar(World& world, GameObject& card, std::string name, std::string caption,
            Ref<GameObject>& button, Ref<GameObject>& backdrop) {
    // Made before the button so that the button is drawn over it. The name is read here and moved
    // away in the call below, so these steps can't be swapped.
    GameObject& strip = Place(world, name + "BottomBg", card, kBottom, {0, 70}, {1700, 120});
    Paint(strip, kBackdrop, 30).raycastTarget = false;
    strip.SetActive(false);
    backdrop = strip;
    Button& buy = RoundButton(world, std::move(name), card, kBottom, {0, 70}, {460, 100}, kGreen,
                              std::move(caption), 44);
    // The button and the strip are siblings, so showing one does not show the other; both
    // references go back to the caller for that reason.
    buy.gameObject().SetActive(false);
    button = buy.gameObject();
}

void BuildTabs(World& world, GameObject& card, UIManager& ui) {
    // The builders append, so the lists are emptied first, or building again would leave the old
    // markers at the front and shift the indices.
    ui.selectedCardsOfShopPanels.clear();
    const char* names[] = {"cartsTab", "shelvesTab"};
    const char* captions[] = {"CARTS", "SHELVES"};
    for (int i = 0; i < 2; ++i) {
        // Tab 0 is centred at -170 and tab 1 at 170; at 320 wide each, that leaves a gap of 20
        // between them.
        GameObject& tab = Place(world, names[i], card, kTop, {-170.0f + 340.0f * i, -80}, {320, 90});
        Paint(tab, kTabIdle, 45);
        Button& button = tab.AddComponent<Button>();
        // Fills the tab and is made before the label, so the label stays readable on the accent
        // colour.
        GameObject& marker = Stretch(world, IndexedName("selectedCardsOfShopPanels", i), tab);
        Paint(marker, kAccent, 45).raycastTarget = false;
        // Carts come first, to agree with the panels: the carts panel is built active and the
        // shelves panel hidden.
        marker.SetActive(i == 0);
        ui.selectedCardsOfShopPanels.emplace_back(marker);
        Write(Stretch(world, std::string(names[i]) + "Label", tab), captions[i], 40,
              TextAnchor::MiddleCenter, Color::White())
            .bold = true;
        // The listener holds a Ref and tests it at each press, so a press does nothing once the
        // Ref is empty. The index is captured by value because i is gone when the press comes. The
        // other listeners here follow the same pattern.
        const Ref<UIManager> self(ui);
        button.onClick.AddListener([self, i] {
            if (self) self->SelectPanelAtShop(i);
        });
    }
}

void BuildCartsPanel(World& world, GameObject& card, const GameContent& content, UIManager& ui) {
    GameObject& panel = Place(world, "cartsShopPanel", card, kCentre, {0, 0}, {1700, 560});
    // Appended without clearing, since BuildShop empties shopPanels once for both panels. This has
    // to be the first entry, because tab 0 stands for the carts.
    ui.shopPanels.emplace_back(panel);
    // The row the device layout pads and spaces; its slots widen to make room for larger cards.
    GameObject& row = Stretch(world, "cartsRow", panel);
    HorizontalLayoutGroup& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kCartCardGap;
    layout.childForceExpandWidth = true;
    layout.childForceExpandHeight = false;
    layout.childAlignment = TextAnchor::MiddleCenter;
    ui.storeLayoutGroups.cartsLayoutGroup = layout;
    ui.layoutTargets.cartHolders.clear();
    ui.cartUIReferences.clear();
    const auto& types = content.carts.cartTypes;
    for (std::size_t t = 0; t < types.size(); ++t) {
        const int index = static_cast<int>(t);
        // A cart type past the end of the unlock list counts as unlocked from level 1: with three
        // levels listed, the type at index 3 gets "LEVEL 1".
        const int unlock = t < content.levels.cartUnlockLevels.size()
                               ? content.levels.cartUnlockLevels[t]
                               : 1;
        ui.cartUIReferences.push_back(BuildCartCard(world, row, types[t], index, unlock));
        // Filled in step with cartUIReferences, so one index means the same cart in both lists.
        ui.layoutTargets.cartHolders.emplace_back(RectOf(*ui.cartUIReferences.back().cartHolder));
        const Ref<UIManager> self(ui);
        ui.cartUIReferences.back().cartHolder->GetComponent<Button>()->onClick.AddListener(
            [self, index] {
                if (self) self->CartClickedAtShop(index);
            });
    }
    // Fills ui.cartGetButton, which the listener below dereferences, so it has to run first. The
    // bar hangs on the shop card and not on this panel, so hiding the panel leaves it as it was.
    BuyBar(world, card, "cartGetButton", "BUY CARTS", ui.cartGetButton, ui.cartScreenBottomBg);
    const Ref<UIManager> self(ui);
    ui.cartGetButton->GetComponent<Button>()->onClick.AddListener([self] {
        if (self) self->BuyCarts();
    });
}

void BuildShelvesPanel(World& world, GameObject& card, const GameContent& content,
                       UIManager& ui) {
    GameObject& panel = Place(world, "shelvesShopPanel", card, kCentre, {0, 0}, {1700, 660});
    // Starts hidden because the carts tab is the one marked at the start.
    panel.SetActive(false);
    ui.shopPanels.emplace_back(panel);
    // The grid the device layout pads, spaces and sizes; rows of seven, centred.
    GameObject& grid = CellList(world, "shelvesGrid", panel, {0, 0}, {1700, 660}, kShelfCardSize,
                                {kShelfCardGap, kShelfCardGap}, kShelvesPerRow);
    // Dereferenced without a test, so this relies on CellList having put a GridLayoutGroup on the
    // object it returns.
    GridLayoutGroup& layout = *grid.GetComponent<GridLayoutGroup>();
    layout.padding = {kShelfGridMargin, kShelfGridMargin, kShelfGridMargin, kShelfGridMargin};
    layout.childAlignment = TextAnchor::MiddleCenter;
    ui.storeLayoutGroups.shelvesLayoutGroup = layout;
    ui.shelfUIReferences.clear();
    const auto& shelves = content.catalogue.shelves;
    for (std::size_t s = 0; s < shelves.size(); ++s) {
        const int index = static_cast<int>(s);
        ShelfUIInShop shelf = BuildShelfCard(world, grid, shelves[s], index);
        // The record holds no reference to the card itself, so the card is found as the parent of
        // its selection marker.
        GameObject& holder = *shelf.selectedShelfCard->parent();
        const Ref<UIManager> self(ui);
        holder.GetComponent<Button>()->onClick.AddListener([self, index] {
            if (self) self->ShelfClickedAtShop(index);
        });
        // Moved in once the listener is set, as shelf must not be read after this.
        ui.shelfUIReferences.push_back(std::move(shelf));
    }
    BuyBar(world, card, "shelfGetButton", "BUY SHELF", ui.shelfGetButton, ui.shelfScreenBottomBg);
    const Ref<UIManager> self(ui);
    ui.shelfGetButton->GetComponent<Button>()->onClick.AddListener([self] {
        if (self) self->GetShelf();
    });
}

void BuildShopButton(World& world, UIManager& ui) {
    // Keeps a second build from adding another shop button.
    if (ui.tutorial.storeButton) return;
    GameObject* hud = FindElement(world, "HUD");
    if (!hud) return;
    Button& button = RoundButton(world, "storeButton", *hud, {1, 0.5f}, {-130, -60}, {200, 200},
                                 kAccent, "SHOP", 46);
    // A canvas of its own lets the button be sorted apart from the rest of the HUD, which the
    // tutorial needs to lift it over its dimming overlay.
    button.gameObject().AddComponent<Canvas>();
    ui.tutorial.storeButton = button;
    ui.tutorial.storeButtonCanvas = button.gameObject().GetComponent<Canvas>();
    const Ref<UIManager> self(ui);
    button.onClick.AddListener([self] {
        if (self) self->OpenStore(true);
    });
}

// One picture per level index of the shelf that level unlocks, and the button into the shop.
void BuildUnlockShelfPanelParts(World& world, UIManager& ui) {
    GameObject* card = FindElement(world, "unlockShelfCard");
    if (!card) return;
    ui.shelfRendersOfUnlockShelfPanel.clear();
    for (int level = 0; level < GameContent::kLevelCount; ++level) {
        // The pictures all share one spot and start hidden, so only the one for the level reached
        // should be switched on. Shelf and level use the same index here, as on the shelf cards.
        GameObject& picture = Picture(world, IndexedName("shelfRendersOfUnlockShelfPanel", level),
                                      *card, {0, 110}, {170, 170}, ProductIconSprite(level, 0))
                                  .gameObject();
        picture.SetActive(false);
        ui.shelfRendersOfUnlockShelfPanel.emplace_back(picture);
    }
    Button& open = RoundButton(world, "openShelfScreenButton", *card, kBottom, {0, 70}, {420, 100},
                               kGreen, "GO TO SHOP", 42);
    const Ref<UIManager> self(ui);
    open.onClick.AddListener([self] {
        if (self) self->OpenShelfScreen();
    });
}
}  // namespace

void BuildShop(World& world, GameObject& /*canvas*/, const GameContent& content, UIManager& ui) {
    ui.purchaseableCartIds = content.levels.PurchaseableCartIds();
    const Ref<UIManager> self(ui);
    if (ui.alertGetButton)
        if (Button* get = ui.alertGetButton->GetComponent<Button>())
            get->onClick.AddListener([self] {
                if (self) self->OpenShelvesScreen();
            });
    ui.cartUnlockLevels = content.levels.cartUnlockLevels;
    BuildShopButton(world, ui);
    BuildUnlockShelfPanelParts(world, ui);
    GameObject* store = ui.Panel(UIManager::Panels::StorePanel);
    // Without a store panel the carts' data, the HUD button and the unlock panel's parts are
    // already in place; only the shop's own contents are left out.
    if (!store) return;
    GameObject& frame = Frame(world, "shopFrame", *store, ui.layoutTargets);
    GameObject& card = Place(world, "shopCard", frame, kCentre, {0, -40}, {1800, 960});
    Paint(card, kCard, 40);
    Text& title = Label(world, "shopTitle", card, kTopLeft, {200, -80}, {300, 90}, "SHOP", 64);
    title.bold = true;
    title.color = kAccent;
    Button& back = RoundButton(world, "shopBackButton", *store, kTopLeft, {130, -70}, {200, 90},
                               kSoft, "BACK", 40);
    back.onClick.AddListener([self] {
        if (self) self->CloseShop();
    });
    // Emptied here because both panel builders append to it. The carts must then be built before
    // the shelves, so that each panel's index matches the tab that passes it to SelectPanelAtShop.
    ui.shopPanels.clear();
    BuildTabs(world, card, ui);
    BuildCartsPanel(world, card, content, ui);
    BuildShelvesPanel(world, card, content, ui);
}

}  // namespace sup
