// The shelf, cart and stocking cutscenes over the gameplay scene's managers: what the camera,
// the models and the spawned goods do and when, and what is logged when the scene lacks a part.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../save/GameRun.h"
#include "assets/sounds/BuiltInClips.h"
#include "boot/SelectSound.h"
#include "boot/SoundManager.h"
#include "checkout/CartCutscene.h"
#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "checkout/ShelfCutscene.h"
#include "checkout/ShelfStockRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/VirtualCamera.h"
#include "platform/core/World.h"
#include "save/CartsManager.h"
#include "save/ShelvesJsonData.h"
#include "scenes/boot/SceneDefaults.h"
#include "services/FirebaseManager.h"
#include "support/Steps.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// Plays the cutscenes in a loaded gameplay scene and reads the results from camera priorities,
// switched models, spawned copies, reported events and logged errors. The fixture loads the scene
// first, then gives CutSceneManager the cameras, viewpoints, curve heights and shelf slots it
// works with. A cutscene starts either from a purchase in ShelvesJsonData or CartsManager or by a
// direct call, and the tests then step the clock to just before or after a known moment. Tests
// that provoke errors count them and then clear the log.
constexpr int kRows = 7;
// Slots are numbered 0 to 7, so the ninth unit of a line, number 8, is the first without a place.
constexpr int kSlots = 8;

class CutScenes : public ::testing::Test {
  protected:
    // Kept apart from Start so that a derived fixture can pass changed content through the same
    // set-up.
    void SetUp() override { Start(test::ShippedContent()); }

    void Start(GameContent content) {
        run = std::make_unique<GameRun>(folder.path(), std::move(content));
        // Has to come first: the instances and the shelf models read below exist only once the
        // scene is loaded.
        run->LoadGamePlay();
        World& world = run->world;
        world.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
        cut = CutSceneManager::Instance.get();
        ASSERT_NE(cut, nullptr);
        SoundManager::Instance->audioClips.clear();
        // The first kSelectSoundCount names are in enumeration order, so each SelectSound value
        // picks its own clip.
        for (std::string_view clip : BuiltInClipNames().first(kSelectSoundCount))
            SoundManager::Instance->audioClips.emplace_back(clip);
        GameObject& camera = world.CreateObject("cutSceneCamera");
        cutCamera = &camera.AddComponent<VirtualCamera>();
        cutCamera->SetPriority(0);
        cut->cutSceneCamera = camera;
        cut->cutSceneVirtualCamera = *cutCamera;
        counterCamera = &world.CreateObject("counterCamera").AddComponent<VirtualCamera>();
        counterCamera->SetPriority(0);
        cut->counterVirtualCamera = *counterCamera;
        const int shelves = static_cast<int>(run->content.catalogue.shelves.size());
        for (int s = 0; s < shelves; ++s) {
            GameObject& view = world.CreateObject("view" + std::to_string(s));
            // Shelf s is seen from x = 10 s, so shelf 2's viewpoint is (20, 2, -3). The tests
            // recognise a shelf by this position.
            view.transform().SetPosition({static_cast<float>(s) * 10, 2, -3});
            cut->shelfViewPoints.emplace_back(view);
            cut->lookAtPoint.emplace_back(world.CreateObject("aim" + std::to_string(s)));
            cut->cutsceneShelves.push_back(run->refs.shelvesAndProductRenders[s].shelvesModels[0].shelf);
            // The default arc height is 0.5 and the raised one 2, far enough apart to show which
            // of them a line used.
            cut->itemCurveDefauktHeight.push_back(0.5f);
            cut->itemCurveheightFactor.push_back(2);
            cut->itemPlacingPositions.push_back(Rows(world, s));
        }
        GameObject& cartView = world.CreateObject("cartView");
        cartView.transform().SetPosition({50, 3, 50});
        cut->cartViewPoints = {cartView};
        cut->lookAtCartPoint = {world.CreateObject("cartAim")};
        test::StepFrames(world, 1);  // start steps
        // Handed over after the start steps, because GameManager's own start step places the
        // player it has at the start point.
        player = &world.CreateObject("Player");
        GameManager::instance->player = *player;
    }

