// The marketplace screens of the gameplay canvas: the laptop's marketplace (shelf tabs, a grid of
// product cards per shelf, the Next button), the order cart with its line template, the
// not-enough-cash panel, the stocking progress bar, the selling-price screen with its row
// template, and the HUD's marketplace button.

#include <cstddef>
#include <string>
#include <utility>

#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiElements.h"
#include "scenes/boot/SceneDefaults.h"
#include "scenes/screens/GameplayUiParts.h"
#include "scenes/screens/UiKit.h"
#include "scenes/screens/UiSlots.h"
#include "screens/Cart.h"
#include "screens/SellingPrice.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
using namespace uikit;
using Panels = UIManager::Panels;
using TextEnum = UIManager::TextEnum;
using RichTextSlot = UIManager::RichTextSlot;


constexpr Color kRed{0.9f, 0.3f, 0.28f, 1};
constexpr Color kSelected{0.27f, 0.68f, 0.4f, 1};
constexpr Color kLaptopScreen{0.08f, 0.11f, 0.18f, 1};  // the marketplace is the laptop's screen
constexpr Color kCardFace{0.96f, 0.95f, 0.92f, 1};      // names and prices in itemNameColor
constexpr Color kTab{0.17f, 0.24f, 0.36f, 0.96f};

constexpr Vec2 kTabSize{240, 84};
constexpr float kTabSpacing = 14;
// Six columns take 6 * 268 + 5 * 22 = 1718 units, which fits the 1740 of kContentSize. A wider
// card or gap needs fewer columns or a wider content area.
constexpr Vec2 kCardSize{268, 318};
constexpr Vec2 kCardSpacing{22, 22};
constexpr int kCardColumns = 6;
constexpr Vec2 kContentSize{1740, 680};
constexpr Vec2 kLineSize{860, 112};
constexpr Vec2 kRowSize{1200, 104};


Text& Heading(World& world, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
              std::string words) {
    Text& title = Label(world, std::move(name), parent, anchor, position, {900, 90},
                        std::move(words), 60);
    title.bold = true;
    title.color = kAccent;
    return title;
}

// ---------------------------------------------------------------- marketplace

// A tab per shelf: its name, the selected marker and the low-stock marker.
void BuildTabs(World& world, GameObject& market, const Catalogue& catalogue, UIManager& ui) {
    // The strip is the fixed window and the row inside it is what moves, sideways only.
    GameObject& strip = Place(world, "shelfTabs", market, kTop, {0, -200}, {1740, 100});
    ScrollView& scroll = strip.AddComponent<ScrollView>();
    scroll.vertical = false;
    // One spacing per tab plus one before the first. Eight shelves give 8 * 254 + 14 = 2046 units,
    // more than the strip's 1740, so the row scrolls; six give 1538 and fit.
    const float width =
        static_cast<float>(catalogue.shelves.size()) * (kTabSize.x + kTabSpacing) + kTabSpacing;
    // Anchored at the strip's left edge and shifted by half its width, so that its own left edge
    // starts there: a row of 2046 sits at x = 1023. The 8 extra units of height are the padding of
    // 4 above and below.
    GameObject& row = Place(world, "shelfTabsContent", strip, kLeft, {width / 2, 0},
                            {width, kTabSize.y + 8});
    HorizontalLayoutGroup& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kTabSpacing;
    // Without forced expansion the tabs keep their own size and line up from the left instead of
    // being spread over the row.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.padding = {static_cast<int>(kTabSpacing), 0, 4, 4};
    layout.childAlignment = TextAnchor::MiddleLeft;
    scroll.content = RectOf(row);

    // Emptied first, because both lists are indexed by shelf number. Each pass of the loop adds
    // exactly one entry to each, so entry s belongs to shelf s; leftovers from an earlier build
    // would shift them.
    ui.shelvesSelectedIcon.clear();
    ui.missingItem.lowStockIndication.clear();
    for (std::size_t s = 0; s < catalogue.shelves.size(); ++s) {
        const int shelf = static_cast<int>(s);
        GameObject& tab = Place(world, IndexedName("shelfTab", shelf), row, kLeft, {0, 0}, kTabSize);
        Paint(tab, kTab, 26);
        // The shelf number is captured by value, since the click comes after the loop variable is
        // gone.
        OnClick(tab.AddComponent<Button>(), ui, [shelf](UIManager& m) { m.ShelfClicked(shelf); });
        // Made before the name, so that the marker, which covers the whole tab, is drawn behind
        // the words.
        GameObject& marker = Stretch(world, IndexedName("shelvesSelectedIcon", shelf), tab);
        // Not a raycast target, so the marker leaves the pointer to the tab's button underneath.
        Paint(marker, kAccent, 26).raycastTarget = false;
        // Shelf 0 starts selected. BuildShelfContents shows the view of the same shelf at the
        // start, so the two conditions must change together.
        marker.SetActive(s == 0);
        ui.shelvesSelectedIcon.emplace_back(marker);
        Text& name = Write(Stretch(world, IndexedName("shelfTabName", shelf), tab),
                           catalogue.shelves[s].shelfName, 30);
        name.bold = true;
        GameObject& low =
            Place(world, IndexedName("lowStockIndication", shelf), tab, kTopRight, {-8, -8}, {34, 34});
        Paint(low, kRed, 17).raycastTarget = false;
        Write(Stretch(world, IndexedName("lowStockIndicationMark", shelf), low), "!", 28).bold = true;
        low.SetActive(false);
        ui.missingItem.lowStockIndication.emplace_back(low);
    }
}

