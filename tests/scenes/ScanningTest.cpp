// Scanning by drag in the whole game: a finger behind the counter picks a product, drags it
// across the scanner and lets go; the scan pays, the product flies into the basket and settles.
// The scanner's 0.2 s stay and its restart, the bound past the scanner, the wrong scan, the
// product put into the basket by hand, the touch lock, the stock taken, and the bag stage
// started once.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/control/ControlSession.h"
#include "app/control/GameCommands.h"
#include "boot/ItemsManager.h"
#include "checkout/DragDrop.h"
#include "checkout/FirstPersonController.h"
#include "common/StaticVariables.h"
#include "platform/core/Camera.h"
#include "platform/scene/Rigidbody.h"
#include "platform/window/InputEvent.h"
#include "scenes/CheckoutFixture.h"
#include "services/FirebaseManager.h"

namespace sup {
namespace {

using test::CheckoutFixture;

// Length of one frame at 60 frames per second, the default for each finger event.
constexpr float kFrame = 1.0f / 60;

// Plays the checkout through touch events. The finger helpers share finger_, so their order
// matters: Touch sets it, MoveTo starts from it and Release lifts there. Screen positions depend
// on the camera, so BehindTheCounter comes before any touch.
class Scanning : public CheckoutFixture {
  protected:
    // The base fixture goes first, since skipping the tutorial needs the game already running.
    void SetUp() override {
        CheckoutFixture::SetUp();
        PastTheTutorial(2);
    }

    // The player steps behind the counter and the camera settles on the counter view.
    void BehindTheCounter() {
        GameManager& game = *GameManager::instance;
        GameObject& player = *game.player;
        player.transform().SetPosition(game.playerPositionForScanning->transform().localPosition());
        // A fatal failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(Until([&] { return game.isPlayerAtCounter; }, 2));
        Seconds(3);  // the camera's blend to the counter
    }

    // Queues a customer with the given products and returns it once it stands at the counter.
    // Product works on the list of this customer, so call this first.
    MovementSM& CustomerAtTheCounter(const std::vector<int>& items) {
        MovementSM& sm = QueueCustomer(items);
        EXPECT_TRUE(UntilAtCounter(sm));
        Seconds(1);  // the products come to rest
        return sm;
    }

    // The index is the place in the front customer's list, from 0. Scanning does not shift it:
    // Product(1) is still the second product after the first lies in the basket.
    DragDrop& Product(std::size_t at) {
        const auto& onCounter = ItemsManager::Instance->itemsOfTopQueueCustomer;
        EXPECT_LT(at, onCounter.size());
        return *onCounter[at]->GetComponent<DragDrop>();
    }