    // Order lines of kSlots slots each, one metre apart along x, stacked by unit in z.
    static ItemPlacingPositions Rows(World& world, int shelf, int rows = kRows) {
        ItemPlacingPositions places;
        for (int j = 0; j < rows; ++j) {
            GameObject& spawn = world.CreateObject("spawn");
            spawn.transform().SetPosition({static_cast<float>(shelf) * 10 + j, 0, 0});
            places.spawnPoints.emplace_back(spawn);
            DestinationPoints line;
            for (int k = 0; k < kSlots; ++k) {
                GameObject& slot = world.CreateObject("slot");
                // For shelf 1, row 2 and slot 3 this gives (12, 1, 5.3). The spawn point of the
                // same row is at height 0, one below the slots.
                slot.transform().SetPosition(
                    {static_cast<float>(shelf) * 10 + j, 1, 5 + 0.1f * static_cast<float>(k)});
                line.itemPositions.emplace_back(slot);
            }
            places.destinationPoints.push_back(std::move(line));
        }
        return places;
    }

    // Product templates for the first products of the shelves the tests order from.
    void RegisterProducts(std::initializer_list<int> shelves) {
        // Four products a shelf is enough, since Lines goes round the products 0 to 3.
        for (int s : shelves)
            for (int i = 0; i < 4; ++i)
                run->world.RegisterTemplate(ProductTemplateName(s, i), [](GameObject&) {});
    }

    // Makes one order line for each quantity. The product number wraps after four, so the fifth
    // line orders product 0 again, and an order can have more lines than there are registered
    // products.
    static CartItems Lines(int shelf, std::vector<int> quantities) {
        CartItems lines;
        for (std::size_t i = 0; i < quantities.size(); ++i)
            lines.cartItems.push_back({static_cast<int>(i % 4), shelf, "item", 1, quantities[i]});
        return lines;
    }

    void Step(float seconds) { run->Step(seconds); }
    Vec3 CameraPosition() const { return cut->cutSceneCamera->transform().position(); }
    std::vector<std::string> Events() const { return FirebaseManager::Instance->reportedEvents(); }
    // Counts the error lines since the capture began or was last cleared, those logged during
    // set-up included.
    int Errors() { return static_cast<int>(logs.sink().Lines(LogLevel::Error).size()); }

    // Declared first so that it is capturing before the run is built and is still there while the
    // run is destroyed. The folder likewise has to outlive the run that uses it.
    ScopedLogCapture logs;
    TempDataFolder folder;
    std::unique_ptr<GameRun> run;
    CutSceneManager* cut = nullptr;
    VirtualCamera* cutCamera = nullptr;
    VirtualCamera* counterCamera = nullptr;
    GameObject* player = nullptr;
};

// ---- drop-ins

struct DropInCase {
    const char* name;
    // Chooses the component under test: ShelfCutscene when true, CartCutscene when false.
    bool shelf;
    float seconds;
};

class DropIns : public ::testing::TestWithParam<DropInCase> {};