// One product card: icon, name, buying price, stock, the selected and low-stock markers.
void BuildCard(World& world, GameObject& grid, int shelf, int item, const Product& product,
               ItemCard& card, UIManager& ui) {
    // Shelf and item numbers, both counted from zero: the sixth product of the third shelf is
    // "2_5". ItemClicked receives this id, and the cart lines put together the same form for their
    // plus and minus buttons, so a change of format has to be made in both places.
    const std::string id = std::to_string(shelf) + "_" + std::to_string(item);
    // The position is only a placeholder, as the grid layout gives the card its cell.
    GameObject& body = Place(world, "itemCard_" + id, grid, kTopLeft, {0, 0}, kCardSize);
    Paint(body, kCardFace, 30);
    OnClick(body.AddComponent<Button>(), ui, [id](UIManager& m) { m.ItemClicked(id); });

    // The selected marker fills the card and is made first, so the icon, name, price and stock are
    // drawn over it.
    GameObject& selected = Stretch(world, "itemSelectedCard_" + id, body);
    Paint(selected, kSelected, 30).raycastTarget = false;
    selected.SetActive(false);
    // The lists of ItemCard run in parallel: every card adds one entry to each list filled here,
    // in product order, so one item number finds all the widgets of a card.
    card.itemSelectedCard.emplace_back(selected);

    GameObject& icon = Place(world, "itemIcon_" + id, body, kTop, {0, -92}, {136, 136});
    Image& picture = Paint(icon, Color::White(), 0);
    // The picture is chosen by the product's place in the catalogue, not by its name, so
    // reordering shelves or products also changes which icon they get.
    picture.sprite = ProductIconSprite(shelf, item);
    picture.preserveAspect = true;
    picture.raycastTarget = false;

    Text& name = Label(world, "itemNameText_" + id, body, kCentre, {0, -38}, {250, 64},
                       product.itemName, 28);
    name.bold = true;
    name.color = ui.itemNameColor;
    card.itemNameText.emplace_back(name);
    // Rich text in which the sprite tag draws the cash icon in front of the number; a buying price
    // of 40 is written as "<sprite=0> 40".
    Text& price = Label(world, "itemPriceRichText_" + id, body, kBottom, {-56, 44}, {140, 56},
                        "<sprite=0> " + std::to_string(product.buyingPrice), 34);
    price.color = ui.itemNameColor;
    price.alignment = TextAnchor::MiddleLeft;
    card.itemPriceRichText.emplace_back(price);
    // The price is shown by the rich text label alone. The empty entry keeps this list as long as
    // the others, so item numbers still match, and a reader has to expect an empty Ref here.
    card.itemPriceText.emplace_back(nullptr);

    GameObject& stockBox = Place(world, "stockBox_" + id, body, kBottom, {72, 44}, {108, 50});
    Paint(stockBox, kTrack, 25).raycastTarget = false;
    // The stock at build time; the label is kept so that the number can be rewritten later.
    Text& stock = Write(Stretch(world, "itemsQuantityText_" + id, stockBox),
                        std::to_string(product.availableQuantity), 30);
    stock.bold = true;
    card.itemsQuantityText.emplace_back(stock);
    Label(world, "stockCaption_" + id, body, kBottom, {72, 86}, {108, 30}, "STOCK", 20).color =
        ui.itemNameColor;

    GameObject& low = Place(world, "lowStockArrowIndicator_" + id, body, kTopLeft, {36, -36}, {48, 48});
    Paint(low, kRed, 24).raycastTarget = false;
    Write(Stretch(world, "lowStockArrowMark_" + id, low), "!", 36).bold = true;
    low.SetActive(false);
    card.lowStockArrowIndicator.emplace_back(low);
    // Again an empty entry that only keeps the numbering in step with the other lists.
    card.lowStockArrow.emplace_back(nullptr);
}

