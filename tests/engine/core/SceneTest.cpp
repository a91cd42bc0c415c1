/*
 * Covers how a world is filled and searched: scenes built by registered functions, copies made
 * from templates, and lookups by name, tag and type. The scene tests count how often each builder
 * runs and use a Marker to recognise what it made. References taken before a load show what was
 * destroyed, since they read null afterwards. The final test mixes searches with adding and
 * destroying, to catch lists that fall out of date.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace sup;

namespace {

struct Marker : Component {
    int value = 0;
};

struct SceneFixture : ::testing::Test {
    World world;
    int builds0 = 0, builds1 = 0;
    void SetUp() override {
        // The builder receives an emptied world apart from kept objects, and counts its runs so
        // that tests can tell a reload from a scene left in place.
        world.RegisterScene(0, "Loading", [this](World& w) {
            ++builds0;
            w.CreateObject("menu").AddComponent<Marker>().value = 0;
        });
        world.RegisterScene(1, "GamePlay", [this](World& w) {
            ++builds1;
            w.CreateObject("store").AddComponent<Marker>().value = 1;
        });
    }
};

}  // namespace

TEST_F(SceneFixture, LoadingReplacesTheSceneAndKeepsSurvivors) {
    world.LoadScene(0);
    GameObject& reporter = world.CreateObject("reporter");
    world.KeepAcrossScenes(reporter);
    Ref<GameObject> menu(world.Find("menu"));
    ASSERT_TRUE(menu);

    world.LoadScene(1);
    // No tick is needed: a load asked for outside a frame has replaced the scene by the time it
    // returns.
    EXPECT_FALSE(menu);
    EXPECT_NE(world.Find("reporter"), nullptr);
    EXPECT_NE(world.Find("store"), nullptr);
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_EQ(world.sceneName(), "GamePlay");
}

TEST_F(SceneFixture, LoadRequestedDuringAFrameHappensAtItsEnd) {
    world.LoadScene(0);
    // Asks for a load from inside Update, while the world is still walking the components that the
    // load will destroy.
    struct Loader : Component {
        void Update() override { world().LoadScene(1); }
    };
    world.Find("menu")->AddComponent<Loader>();
    world.Tick(0.016f);
    EXPECT_EQ(world.sceneIndex(), 1);
    // The request is carried out once, before the tick returns, and the object that made it is
    // gone with its scene.
    EXPECT_EQ(builds1, 1);
    EXPECT_EQ(world.Find("menu"), nullptr);
}

TEST_F(SceneFixture, UnknownIndexLogsAndChangesNothing) {
    world.LoadScene(1);
    ScopedLogCapture logs;
    world.LoadScene(7);
    // An index without a registered scene is refused before anything is torn down, so scene 1 and
    // its store survive.
    EXPECT_TRUE(logs.Contains("scene 7"));
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_NE(world.Find("store"), nullptr);
}

TEST_F(SceneFixture, ReloadingRecreatesEverything) {
    world.LoadScene(1);
    Ref<Marker> first(world.FindComponent<Marker>());
    world.LoadScene(0);
    world.LoadScene(1);
    // Ref follows one particular component, not its type: the new scene has a Marker again, yet
    // the old reference stays null.
    EXPECT_FALSE(first);
    EXPECT_EQ(builds1, 2);
    EXPECT_NE(world.FindComponent<Marker>(), nullptr);
}

TEST(Templates, InstantiatePlacesAndParentsTheCopy) {
    World world;
    // The builder gets a root that already exists and adds components and children to it; the
    // caller's position and parent concern the root alone.
    world.RegisterTemplate("Customer", [](GameObject& root) {
        root.AddComponent<Marker>().value = 5;
        World& w = root.world();
        GameObject& hand = w.CreateObject("hand", &root);
        hand.transform().SetLocalPosition({0.3f, 1, 0});
    });
    GameObject& holder = world.CreateObject("holder");
    holder.transform().SetPosition({10, 0, 0});
    GameObject* c = world.Instantiate("Customer", {1, 0, 2}, Quat::Euler(0, 90, 0), &holder);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent(), &holder);
    // The position given is in world space: x stays 1 although the holder stands at 10. Taken as
    // local, it would come out as 11.
    EXPECT_NEAR(c->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(c->transform().position().z, 2, 1e-5);
    EXPECT_EQ(c->GetComponent<Marker>()->value, 5);
    // The hand turns with its root: local +x becomes world -z.
    const Vec3 hand = c->FindChild("hand")->transform().position();
    // The hand's local (0.3, 1, 0) turned by 90 degrees about y becomes (0, 1, -0.3); added to the
    // root at (1, 0, 2) it gives x 1 and z 1.7.
    EXPECT_NEAR(hand.x, 1, 1e-4);
    EXPECT_NEAR(hand.z, 2 - 0.3f, 1e-4);

    ScopedLogCapture logs;
    // An unknown name gives null and a log line naming it, so callers have to check the result.
    EXPECT_EQ(world.Instantiate("Nope"), nullptr);
    EXPECT_TRUE(logs.Contains("Nope"));
}

TEST(Find, ByTypeTagAndNameSeeActiveObjectsOnly) {
    World world;
    GameObject& a = world.CreateObject("a");
    a.SetTag("NPC");
    a.AddComponent<Marker>();
    GameObject& b = world.CreateObject("b");
    b.SetTag("NPC");
    b.SetActive(false);
    EXPECT_EQ(world.FindGameObjectsWithTag("NPC").size(), 1u);
    EXPECT_EQ(world.Find("b"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("b"), &b);
    a.SetActive(false);
    EXPECT_EQ(world.FindComponent<Marker>(), nullptr);
    // Passing true takes inactive objects into the search.
    EXPECT_NE(world.FindComponent<Marker>(true), nullptr);
}

namespace {
struct Tagged : Component {};
// Derives from Marker, so one component of this type belongs in the results for both types.
struct Special : Marker {};
}  // namespace

// Searches by type stay right while components come and go between them: each list gains the
// new component at its end and loses only what was destroyed, in creation order.
TEST(Find, ListsByTypeFollowAddsAndDestroysInCreationOrder) {
    World world;
    GameObject& a = world.CreateObject("a");
    Marker& first = a.AddComponent<Marker>();
    // Searching before the other components exist matters: a result kept from here would miss
    // those added below. The empty search for Tagged does the same for a type without components.
    EXPECT_EQ(world.FindComponents<Marker>(), (std::vector<Marker*>{&first}));
    EXPECT_TRUE(world.FindComponents<Tagged>().empty());

    GameObject& b = world.CreateObject("b");
    Tagged& tag = b.AddComponent<Tagged>();
    Special& special = b.AddComponent<Special>();  // a Marker too
    GameObject& c = world.CreateObject("c", &b);
    Marker& child = c.AddComponent<Marker>();
    EXPECT_EQ(world.FindComponents<Marker>(), (std::vector<Marker*>{&first, &special, &child}));
    EXPECT_EQ(world.FindComponents<Special>(), (std::vector<Special*>{&special}));
    EXPECT_EQ(world.FindComponents<Tagged>(), (std::vector<Tagged*>{&tag}));

    // Destroying it must remove it from the lists of both Marker and Special, while its object and
    // the Tagged beside it stay.
    world.Destroy(special);
    world.Tick(1.0f / 60);
    EXPECT_EQ(world.FindComponents<Marker>(), (std::vector<Marker*>{&first, &child}));
    EXPECT_TRUE(world.FindComponents<Special>().empty());
    EXPECT_EQ(world.FindComponents<Tagged>(), (std::vector<Tagged*>{&tag}));

    // Goes on the oldest object but was created last, so it belongs at the end: the order follows
    // the components, not their objects.
    Marker& late = a.AddComponent<Marker>();
    world.Destroy(b);  // takes its child along
    world.Tick(1.0f / 60);
    EXPECT_EQ(world.FindComponents<Marker>(), (std::vector<Marker*>{&first, &late}));
    EXPECT_TRUE(world.FindComponents<Tagged>().empty());
    // What remains is first and late; tag went with b, and child with the object under b.
    EXPECT_EQ(world.ComponentCount(), 2u);
}
