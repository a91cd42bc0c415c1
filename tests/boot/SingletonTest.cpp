// The singleton rule: the first copy of a manager claims its instance, a later copy destroys
// its own object and the first keeps serving; a reloaded scene claims again.

#include <gtest/gtest.h>

#include "boot/ItemsManager.h"
#include "boot/MainMenu.h"
#include "common/Singleton.h"
#include "boot/SoundManager.h"
#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "platform/core/World.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/GameRun.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"
#include "common/Analytics.h"
#include "save/InventoryScreens.h"
#include "save/LevelRules.h"
#include "save/PurchaseCutScenes.h"

namespace sup {
namespace {

// Checks which copy of a manager stands behind its static instance after creation, duplication and
// destruction. The typed tests run the same steps for each manager in the list, on a new GameRun
// each time, and InstanceOf hides whether a class spells the member Instance or instance. Those
// managers claim at creation; MainMenu and FirebaseManager claim when they start, so they have
// tests of their own. The last suite checks that the slot of an interface follows the manager
// behind it. Destruction is checked after a Tick.
template <class T>
Ref<T>& InstanceOf() {
    // Chosen at compile time. The branch not taken is dropped for that type, so a class needs just
    // one of the two spellings.
    if constexpr (requires { T::Instance; })
        return T::Instance;
    else
        return T::instance;
}

// The folder is declared first because run is built from its path and has to be destroyed before
// it.
template <class T>
class SingletonRule : public ::testing::Test {
  protected:
    save_test::TempDataFolder folder;
    save_test::GameRun run{folder.path()};
};

using Managers =
    ::testing::Types<SoundManager, ItemsManager, CustomersManager, CutSceneManager, UIManager,
                     GameManager, GameEconomy, ShelvesJsonData, CartsManager, CustomerJsonData>;
TYPED_TEST_SUITE(SingletonRule, Managers);

// The gameplay scene is not loaded here, so no manager of its own can claim the instance ahead of
// the first copy.
TYPED_TEST(SingletonRule, ASecondCopyDestroysItsOwnObject) {
    World& world = this->run.world;
    TypeParam& first = world.CreateObject("first").AddComponent<TypeParam>();
    // Held by Ref because the object is expected to vanish: a Ref then reads as unset, where a
    // plain reference would dangle.
    Ref<GameObject> secondObject(world.CreateObject("second"));
    secondObject->AddComponent<TypeParam>();
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(InstanceOf<TypeParam>().get(), &first);
    EXPECT_FALSE(secondObject) << "the duplicate's object is destroyed";
    EXPECT_NE(world.Find("first"), nullptr);
}

TYPED_TEST(SingletonRule, ADestroyedInstanceCountsAsUnset) {
    World& world = this->run.world;
    GameObject& old = world.CreateObject("old");
    old.AddComponent<TypeParam>();
    world.Destroy(old);
    world.Tick(1.0f / 60.0f);
    // The instance has to read as unset by itself. If it still counted as claimed, the fresh copy
    // below would take itself for a duplicate and destroy its own object.
    EXPECT_FALSE(InstanceOf<TypeParam>());
    TypeParam& fresh = world.CreateObject("fresh").AddComponent<TypeParam>();
    // Checked without a frame in between, which pins the claim to creation.
    EXPECT_EQ(InstanceOf<TypeParam>().get(), &fresh);
}

// Because MainMenu claims at its start, a duplicate lives until the next frame and is destroyed
// there, not as it is added.
TEST(SingletonRule, BootScreenClaimsAtItsStartStep) {
    World world;
    MainMenu& first = world.CreateObject("first").AddComponent<MainMenu>();
    world.Tick(1.0f / 60.0f);
    Ref<GameObject> second(world.CreateObject("second"));
    second->AddComponent<MainMenu>();
    EXPECT_TRUE(second) << "nothing happens at creation";
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(MainMenu::Instance.get(), &first);
    EXPECT_FALSE(second);
}

// The opposite of the usual rule: each reporter that starts overwrites the instance, and the
// earlier one stays in the world.
TEST(SingletonRule, ReporterKeepsDuplicatesAndTheLatestStartedWins) {
    World world;
    world.CreateObject("first").AddComponent<FirebaseManager>();
    world.Tick(1.0f / 60.0f);
    FirebaseManager& second = world.CreateObject("second").AddComponent<FirebaseManager>();
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(FirebaseManager::Instance.get(), &second);
    EXPECT_EQ(world.FindComponents<FirebaseManager>().size(), 2u);
}

TEST(SingletonLookup, FindsTheSceneObjectOnFirstUseAndCachesIt) {
    // A type local to this test, so no other test can have filled its cached instance.
    struct Reviewer : Component {};
    World world;
    // An empty result is not remembered: the same call finds the object once it exists.
    EXPECT_EQ(Singleton<Reviewer>::Instance(world), nullptr);
    Reviewer& reviewer = world.CreateObject("review").AddComponent<Reviewer>();
    EXPECT_EQ(Singleton<Reviewer>::Instance(world), &reviewer);
    world.CreateObject("another").AddComponent<Reviewer>();
    EXPECT_EQ(Singleton<Reviewer>::Instance(world), &reviewer);
}

// The lower floors reach a manager of a floor above through the interface it implements: the
// copy that claimed its instance, with the interface's slot then following the same rule (the
// latest started reporter wins; a destroyed manager reads as unset).
template <class M, class I>
struct Implements {
    using Manager = M;
    using Interface = I;
};

// Takes the folder and run from the fixture of the manager in the pair, so both suites start from
// the same state.
template <class T>
class InterfaceSlot : public SingletonRule<typename T::Manager> {};
using Implementors =
    ::testing::Types<Implements<UIManager, InventoryScreens>,
                     Implements<CutSceneManager, PurchaseCutScenes>,
                     Implements<GameManager, LevelRules>, Implements<FirebaseManager, Analytics>>;
TYPED_TEST_SUITE(InterfaceSlot, Implementors);

TYPED_TEST(InterfaceSlot, FollowsTheClaimedCopyAndReadsUnsetOnceItIsGone) {
    using Manager = typename TypeParam::Manager;
    using Interface = typename TypeParam::Interface;
    World& world = this->run.world;
    GameObject& firstObject = world.CreateObject("first");
    Manager& first = firstObject.AddComponent<Manager>();
    world.Tick(1.0f / 60.0f);
    // The cast matters because an interface that is a second base can lie at another address than
    // the manager itself.
    EXPECT_EQ(Interface::current.get(), static_cast<Interface*>(&first));

    GameObject& secondObject = world.CreateObject("second");
    Manager& second = secondObject.AddComponent<Manager>();
    world.Tick(1.0f / 60.0f);
    // Which copy wins depends on the manager: UIManager keeps the first, FirebaseManager takes the
    // second. The test asks instead of assuming, and compares first and second by address alone,
    // as the loser may already be destroyed.
    Manager* claimed = InstanceOf<Manager>().get();
    ASSERT_TRUE(claimed == &first || claimed == &second);
    EXPECT_EQ(Interface::current.get(), static_cast<Interface*>(claimed));

    world.Destroy(claimed->gameObject());
    world.Tick(1.0f / 60.0f);
    // The slot does not fall back to another copy. With FirebaseManager the first reporter is
    // still in the world at this point, yet the slot is empty.
    EXPECT_EQ(Interface::current.get(), nullptr);
}

}  // namespace
}  // namespace sup