// Builds one scrolling grid of cards per shelf, all at the same spot, so only one of them should
// be active at a time. It also sizes the controller's lists that are indexed by shelf.
void BuildShelfContents(World& world, GameObject& market, const Catalogue& catalogue,
                        UIManager& ui) {
    // Sized before the loop, because BuildCard is handed a reference to ui.itemCard[s]. The list
    // does not grow while the cards are built, so that reference stays valid.
    ui.itemCard.assign(catalogue.shelves.size(), ItemCard{});
    ui.shelfContentScrollView.clear();
    for (std::size_t s = 0; s < catalogue.shelves.size(); ++s) {
        const int shelf = static_cast<int>(s);
        const auto& products = catalogue.shelves[s].products;
        GameObject& view = Place(world, IndexedName("shelfContentScrollView", shelf), market,
                                 kCentre, {0, -40}, kContentSize);
        ScrollView& scroll = view.AddComponent<ScrollView>();
        scroll.horizontal = false;
        // Division rounded up, so a part-filled last row counts: 13 products give (13 + 5) / 6 = 3
        // rows, 12 give 2, and an empty shelf gives 0.
        const int rows = (static_cast<int>(products.size()) + kCardColumns - 1) / kCardColumns;
        // Each row counts with one gap, and the 20 covers the padding of 10 at top and bottom set
        // below. Three rows make 3 * 340 + 20 = 1040 units, which scroll in a view of 680; one row
        // makes 360 and fits.
        const float height = static_cast<float>(rows) * (kCardSize.y + kCardSpacing.y) + 20;
        GameObject& grid = CellList(world, IndexedName("shelfContent", shelf), view, {0, 0},
                                    {kContentSize.x, height}, kCardSize, kCardSpacing, kCardColumns);
        // Relies on CellList having put a GridLayoutGroup on the grid; the pointer is used without
        // a test.
        grid.GetComponent<GridLayoutGroup>()->padding = {0, 0, 10, 10};
        RectOf(grid).SetAnchors(kTop, kTop);  // scrolled from its top
        // Half the height below the top anchor brings the grid's upper edge level with the view's:
        // a grid of 1040 sits at -520. It follows SetAnchors because the position is measured from
        // the anchors.
        RectOf(grid).SetAnchoredPosition({0, -height / 2});
        scroll.content = RectOf(grid);
        for (std::size_t i = 0; i < products.size(); ++i)
            BuildCard(world, grid, shelf, static_cast<int>(i), products[i], ui.itemCard[s], ui);
        view.SetActive(s == 0);
        ui.shelfContentScrollView.emplace_back(view);
    }
    // One entry per shelf from the start, so a shelf number is a valid index before anything has
    // been chosen or counted.
    ui.selectedCartItems.assign(catalogue.shelves.size(), CartItems{});
    ui.missingItem.lowStockCountOfEachShelf.assign(catalogue.shelves.size(), LowStockCount{});
}