TEST_P(DropIns, JumpToTheStartAndSlideToTheEndEachTimeSwitchedOn) {
    World world;
    GameObject& parent = world.CreateObject("row");
    parent.transform().SetPosition({100, 0, 0});
    GameObject& model = world.CreateObject("model", &parent);
    // Switched off before the component is added, so that the slide begins with the SetActive in
    // the loop.
    model.SetActive(false);
    const Vec3 start{0, 3, 0};
    const Vec3 end{0, 0.5f, 0};
    if (GetParam().shelf)
        model.AddComponent<ShelfCutscene>().shelfPositions = {start, end};
    else
        model.AddComponent<CartCutscene>().cartPosition = {start, end};
    // The second pass shows that switching the model on again jumps back to the start; a slide
    // that ran once would leave it at the end.
    for (int time = 0; time < 2; ++time) {
        model.SetActive(true);
        EXPECT_EQ(model.transform().localPosition(), start);
        test::StepSeconds(world, GetParam().seconds * 0.5f);
        EXPECT_GT(model.transform().localPosition().y, end.y) << "still sliding halfway";
        // The extra 0.05 s, three frames, covers the rounding to whole frames.
        test::StepSeconds(world, GetParam().seconds * 0.5f + 0.05f);
        EXPECT_NEAR(model.transform().localPosition().y, end.y, 1e-4f);
        // The parent stands at x 100 and the slide has x 0, so a slide in world coordinates would
        // drag the model to 0.
        EXPECT_NEAR(model.transform().position().x, 100, 1e-4f) << "local to the parent";
        model.SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, DropIns,
                         ::testing::Values(DropInCase{"Shelf", true, ShelfCutscene::kDropSeconds},
                                           DropInCase{"Cart", false, CartCutscene::kSlideSeconds}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- shelf cutscene

TEST_F(CutScenes, ABoughtShelfHoldsTheCameraDropsInAndEndsTwiceHalfASecondApart) {
    // The player stands at shelf 2 while shelf 1 is bought, so the camera's target at x 10 and the
    // player's at x 20 can't be mistaken for each other.
    GameManager::instance->SetPlayerIsAtShelfNumber(2);
    // The purchase itself starts the cutscene; the test makes no call to CutSceneManager.
    ShelvesJsonData::Instance->UnlockTheShelf(1);
    EXPECT_EQ(cutCamera->priority(), CutSceneManager::kCutScenePriority);
    EXPECT_EQ(CameraPosition(), (Vec3{10, 2, -3})) << "at shelf 1's viewpoint";
    EXPECT_TRUE(cut->isCutScenePlaying);
    EXPECT_EQ(player->transform().position(), (Vec3{20, 2, -3}))
        << "the player steps off shelf 2's zone to its viewpoint";
    // Stops just past the half second at which the second run begins, so both starts are on
    // record.
    Step(0.6f);
    EXPECT_EQ(cut->shelfCutScenesStarted(), (std::vector<int>{1, 1}));
    Step(1.1f);  // 1.7 s: the first run let the camera go at 1.65 s
    EXPECT_EQ(cutCamera->priority(), CutSceneManager::kOffPriority);
    EXPECT_TRUE(cut->isCutScenePlaying);
    Step(1.1f);  // 2.8 s: the first run ended at 2.65 s
    // The two runs share one flag, and the end of the first clears it. The second run, half a
    // second behind, would end at about 3.15 s.
    EXPECT_FALSE(cut->isCutScenePlaying);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CutScenes, TheShelfModelIsSwitchedOnAfterTheCameraArrives) {
    GameObject& shelf = *cut->cutsceneShelves[3];
    // Switched off by hand, so that the later check can only pass if the cutscene switches it on.
    shelf.SetActive(false);
    cut->PlayShelfCutScene(3);
    EXPECT_FALSE(shelf.activeSelf());
    Step(0.2f);
    EXPECT_TRUE(shelf.activeSelf());
}

// ---- cart cutscene

class CartCutScenes : public CutScenes {
  protected:
    void SetUp() override {
        GameContent content = test::ShippedContent();
        // Changed before Start, as the managers take their numbers from the content when the scene
        // is loaded.
        content.carts.cartTypes[1].maxAvailableCarts = 2;  // 2 owned, both free
        Start(std::move(content));
    }
    bool Shown(int type, int model) const {
        return run->refs.cartsModel[type].cart[model]->activeSelf();
    }
};

TEST_F(CartCutScenes, OneCartShowsTheNewestParkedModelAndReportsIt) {
    run->Step(1.1f);  // the parked carts are drawn
    ASSERT_FALSE(Shown(1, 2));
    CartsManager::Instance->BuyCarts({1});
    EXPECT_EQ(cutCamera->priority(), CutSceneManager::kCutScenePriority);
    EXPECT_EQ(CameraPosition(), (Vec3{50, 3, 50}));
    EXPECT_TRUE(cut->isCutScenePlaying);
    // 0.95 s and then 0.1 s more put one check on each side of the 1 s mark.
    Step(0.95f);
    EXPECT_FALSE(Shown(1, 2)) << "the carts come after 1 s";
    Step(0.1f);
    EXPECT_TRUE(Shown(1, 2)) << "3 free carts: model 2";
    // The event carries the number of carts, while the model index is one less: 3 carts give
    // "Cart_3" and model 2.
    EXPECT_EQ(Events().back(), "S_Cart_3_Purchased");
    // Read after the carts have appeared, so the one call added below belongs to the end of the
    // cutscene.
    const int nextLevelSends = run->calls.Count(CustomersCall::NextLevel);
    Step(2.1f);
    EXPECT_FALSE(cut->isCutScenePlaying);
    EXPECT_EQ(cutCamera->priority(), CutSceneManager::kOffPriority);
    EXPECT_EQ(run->calls.Count(CustomersCall::NextLevel), nextLevelSends + 1);
}

TEST_F(CartCutScenes, TwoOfATypeAddressOneModelAndAMissingModelIsLoggedAndSkipped) {
    // Type 0 is left without models, both in the run's references and in the manager's list, so
    // its cart has nothing to show.
    run->refs.cartsModel[0].cart.clear();
    CartsManager::Instance->cartsModel[0].cart.clear();
    // The list names a type for each cart: one of type 0 and two of type 1. Type 0 comes first, so
    // its failure has to leave the carts after it unharmed.
    CartsManager::Instance->BuyCarts({0, 1, 1});
    Step(1.1f);
    EXPECT_TRUE(Shown(1, 3)) << "4 free carts after buying 2: model 3 for both";
    std::vector<std::string> events = Events();
    // Both carts are counted before either is reported, so the two events carry the same total of
    // 4, not 3 and then 4.
    EXPECT_EQ(std::count(events.begin(), events.end(), "S_Cart_4_Purchased"), 2);
    EXPECT_TRUE(logs.sink().Contains("i : 0  Available carts :  1 Message is : "));
    EXPECT_EQ(Errors(), 1);
    logs.sink().Clear();
}

// ---- stocking cutscene

TEST_F(CutScenes, SevenRowsOfEightSlotsPlaceWhatFitsAndLogTheRest) {
    RegisterProducts({0});
    // Line 1 brings 10 units for 8 slots; line 7 has no row on the shelf.
    cut->PlayItemsPlacingCutScene({Lines(0, {8, 10, 1, 1, 1, 1, 1, 3})});
    // The limit of 30 s lets a cutscene that never finishes fail the test instead of hanging it.
    EXPECT_TRUE(test::StepUntil(run->world, [&] { return !cut->IsStocking(); }, 30));
    EXPECT_EQ(cut->items.size(), 8u + 8u + 5u);
    for (const char* problem : {"i   :0   j   :1  k  :8 Message is ", "i   :0   j   :1  k  :9 Message is ",
                                "i   :0   j   :7  k  :0 Message is ", "i   :0   j   :7  k  :2 Message is "})
        EXPECT_TRUE(logs.sink().Contains(problem)) << problem;
    EXPECT_EQ(Errors(), 5);
    logs.sink().Clear();
    // Stocking can be over while the last units are still in flight, so they get time to land
    // before their positions are read.
    Step(1.1f);
    // Line 1's units sit on their 8 slots, one behind the other.
    for (int k = 0; k < kSlots; ++k) {
        const Vec3 at = cut->items[8 + k]->transform().position();
        EXPECT_NEAR(at.x, 1, 1e-3f);
        EXPECT_NEAR(at.z, 5 + 0.1f * k, 1e-3f);
    }
    // The bar fills up even though some units found no place.
    EXPECT_NEAR(cut->stockingProgress, 1, 1e-5f);
    EXPECT_TRUE(cut->isCutScenePlaying) << "until the selling-price screen closes";
}

TEST_F(CutScenes, LinesFromTheEighthFlyHigher) {
    RegisterProducts({0});
    // The fixture gives a shelf 7 rows, so the line with index 7 would have nowhere to go. This
    // replaces them with 8.
    cut->itemPlacingPositions[0] = Rows(run->world, 0, 8);
    cut->PlayItemsPlacingCutScene({Lines(0, {1, 1, 1, 1, 1, 1, 1, 1})});
    test::StepUntil(run->world, [&] { return !cut->IsStocking(); }, 30);
    const auto& stacks = cut->shelfCurve[0].itemStacks;
    // Spawned at height 0 for a slot at 1: the middle point is at 0.5 plus the line's height.
    EXPECT_NEAR(stacks[6].stack[0].curvePoints[1].y, 0.5f + 0.5f, 1e-4f) << "line 6: default";
    EXPECT_NEAR(stacks[7].stack[0].curvePoints[1].y, 0.5f + 2, 1e-4f) << "line 7: higher";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CutScenes, AnOrderOnShelvesZeroAndTwoStepsByQuartersAndSkipsShelfOne) {
    RegisterProducts({0, 2});
    // The position in the order is the shelf number. Entry 1 stays empty, which is what makes the
    // cutscene pass over shelf 1.
    std::vector<CartItems> order(3);
    order[0] = Lines(0, {1, 1, 1});
    order[2] = Lines(2, {4});
    cut->PlayItemsPlacingCutScene(order);
    // Counts the shelves that have something to stock, not the three entries of the order.
    EXPECT_EQ(cut->stockingBarLength, 2);
    EXPECT_EQ(CameraPosition(), (Vec3{0, 2, -3})) << "shelf 0 first";
    // Shelf 0: 1 s, three lines of (0.1 + 0.1) s, 0.5 s; then straight to shelf 2.
    Step(1.05f);
    EXPECT_NEAR(cut->stockingProgress, 0.25f, 1e-5f);
    // This reaches 2.3 s. Shelf 0 takes 1 + 3 x 0.2 + 0.5 = 2.1 s and is worth two quarters, and
    // shelf 2 has just earned its first, hence 0.75.
    Step(1.25f);
    EXPECT_NEAR(cut->stockingProgress, 0.75f, 1e-5f);
    EXPECT_EQ(CameraPosition(), (Vec3{20, 2, -3})) << "shelf 1 is skipped without waiting";
    EXPECT_TRUE(test::StepUntil(run->world, [&] { return !cut->IsStocking(); }, 30));
    EXPECT_NEAR(cut->stockingProgress, 1, 1e-5f);
    EXPECT_EQ(cut->items.size(), 3u + 4u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CutScenes, ClosingAtTheCounterRestoresItsViewAndTheCopiesGoASecondLater) {
    RegisterProducts({0});
    cut->PlayItemsPlacingCutScene({Lines(0, {2})});
    test::StepUntil(run->world, [&] { return !cut->IsStocking(); }, 30);
    ASSERT_EQ(cut->items.size(), 2u);
    // Follows the object itself, so the test can tell a destroyed copy from one merely dropped
    // from the list.
    const Ref<GameObject> copy = cut->items[0];
    // Set before DeleteItems, which restores the counter's view for a player who is at the
    // counter.
    GameManager::instance->isPlayerAtCounter = true;
    cut->DeleteItems();
    EXPECT_EQ(cutCamera->priority(), CutSceneManager::kOffPriority);
    EXPECT_EQ(counterCamera->priority(), CutSceneManager::kCounterRestorePriority);
    // The counter camera first gets the restore priority and changes to its usual one about half a
    // second later. The copies outlast that change and are gone by 1.05 s.
    Step(0.55f);
    EXPECT_EQ(counterCamera->priority(), CutSceneManager::kCounterPriority);
    EXPECT_TRUE(copy);
    Step(0.5f);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(cut->items.empty());
}

// ---- the goods on the shelves

TEST_F(CutScenes, AShelfShowsAsManyUnitsAsItsWorkingStockUpToItsBlock) {
    GameObject& render = run->world.CreateObject("render");
    ShelfStockRows& stock = render.AddComponent<ShelfStockRows>();
    stock.shelf_Id = 1;
    ShelfStockRows::Row row;
    row.item_Id = 2;
    row.block = run->world.CreateObject("block", &render);
    row.model = "can";
    // Places are filled in this order, front row first, and their number is the most the block can
    // show.
    row.places = {{0, 0, -1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    stock.rows.push_back(row);
    // Refers into the vector of rows, so no row may be added after this point. The list of units
    // is still empty here.
    const auto& units = stock.rows[0].units;
    auto shown = [&] {
        return std::count_if(units.begin(), units.end(),
                             [](const Ref<GameObject>& unit) { return unit->activeSelf(); });
    };
    ShelvesJsonData& shelves = *ShelvesJsonData::Instance;
    // Points straight at the working stock. Writing through it tells nobody, so the shelf has to
    // notice the change by looking at the number itself.
    int& quantity = shelves.shelvesDataListHolder[1].items.availableQuantity[2];
    struct Change {
        const char* what;
        std::function<void()> apply;
        long expected;
    };
    // The changes build on one another and have to run in this order: 3, then 2, back to 3, then
    // 10, of which 4 fit, and last 0.
    const Change changes[] = {
        {"three delivered", [&] { quantity = 3; }, 3},
        {"a customer takes one", [&] { shelves.UpdateQuantity(1, 2); }, 2},
        {"a refused customer's unit comes back", [&] { shelves.AddItemQuantityInStock(1, 2); }, 3},
        {"more than the block holds", [&] { quantity = 10; }, 4},
        {"sold out", [&] { quantity = 0; }, 0},
    };
    for (const Change& change : changes) {
        change.apply();
        test::StepFrames(run->world, 1);
        EXPECT_EQ(shown(), change.expected) << change.what;
        // All four units exist from the first change on, though just three are shown then. Later
        // changes switch units on and off and make no more.
        ASSERT_EQ(units.size(), 4u) << "made when first shown";
        // With nothing expected the first half is true and the front unit is not asked for.
        EXPECT_TRUE(!change.expected || units.front()->activeSelf()) << "front row first";
    }
    EXPECT_EQ(units[3]->transform().localPosition(), (Vec3{0, 0, 2}));
}

}  // namespace
}  // namespace sup
