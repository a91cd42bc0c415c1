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

namespace sup {
namespace {

template <class T>
Ref<T>& InstanceOf() {
    if constexpr (requires { T::Instance; })
        return T::Instance;
    else
        return T::instance;
}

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

TYPED_TEST(SingletonRule, ASecondCopyDestroysItsOwnObject) {
    World& world = this->run.world;
    TypeParam& first = world.CreateObject("first").AddComponent<TypeParam>();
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
    EXPECT_FALSE(InstanceOf<TypeParam>());
    TypeParam& fresh = world.CreateObject("fresh").AddComponent<TypeParam>();
    EXPECT_EQ(InstanceOf<TypeParam>().get(), &fresh);
}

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
    struct Reviewer : Component {};
    World world;
    EXPECT_EQ(Singleton<Reviewer>::Instance(world), nullptr);
    Reviewer& reviewer = world.CreateObject("review").AddComponent<Reviewer>();
    EXPECT_EQ(Singleton<Reviewer>::Instance(world), &reviewer);
    world.CreateObject("another").AddComponent<Reviewer>();
    EXPECT_EQ(Singleton<Reviewer>::Instance(world), &reviewer);
}

}  // namespace
}  // namespace sup