// Builds the laptop's marketplace and fills the controller's slots for it. Most of its widgets
// hang in the frame, while the back button is anchored to the screen itself and so keeps to the
// screen's own corner.
void BuildMarketPlacePanel(World& world, GameObject& canvas, const Catalogue& catalogue,
                           UIManager& ui) {
    GameObject& market = Screen(world, "MarketPlace", canvas);
    // Recolours the Image that Screen has put on the object; without that Image the pointer would
    // be null.
    market.GetComponent<Image>()->color = kLaptopScreen;
    Keep(ui, Panels::MarketPlace, market);
    GameObject& frame = Frame(world, "marketPlaceFrame", market, ui.layoutTargets);
    Heading(world, "marketPlaceTitle", frame, kTop, {0, -70}, "MARKET PLACE");
    Keep(ui, TextEnum::TotalEarnedCashAtMarketPlace,
         CashBox(world, market, "TotalEarnedCashAtMarketPlace"));
    OnClick(RoundButton(world, "marketPlaceBackButton", market, kTopLeft, {130, -70}, {200, 96},
                        kRed, "BACK", 44),
            ui, [](UIManager& m) { m.BackButtonOfMarketPalce(); });
    Keep(ui, TextEnum::CustomerName,
         Label(world, "CustomerName", frame, kTop, {0, -130}, {800, 50}, "", 36));
    BuildTabs(world, frame, catalogue, ui);
    BuildShelfContents(world, frame, catalogue, ui);

    // An object without picture or text, hidden from the start. It is there so that the OutOfStock
    // slot of the panels holds something.
    GameObject& outOfStock = Place(world, "OutOfStock", frame, kCentre, {0, 0}, {400, 120});
    outOfStock.SetActive(false);
    Keep(ui, Panels::OutOfStock, outOfStock);

    // Made before the Next button, so the band is drawn under it. The hint is its child and is
    // hidden and shown together with it.
    GameObject& bottom = Place(world, "bottomBgOfMakretPlace", frame, kBottom, {0, 60}, {1920, 120});
    Paint(bottom, kTrack, 0).raycastTarget = false;
    bottom.SetActive(false);
    ui.tutorial.bottomBgOfMakretPlace = bottom;
    Label(world, "bottomHint", bottom, kLeft, {420, 0}, {760, 80},
          "Tap products to choose them, then Next.", 36);
    Button& next = RoundButton(world, "NextButton", frame, kBottomRight, {-200, 60}, {300, 100},
                               kGreen, "NEXT", 50);
    // A canvas of its own lets the button be sorted apart from the rest of the panel. Sorting is
    // not overridden here, so for now it draws in its usual place.
    ui.nextButtonCanvas = next.gameObject().AddComponent<Canvas>();
    OnClick(next, ui, [](UIManager& m) { m.MoveToCart(0); });
    // Starts hidden; the controller keeps the object so that it can switch it on.
    next.gameObject().SetActive(false);
    ui.NextButton = next.gameObject();
}

// ---------------------------------------------------------------- order cart

void RegisterCartLine(World& world) {
    // The builder is stored by the world and runs when a line is made, not now. It captures the
    // world by reference, which must therefore still exist at that time, and it fills the object
    // it is given, starting with the RectTransform.
    world.RegisterTemplate("CartItem", [&world](GameObject& root) {
        GameObject& line = root;
        RectTransform& rect = line.AddComponent<RectTransform>();
        rect.SetSizeDelta(kLineSize);
        Paint(line, kCard, 30);
        // The component is added early, and each widget is stored in it as it is made. Name and
        // icon start empty and are filled in for the product that the line stands for.
        Cart& cart = line.AddComponent<Cart>();
        cart.cartLineCanvas = line.AddComponent<Canvas>();
        GameObject& icon = Place(world, "oldItemIcon", line, kLeft, {66, 0}, {88, 88});
        Image& picture = Paint(icon, Color::White(), 0);
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        cart.oldItemIcon = picture;
        Text& name = Label(world, "itemNameText", line, kLeft, {262, 0}, {280, 80}, "", 30);
        name.bold = true;
        name.alignment = TextAnchor::MiddleLeft;
        cart.itemNameText = name;
        Button& minus = RoundButton(world, "minusButton", line, kCentre, {15, 0}, {84, 84}, kRed,
                                    "-", 56);
        // One Ref for both buttons, copied into each listener, so a click that comes after the
        // line is gone does nothing.
        const Ref<Cart> self(cart);
        minus.onClick.AddListener([self] {
            // The id is put together at the click and not when the line is built, because the item
            // is not yet set at that point. Shelf 2 and item 5 give "2_5", the same form as the
            // ids of the product cards.
            if (self) self->DecreaseItemQuantity(std::to_string(self->item.shelf_Id) + "_" +
                                                 std::to_string(self->item.item_Id));
        });
        cart.minusButton = minus;
        Text& quantity = Label(world, "itemQuantityText", line, kCentre, {100, 0}, {80, 80}, "1", 46);
        quantity.bold = true;
        cart.itemQuantityText = quantity;
        Button& plus = RoundButton(world, "plusButton", line, kCentre, {185, 0}, {84, 84}, kGreen,
                                   "+", 56);
        plus.onClick.AddListener([self] {
            if (self) self->IncreaseItemQuantity(std::to_string(self->item.shelf_Id) + "_" +
                                                 std::to_string(self->item.item_Id));
        });
        cart.plusButton = plus;
        // Lets the plus button be sorted on its own, separately from the canvas of the whole line.
        cart.plusButtonCanvas = plus.gameObject().AddComponent<Canvas>();
        // A child of the plus button, so it moves and is sorted together with it. It starts hidden
        // and does not catch the pointer.
        GameObject& hand = Place(world, "hand", plus.gameObject(), kBottom, {20, -30}, {60, 60});
        Paint(hand, Color::White(), 30).raycastTarget = false;
        hand.SetActive(false);
        cart.hand = hand;
        Text& total = Label(world, "itemPriceText", line, kRight, {-60, 0}, {100, 80}, "0", 40);
        total.bold = true;
        total.color = kAccent;
        total.alignment = TextAnchor::MiddleRight;
        cart.itemPriceText = total;
        Label(world, "itemPriceIcon", line, kRight, {-150, 0}, {56, 60}, "<sprite=0>", 40);
    });
}