    // The z of the screen point is dropped, as a finger has only x and y. The result holds for the
    // camera as it stands now, so it goes stale if the camera moves.
    Vec2 Screen(Vec3 world) {
        const Vec3 s = Camera::Main(host->world())->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vec3 Scanner() {
        return host->world().FindWithTag(StaticVariables::ScanMachine)->transform().position();
    }
    Vec3 Basket() {
        return host->world().FindWithTag(StaticVariables::Basket)->transform().position();
    }

    // Each event takes one whole frame of dt seconds, so sending events is also what makes game
    // time pass. Pointer id 0 throughout means it is the same finger.
    void Finger(InputEvent::Type type, Vec2 at, float dt = kFrame) {
        const InputEvent e = InputEvent::Pointer(type, 0, at, PointerSource::Touch);
        host->Frame(dt, std::span<const InputEvent>(&e, 1));
    }
    // Aims at the product's present position on the screen, so a product that is still moving
    // could be missed.
    void Touch(DragDrop& product) {
        finger_ = Screen(product.transform().position());
        Finger(InputEvent::Type::PointerDown, finger_);
    }
    // The finger moves to the point over a few frames and holds there.
    void MoveTo(Vec3 world, float holdSeconds = 0, float dt = kFrame) {
        const Vec2 to = Screen(world);
        // Twelve steps at 60 frames per second take 0.2 s for the whole way, however long it is.
        constexpr int kSteps = 12;
        // Each step is measured from where the finger started, as finger_ changes only after the
        // loop: i = 3 is a quarter of the way, i = 12 is exactly the target.
        for (int i = 1; i <= kSteps; ++i)
            Finger(InputEvent::Type::PointerMove, finger_ + (to - finger_) * (float(i) / kSteps),
                   dt);
        finger_ = to;
        // Holding repeats the move at the same spot, so frames go on with the finger down; 0.3 s
        // is about 18 frames.
        for (float held = 0; held < holdSeconds; held += dt)
            Finger(InputEvent::Type::PointerMove, to, dt);
    }
    void Release() { Finger(InputEvent::Type::PointerUp, finger_); }
    // The default hold of 0.3 s is longer than the scanner's 0.2 s stay, so a drag to the scanner
    // scans. The wait of 0.6 s outlasts the half-second touch lock, so another drag may follow at
    // once.
    void DragAndRelease(DragDrop& product, Vec3 to, float holdSeconds = 0.3f) {
        Touch(product);
        MoveTo(to, holdSeconds);
        Release();
        Seconds(0.6f);  // past the touch lock
    }

    // The part of the payment not yet counted into the cash. It is negative after a loss: 93
    // pending against 100 in cash gives -7.
    int PendingPayment() const { return UIManager::instance->PendingCash() - Economy().totalCash; }

    // Where the finger last was, in screen coordinates.
    Vec2 finger_;
};

// Counts exact matches of the event's name, so an event sent twice shows as 2.
int Reported(const std::string& event) {
    const auto& events = FirebaseManager::Instance->reportedEvents();
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

TEST_F(Scanning, ACustomersProductsComeToRestOnTheCounterTop) {
    CustomerAtTheCounter({0, 1, 2, 3});
    const GameObject& counter = *host->world().FindWithTag(StaticVariables::CounterPlace);
    // A product that fell to the floor ends below this height, while one resting on the counter
    // stays above it.
    const float top = counter.transform().position().y + 0.4f;
    for (const Ref<GameObject>& product : ItemsManager::Instance->itemsOfTopQueueCustomer) {
        const Vec3 at = product->transform().position();
        EXPECT_GT(at.y, top) << product->name() << " fell off the counter";
        EXPECT_NEAR(at.z, counter.transform().position().z, 0.45f) << product->name();
    }
}

// Follows one product through the whole chain: held, scanned, released, flown, dropped and
// settled. The second product is needed to see that the bag stage waits, and that the customer is
// served after both.
TEST_F(Scanning, AProductDraggedAcrossTheScannerPaysFliesIntoTheBasketAndSettles) {
    MovementSM& sm = CustomerAtTheCounter({0, 1});
    BehindTheCounter();
    GameManager& game = *GameManager::instance;
    DragDrop& product = Product(0);
    const int price = product.ItemPrice();
    const int cashBefore = Economy().totalCash;

    Touch(product);
    EXPECT_TRUE(product.isPointerDown) << "the finger holds it";
    EXPECT_EQ(product.gameObject().layer(), DragDrop::kDraggingObjectLayer);
    EXPECT_TRUE(product.outline->enabled());
    EXPECT_TRUE(sm.hasScanningStarted) << "the countdown no longer makes it refuse";
    EXPECT_FALSE(sm.customerClockTimer->activeSelf());
    MoveTo(Scanner(), 0.3f);
    EXPECT_TRUE(product.oneTimeScane);
    EXPECT_EQ(product.outline->color, Color::Green());
    EXPECT_EQ(game.totalProductsScanned, 1);
    EXPECT_EQ(game.sucessfullyScannedProductsCount, 1);
    EXPECT_EQ(UIManager::instance->numberOfItemsScannedText->text, "1/2");
    // Read right after the scan, as the sum shrinks while the cash counts up.
    EXPECT_EQ(PendingPayment(), price + DragDrop::kScanBonus);
    EXPECT_FLOAT_EQ(product.scanAudioSource->volume(), 0.8f) << "each sound plays at 80 %";
    EXPECT_FALSE(product.itemGoingtoPath) << "no flight while it is held";

    Release();
    ASSERT_TRUE(Until([&] { return product.isMovedToBasket; }, 1)) << "a flight of about 0.5 s";
    EXPECT_TRUE(product.itemGoingtoPath);
    EXPECT_LT(Distance(product.transform().position(), product.p3), 0.05f) << "at the route's end";
    // 0.8 times 0.8: the second sound takes its 80 % from the volume the first one left.
    EXPECT_FLOAT_EQ(product.scanAudioSource->volume(), 0.64f);
    const auto& ids = game.itemsScannedIds;
    EXPECT_NE(std::find(ids.begin(), ids.end(), product.productId), ids.end());
    EXPECT_FALSE(product.GetComponent<Rigidbody>()->isKinematic()) << "it falls into the basket";
    EXPECT_FALSE(sm.moveItemsBackToCart) << "one product still lies on the counter";
    // Leaves time for the product to fall and for its components to be switched off.
    Seconds(1.6f);
    EXPECT_FALSE(product.enabled()) << "inert once settled";
    EXPECT_FALSE(product.outline->enabled());
    const Vec3 settled = product.transform().position();
    const Vec3 basket = Basket();
    EXPECT_NEAR(settled.x, basket.x, 0.45f);
    EXPECT_NEAR(settled.z, basket.z, 0.4f);

    DragAndRelease(Product(1), Scanner());
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10))
        << "bagged and handed over";
    Seconds(1.5f);
    // Both products were scanned, so each pays its price and one bonus. The sum is checked only
    // after the wait, when the counting has ended.
    EXPECT_EQ(Economy().totalCash,
              cashBefore + price + Product(1).ItemPrice() + 2 * DragDrop::kScanBonus);
    // Any error logged during the whole checkout fails the test with its text.
    for (const LogLine& line : logs.sink().Lines(LogLevel::Error)) ADD_FAILURE() << line.text;
}

// The stay counts from each entry into the scanner, for a product the player has picked; the
// product lies away from the scanner, so only the calls made here reach it.
// The held product passes over the others on its way to the scanner: none is pushed, so none
// can fall off the counter out of every finger's reach.
TEST_F(Scanning, AProductDraggedOverTheOthersLeavesThemWhereTheyLie) {
    CustomerAtTheCounter({0, 1, 2, 3, 4, 5});
    BehindTheCounter();
    // The scanner lies towards larger x, so the product with the smallest x has to pass over the
    // most others.
    DragDrop* farthest = &Product(0);
    for (std::size_t i = 1; i < 6; ++i)
        if (Product(i).transform().position().x < farthest->transform().position().x) farthest = &Product(i);
    // The resting places are noted before the touch, so a push at any moment of the drag would
    // show as a distance.
    std::vector<std::pair<DragDrop*, Vec3>> others;
    for (std::size_t i = 0; i < 6; ++i)
        if (&Product(i) != farthest) others.emplace_back(&Product(i), Product(i).transform().position());
    Touch(*farthest);
    MoveTo(Scanner(), 0.3f);
    Release();
    Seconds(1);
    for (const auto& [product, was] : others)
        EXPECT_LT(Distance(product->transform().position(), was), 0.02f) << product->productId;
}

// The frames last 0.01 s, so hold(19) is 0.19 s. If leaving did not restart the count, the second
// hold(19) would reach 0.38 s and scan; as it does, only the two further frames, 0.21 s in all,
// pass the 0.2 s.
TEST_F(Scanning, TheScannerCountsFromEachEntryAndScansAPickedProductAtTwoTenthsOfASecond) {
    GameObject* copy =
        host->world().Instantiate(ItemsManager::Instance->items[0].items[0], {0, -20, 0});
    ASSERT_NE(copy, nullptr);
    DragDrop& product = *copy->GetComponent<DragDrop>();
    GameObject& scanner = *host->world().FindWithTag(StaticVariables::ScanMachine);
    // Lets the time pass first and then reports the stay once, so the scan is decided by the time
    // since the entry and not by the number of calls.
    const auto hold = [&](int frames) {
        for (int i = 0; i < frames; ++i) host->Frame(0.01f);
        product.OnTriggerStay(scanner);
    };
    Seconds(0.1f);
    product.OnTriggerEnter(scanner);
    hold(30);
    EXPECT_FALSE(product.oneTimeScane) << "never picked: pushed over the scanner by another";
    product.OnTriggerExit(scanner);
    product.selectedObject = product.gameObject();  // the player has picked it
    product.OnTriggerEnter(scanner);
    hold(19);
    EXPECT_FALSE(product.oneTimeScane) << "0.19 s is not enough";
    product.OnTriggerExit(scanner);
    product.OnTriggerEnter(scanner);
    hold(19);
    EXPECT_FALSE(product.oneTimeScane) << "the second entry counts from 0 again";
    hold(2);
    EXPECT_TRUE(product.oneTimeScane);
    EXPECT_EQ(GameManager::instance->sucessfullyScannedProductsCount, 1);
    // A new entry, held for 0.30 s, would be enough for a scan, so the count staying at 1 shows
    // that oneTimeScane blocks it.
    product.OnTriggerExit(scanner);
    product.OnTriggerEnter(scanner);
    hold(30);
    EXPECT_EQ(GameManager::instance->sucessfullyScannedProductsCount, 1) << "scanned once only";
}

TEST_F(Scanning, PastTheScannerAProductCannotBeDraggedBack) {
    CustomerAtTheCounter({0});
    BehindTheCounter();
    DragDrop& product = Product(0);
    // Three metres to the left lies beyond the drag's limit, so the product stops at the limit and
    // not under the finger.
    const Vec3 farLeft = product.transform().position() + Vec3{-3, 0, 0};
    Touch(product);
    MoveTo(farLeft, 0.1f);
    EXPECT_NEAR(product.transform().position().x, product.xMin, 0.01f)
        << "held at the counter's end";
    // The first limit lies further left than the later one. Without this, the check after the
    // scanner would prove nothing.
    EXPECT_LT(product.transform().position().x, product.newXMin);
    MoveTo(Scanner(), 0.05f);
    MoveTo(farLeft, 0.1f);
    // The small margin allows for float rounding at the limit.
    EXPECT_GE(product.transform().position().x, product.newXMin - 1e-4f);
    // The new limit replaces the old one in xMin itself, so it lasts for later drags of this
    // product.
    EXPECT_FLOAT_EQ(product.xMin, product.newXMin);
}

// Both counters are checked because they part here: the product counts as done but not as
// successfully scanned. The text "1/2" follows the first of them.
TEST_F(Scanning, AnUnscannedProductDroppedIntoTheBasketCostsItsValueAndCountsAsDone) {
    CustomerAtTheCounter({0, 1});
    BehindTheCounter();
    GameManager& game = *GameManager::instance;
    DragDrop& product = Product(0);
    const int price = product.ItemPrice();
    // With a price of 0 the loss could not be told from no payment at all.
    ASSERT_GT(price, 0);
    const int cashBefore = Economy().totalCash;
    Touch(product);
    // The whole way takes 0.2 s, so the product is over the scanner for less than the stay a scan
    // needs.
    MoveTo(Basket(), 0.1f);
    Release();
    Seconds(0.1f);
    EXPECT_FALSE(product.oneTimeScane);
    EXPECT_TRUE(product.isStayAtBasketCompleted);
    EXPECT_EQ(game.totalProductsScanned, 1);
    EXPECT_EQ(game.sucessfullyScannedProductsCount, 0);
    EXPECT_EQ(PendingPayment(), -price);
    EXPECT_TRUE(UIManager::instance->cross->activeSelf());
    EXPECT_TRUE(product.outline->enabled());
    EXPECT_EQ(product.outline->color, Color::Red());
    EXPECT_EQ(UIManager::instance->numberOfItemsScannedText->text, "1/2");
    // By now the loss has been counted down into the cash.
    Seconds(1.5f);
    EXPECT_EQ(Economy().totalCash, cashBefore - price);
    EXPECT_FALSE(UIManager::instance->cross->activeSelf()) << "the cross shows for a moment";
}

// Here the player carries the scanned product on to the basket without letting go, so the
// automatic flight must not start.
TEST_F(Scanning, AScannedProductPutIntoTheBasketByHandDropsWhereItIsLeft) {
    CustomerAtTheCounter({0, 1});
    BehindTheCounter();
    DragDrop& product = Product(0);
    Touch(product);
    MoveTo(Scanner(), 0.3f);
    ASSERT_TRUE(product.oneTimeScane);
    MoveTo(Basket(), 0.1f);
    // Set while the product is still held; the release then takes the drop in place of the flight.
    EXPECT_TRUE(product.isBasketTriggerEnteredForTickCase);
    const Vec3 left = product.transform().position();
    Release();
    Seconds(0.2f);
    EXPECT_TRUE(product.isStayAtBasketCompleted);
    EXPECT_FALSE(product.itemGoingtoPath) << "no flight";
    // The route is marked as started although nothing flew.
    EXPECT_TRUE(product.isRouteStarted);
    EXPECT_FALSE(product.GetComponent<Rigidbody>()->isKinematic());
    const Vec3 now = product.transform().position();
    // Only x and z are compared, since the height changes as it falls.
    EXPECT_NEAR(now.x, left.x, 0.1f) << "it drops in place";
    EXPECT_NEAR(now.z, left.z, 0.1f);
    // The scan has counted it already, and the basket must not count it again.
    EXPECT_EQ(GameManager::instance->totalProductsScanned, 1);
}

// The second touch comes about 0.3 s after the first and is refused. The third comes about 0.6 s
// after the first but only 0.3 s after the refused one, so it also shows that a refused touch does
// not renew the lock.
TEST_F(Scanning, ASecondTouchWithinHalfASecondIsIgnored) {
    CustomerAtTheCounter({0, 1});
    BehindTheCounter();
    DragDrop& first = Product(0);
    DragDrop& second = Product(1);
    Touch(first);
    Release();
    Seconds(0.3f);
    Touch(second);
    EXPECT_FALSE(second.isPointerDown) << "the touch lock holds";
    EXPECT_FALSE(second.selectedObject);
    Release();
    Seconds(0.3f);
    Touch(second);
    EXPECT_TRUE(second.isPointerDown);
    EXPECT_EQ(second.selectedObject.get(), &second.gameObject());
    // Picking one product ends the hold on the one picked before and returns it to the normal drag
    // layer.
    EXPECT_FALSE(first.isProcessStarted) << "the other product lets go";
    EXPECT_EQ(first.gameObject().layer(), DragDrop::kDragLayer);
    Release();
}

// One product goes in unscanned and the other scanned, so both ways into the basket count towards
// the last one.
TEST_F(Scanning, TheLastProductIntoTheBasketStartsTheBagStageOnce) {
    MovementSM& sm = CustomerAtTheCounter({0, 1});
    BehindTheCounter();
    GameManager& game = *GameManager::instance;
    DragAndRelease(Product(0), Basket(), 0.1f);
    EXPECT_FALSE(sm.moveItemsBackToCart);
    EXPECT_TRUE(game.basketCollider->enabled());
    DragAndRelease(Product(1), Scanner());
    ASSERT_TRUE(Until([&] { return sm.moveItemsBackToCart; }, 2)) << "the scanned one lands last";
    EXPECT_FALSE(game.basketCollider->enabled()) << "the basket closes";
    // Called once more by hand after the stage has begun; this must not serve the customer a
    // second time.
    game.ShouldItemsAreReadyToMoveInCart();
    ASSERT_TRUE(Until([&] { return sm.customer.isCustomerServed; }, 10));
    // Gives a second run of the stage time to show itself in the counts below.
    Seconds(2);
    EXPECT_EQ(Served(2), 1);
    EXPECT_EQ(Reported("Lvl_3_C_Served"), 1);
}

// The protocol's drag picks a counter product by its id, and the state tells the counters, the
// payment still counting up and who is being served.
TEST_F(Scanning, TheProtocolDragsACounterProductByItsIdAndTheStateShowsTheCheckout) {
    MovementSM& sm = CustomerAtTheCounter({0, 1});
    std::ostringstream answers;
    ControlSession session(answers);
    RegisterGameCommands(session, CommandContext{*host, logs.sink()});
    const auto walked = session.Execute({{"cmd", "walk"}, {"to", "playerPositionForScanning"}});
    ASSERT_EQ(walked["outcome"], "arrived") << walked.dump();
    Seconds(3);
    DragDrop& product = Product(0);
    const int price = product.ItemPrice();
    const auto dragged = session.Execute(
        {{"cmd", "drag"}, {"object", product.productId}, {"to", "scanner"}, {"hold", 0.3}});
    // An answer without "ok" counts as success; only an explicit false fails.
    ASSERT_TRUE(dragged.value("ok", true)) << dragged.dump();
    EXPECT_TRUE(product.oneTimeScane);

    const auto state = session.Execute({{"cmd", "state"}})["state"]["checkout"];
    EXPECT_EQ(state["totalProductsScanned"], 1);
    EXPECT_EQ(state["sucessfullyScannedProductsCount"], 1);
    EXPECT_EQ(state["isScanningStarted"], true);
    EXPECT_EQ(state["pendingPayment"], price + DragDrop::kScanBonus);
    EXPECT_EQ(state["scannedCountText"], "1/2");
    EXPECT_EQ(state["customerAtCounter"]["name"], sm.gameObject().name());
    // Scanning does not take products off the customer's list, so it still has 2.
    EXPECT_EQ(state["customerAtCounter"]["itemsInCart"], 2);
    ASSERT_EQ(state["productsAtCounter"].size(), 2u);
    EXPECT_EQ(state["productsAtCounter"][0]["productId"], product.productId);
    EXPECT_EQ(state["productsAtCounter"][0]["scanned"], true);
    EXPECT_EQ(state["productsAtCounter"][1]["scanned"], false);
    const Camera& camera = *Camera::Main(host->world());
    // The array test comes first, so a screen position given as anything else yields false and is
    // not indexed. The edges of the screen count as in view.
    const auto inView = [&](const auto& screen) {
        return screen.is_array() && screen[0] >= 0 && screen[0] <= camera.pixelWidth() &&
               screen[1] >= 0 && screen[1] <= camera.pixelHeight();
    };
    for (const auto& onCounter : state["productsAtCounter"])
        EXPECT_TRUE(inView(onCounter["screen"])) << "a finger can reach " << onCounter.dump();
    EXPECT_TRUE(inView(state["scannerScreen"]));
    EXPECT_TRUE(inView(state["basketScreen"]));
}

// One rule of the saved stock: a scan on the given shelf, with so many customers of level index 1
// already served, and whether it takes a unit.
struct StockCase {
    const char* name;
    int shelf;
    int servedOnLevelOne;
    bool taken;
};

// WithParamInterface adds the parameter to an existing fixture; TestWithParam would bring in a
// second testing::Test base.
class ScanStock : public Scanning, public ::testing::WithParamInterface<StockCase> {};

// Shelf 0 is never taken from the saved stock, and no shelf before the second customer of level
// index 1 is served.
TEST_P(ScanStock, ScanningTakesFromTheSavedStockOnlyPastTheFirstShelfAndTheTutorial) {
    const StockCase& c = GetParam();
    CustomerJsonData::Instance->levelWiseCustomersDataList[1].totalServedCustomers =
        c.servedOnLevelOne;
    ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
    auto& quantity =
        shelves.shelvesDataList[static_cast<std::size_t>(c.shelf)].items.availableQuantity;
    // A known start, so a unit taken reads as 4 and none taken as 5.
    quantity[0] = 5;
    GameObject& scanner = *host->world().FindWithTag(StaticVariables::ScanMachine);
    GameObject* copy = host->world().Instantiate(
        ItemsManager::Instance->items[static_cast<std::size_t>(c.shelf)].items[0], {0, -20, 0});
    ASSERT_NE(copy, nullptr);
    Seconds(0.1f);
    DragDrop& product = *copy->GetComponent<DragDrop>();
    // Marks the product as picked by the player; without it the stay in the scanner scans nothing.
    product.selectedObject = product.gameObject();
    product.OnTriggerEnter(scanner);
    // Longer than the 0.2 s the scan needs.
    Seconds(0.25f);
    product.OnTriggerStay(scanner);
    // Fatal, since an untouched stock means nothing if the scan did not happen.
    ASSERT_TRUE(product.oneTimeScane);
    EXPECT_EQ(shelves.shelvesDataList[static_cast<std::size_t>(c.shelf)].items.availableQuantity[0],
              c.taken ? 4 : 5);
}

// Each of the first two cases differs from the last in one condition: the shelf is 0 and not 1, or
// one customer is served and not two. So each condition is shown to block the taking by itself.
INSTANTIATE_TEST_SUITE_P(Rules, ScanStock,
                         ::testing::Values(StockCase{"FirstShelf", 0, 2, false},
                                           StockCase{"DuringTheTutorial", 1, 1, false},
                                           StockCase{"PastTheTutorial", 1, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sup