// Builds the order screen. The line template is registered first, so it is known before a line can
// be asked for.
void BuildCartPanel(World& world, GameObject& canvas, UIManager& ui) {
    RegisterCartLine(world);
    GameObject& cart = Screen(world, "CartPanel", canvas);
    cart.GetComponent<Image>()->color = kLaptopScreen;
    Keep(ui, Panels::CartPanel, cart);
    GameObject& frame = Frame(world, "cartPanelFrame", cart, ui.layoutTargets);
    Heading(world, "cartTitle", frame, kTop, {0, -70}, "YOUR ORDER");
    Keep(ui, TextEnum::TotalEarnedCashAtCart, CashBox(world, cart, "TotalEarnedCashAtCart"));
    OnClick(RoundButton(world, "cartBackButton", cart, kTopLeft, {130, -70}, {200, 96}, kRed,
                        "BACK", 44),
            ui, [](UIManager& m) { m.MoveFromCartToMarketPlace(); });

    // Two columns take 2 * 860 + 24 = 1744 of the 1760 units. Five rows need 5 * 112 + 4 * 14 =
    // 616 units and a sixth would need 742, so ten lines fit the height of 740.
    GameObject& holder =
        CellList(world, "CartItemHolder", frame, {0, 40}, {1760, 740}, kLineSize, {24, 14}, 2);
    Keep(ui, Panels::CartItemHolder, holder);
    // The design copy of a line (the lines themselves come from the "CartItem" template), with
    // the labels of the order's first line that the tutorial writes.
    GameObject& line = Place(world, "CartItem", holder, kTop, {0, -70}, kLineSize);
    // Kept inactive so that it does not show up as a line of the order, while its labels can still
    // be reached through their slots.
    line.SetActive(false);
    Keep(ui, Panels::CartItem, line);
    Keep(ui, TextEnum::ItemName,
         Label(world, "ItemName", line, kLeft, {220, 0}, {400, 70}, "", 40));
    Keep(ui, TextEnum::ItemNameAtQuantity,
         Label(world, "ItemNameAtQuantity", line, kCentre, {0, 0}, {300, 70}, "", 40));
    Keep(ui, TextEnum::ItemQuantityValue,
         Label(world, "ItemQuantityValue", line, kCentre, {240, 0}, {120, 70}, "", 40));
    Keep(ui, TextEnum::ItemPrice,
         Label(world, "ItemPrice", line, kRight, {-140, 0}, {220, 70}, "", 40));

    // The caption is left empty because the button gets its own rich text label below, with the
    // cash icon and the sum.
    Button& pay = RoundButton(world, "payButton", frame, kBottomRight, {-300, 90}, {460, 120},
                              kGreen, "", 48);
    ui.payButton = pay;
    ui.tutorial.paymentButtonCanvas = pay.gameObject().AddComponent<Canvas>();
    OnClick(pay, ui, [](UIManager& m) { m.CartPayment(); });
    // Hides the button's built-in caption, found by the button's name followed by "Label".
    // Renaming the button without changing this lookup would leave the caption active, and the
    // test would pass over it silently.
    if (GameObject* caption = pay.gameObject().FindChild("payButtonLabel")) caption->SetActive(false);
    Text& payLabel = Write(Stretch(world, "PaymentButtonRewardAmount_AtCartScreen", pay.gameObject()),
                           "Pay <sprite=0> 0", 50, TextAnchor::MiddleCenter, kInk);
    payLabel.bold = true;
    Keep(ui, RichTextSlot::PaymentButtonRewardAmount_AtCartScreen, payLabel);
    // This label and the next start empty, so they show nothing until an offer's text is written
    // into them.
    Keep(ui, RichTextSlot::RewardedVideoRewardAmount_AtCartScreen,
         Label(world, "RewardedVideoRewardAmount_AtCartScreen", frame, kBottom, {-300, 90},
               {500, 90}, "", 44));
    ui.ads.cartgetCashButton =
        Label(world, "cartgetCashButton", frame, kBottom, {-300, 180}, {500, 80}, "", 40);
}

// The shop's purchases open it too: it draws over the shop (built later on the same canvas) and
// the tutorial's lifted buttons, under the ad panels its offer may open.
constexpr int kNotEnoughCashSortingOrder = 6;

// Builds the warning as a full screen with a canvas of its own. The controller holds it in a
// separate field, not in one of the numbered panel slots.
void BuildNotEnoughCashPanel(World& world, GameObject& canvas, UIManager& ui) {
    GameObject& panel = Screen(world, "NotEnoughCashPanel", canvas);
    Canvas& layer = panel.AddComponent<Canvas>();
    // The sorting order of a nested canvas counts only when it overrides the sorting of its
    // parent, so both lines are needed.
    layer.overrideSorting = true;
    layer.sortingOrder = kNotEnoughCashSortingOrder;
    ui.NotEnoughCashPanel = panel;
    GameObject& card = Place(world, "notEnoughCashCard", panel, kCentre, {0, 0}, {1100, 520});
    Paint(card, kCard, 40);
    Heading(world, "notEnoughCashTitle", card, kTop, {0, -80}, "NOT ENOUGH CASH");
    Text& need = Label(world, "NotEnoughCashText", card, kCentre, {0, 20}, {1000, 120}, "", 46);
    Keep(ui, RichTextSlot::NotEnoughCashText, need);
    ui.ads.notEnougghCashPanelCashAmount =
        Label(world, "notEnougghCashPanelCashAmount", card, kBottom, {-230, 90}, {400, 80}, "", 40);
    OnClick(RoundButton(world, "closeNotEnoughCashButton", card, kBottom, {230, 90}, {320, 100},
                        kAccent, "OKAY", 44),
            ui, [](UIManager& m) { m.CloseNotEnoughCashPanel(); });
}

// ---------------------------------------------------------------- after payment

void BuildProgressBar(World& world, GameObject& canvas, UIManager& ui) {
    // Hangs directly on the gameplay canvas and not in one of the screens, so it can show while
    // they are closed. It does not catch the pointer.
    GameObject& bar = Place(world, "cutSceneProgressBar", canvas, kTop, {0, -310}, {900, 110});
    Paint(bar, kCard, 40).raycastTarget = false;
    Label(world, "cutSceneProgressCaption", bar, kTop, {0, -28}, {860, 44},
          "Placing your order on the shelves", 32);
    ui.cutSceneProgressBarFiller =
        Bar(world, "cutSceneProgressBarFiller", bar, kBottom, {0, 30}, {820, 30}, kGreen);
    // Hidden until the controller switches it on; the filler inside is kept separately so that its
    // progress can be set.
    bar.SetActive(false);
    ui.cutSceneProgressBar = bar;
}

// The row of the selling-price screen, built like the cart line but without buttons or canvases:
// it only shows a product's icon, name, buying price and selling price.
void RegisterSellingPriceRow(World& world) {
    world.RegisterTemplate("ItemSellingPriceTemplate", [&world](GameObject& root) {
        RectTransform& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta(kRowSize);
        Paint(root, kCard, 30);
        // The texts are built empty, and the component keeps a reference to each label so that it
        // can be filled once the row has its product.
        SellingPrice& row = root.AddComponent<SellingPrice>();
        GameObject& icon = Place(world, "oldItemIcon", root, kLeft, {70, 0}, {84, 84});
        Image& picture = Paint(icon, Color::White(), 0);
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        row.oldItemIcon = picture;
        Text& name = Label(world, "itemNameText", root, kLeft, {370, 0}, {480, 80}, "", 38);
        name.bold = true;
        name.alignment = TextAnchor::MiddleLeft;
        row.itemNameText = name;
        Text& buying = Label(world, "buyingPriceText", root, kCentre, {210, 0}, {200, 80}, "", 36);
        buying.color = {0.75f, 0.78f, 0.84f, 1};
        row.buyingPriceText = buying;
        Label(world, "sellingPriceIcon", root, kRight, {-230, 0}, {60, 60}, "<sprite=0>", 44);
        Text& selling = Label(world, "sellingPriceText", root, kRight, {-110, 0}, {160, 80}, "", 48);
        selling.bold = true;
        selling.color = kGreen;
        row.sellingPriceText = selling;
    });
}

// Builds the screen with the selling prices of the ordered goods. Its rows come from the template
// registered first, and the panel that holds them is stored in a controller slot.
void BuildSellingPriceScreen(World& world, GameObject& canvas, UIManager& ui) {
    RegisterSellingPriceRow(world);
    GameObject& screen = Screen(world, "sellingScreenPanel", canvas);
    ui.sellingScreenPanel = screen;
    GameObject& frame = Frame(world, "sellingScreenFrame", screen, ui.layoutTargets);
    GameObject& card = Place(world, "sellingScreenCard", frame, kCentre, {0, 0}, {1340, 980});
    Paint(card, kLaptopScreen, 40);
    Heading(world, "sellingScreenTitle", card, kTop, {0, -70}, "SELLING PRICES");
    // The 25 is part of a fixed sentence and is not read from a setting, so the wording has to be
    // kept in step with the way selling prices are worked out.
    Text& header = Label(world, "sellingScreenHeader", card, kTop, {0, -140}, {1200, 50},
                         "Each unit sells at the counter for its buying price + 25", 32);
    header.color = {0.75f, 0.78f, 0.84f, 1};
    // A single column of rows 1200 wide in 1240. Five rows with their gaps take 5 * 104 + 4 * 12 =
    // 568 of the 600 units; a sixth would need 684.
    GameObject& content = CellList(world, "SellingScreenContentPanel", card, {0, -20},
                                   {1240, 600}, kRowSize, {0, 12}, 1);
    Keep(ui, Panels::SellingScreenContentPanel, content);
    // The hidden design copy of a row. It has the same name as the template but is a separate
    // object, and changing it does not change the rows built from the template.
    GameObject& design = Place(world, "ItemSellingPriceTemplate", content, kTop, {0, -60}, kRowSize);
    design.SetActive(false);
    Keep(ui, Panels::ItemSellingPriceTemplate, design);
    OnClick(RoundButton(world, "tapToContinueSellingButton", card, kBottom, {0, 90}, {560, 110},
                        kGreen, "TAP TO CONTINUE", 46),
            ui, [](UIManager& m) { m.TapToContinue(); });
}

// Builds the button on the gameplay canvas that opens the marketplace. The tutorial part of the
// controller gets both the button and its canvas, so it can be sorted apart from its neighbours.
void BuildMarketPlaceButton(World& world, GameObject& canvas, UIManager& ui) {
    Button& button = RoundButton(world, "marketPlaceButton", canvas, kBottomRight, {-170, 300},
                                 {260, 110}, kAccent, "MARKET", 44);
    ui.tutorial.marketPlaceBtnCanvas = button.gameObject().AddComponent<Canvas>();
    OnClick(button, ui, [](UIManager& m) { m.OpenMarketPlace(); });
    ui.tutorial.marketPlaceButton = button;
}
}  // namespace

void BuildMarketPlace(World& world, GameObject& canvas, const GameContent& content,
                      UIManager& ui) {
    // Set before the panels, because BuildCard reads this colour for the names and prices; set
    // later, the cards would keep whatever colour the controller had before.
    ui.itemNameColor = content.texts.itemNameColor;
    // The order of these calls is also the drawing order. The button comes first so that the full
    // screens cover it, and the not-enough-cash panel comes last, with its own sorting order on
    // top of that.
    BuildMarketPlaceButton(world, canvas, ui);
    BuildMarketPlacePanel(world, canvas, content.catalogue, ui);
    BuildCartPanel(world, canvas, ui);
    BuildProgressBar(world, canvas, ui);
    BuildSellingPriceScreen(world, canvas, ui);
    BuildNotEnoughCashPanel(world, canvas, ui);
}

}  // namespace sup
