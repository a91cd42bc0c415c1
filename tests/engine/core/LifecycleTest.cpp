/*
 * Pins down when a world calls the steps of its components, using recorders that append a labelled
 * line to a shared log. Objects are created or loaded, time is stepped, and the log is compared
 * with the expected order; clearing it in between isolates one phase. The tests cover creation,
 * the order within a frame, fixed steps, deferred destruction, activation and the delivery of
 * trigger steps to both objects involved. Each log is declared before its World, so it outlives
 * the components that hold a reference to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "support/Steps.h"

using namespace sup;

namespace {

// Records every step it receives, prefixed with its label.
class Recorder : public Component {
public:
    // Keeps a reference to the caller's log, which must therefore live longer than the component.
    Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    void Awake() override { log_.push_back(label_ + ".Awake"); }
    void OnEnable() override { log_.push_back(label_ + ".OnEnable"); }
    void Start() override { log_.push_back(label_ + ".Start"); }
    void Update() override { log_.push_back(label_ + ".Update"); }
    void LateUpdate() override { log_.push_back(label_ + ".LateUpdate"); }
    void FixedUpdate() override { log_.push_back(label_ + ".FixedUpdate"); }
    void OnDisable() override { log_.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(label_ + ".OnDestroy"); }

private:
    std::vector<std::string>& log_;
    std::string label_;
};

// Matches the end of each line, so the leading dot matters: ".Update" leaves out "a.LateUpdate"
// and "a.FixedUpdate", while a bare "Update" would count them too.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& step) {
    std::vector<std::string> out;
    for (const auto& l : log)
        if (l.ends_with(step)) out.push_back(l);
    return out;
}

}  // namespace

TEST(Lifecycle, SceneCreationStepsAllRunBeforeAnyStart) {
    std::vector<std::string> log;
    World world;
    world.RegisterScene(0, "test", [&](World& w) {
        w.CreateObject("a").AddComponent<Recorder>(log, "a");
        w.CreateObject("b").AddComponent<Recorder>(log, "b");
        EXPECT_TRUE(log.empty()) << "creation steps wait until the scene is built";
    });
    world.LoadScene(0);
    // Awake and OnEnable run as a pair for one object before the next object gets its own, in
    // creation order.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    world.Tick(1.0f / 60);
    ASSERT_GE(log.size(), 8u);
    EXPECT_EQ(log[4], "a.Start");
    EXPECT_EQ(log[5], "b.Start");
    // Update comes directly after the two Starts because 1/60 s is shorter than the fixed step of
    // 0.02 s, so this frame has no FixedUpdate.
    EXPECT_EQ(log[6], "a.Update");
}

TEST(Lifecycle, FrameOrderIsFixedThenUpdateThenLate) {
    std::vector<std::string> log;
    World world;
    world.CreateObject("a").AddComponent<Recorder>(log, "a");
    // Outside a scene load Awake and OnEnable run as soon as the component is added; they are
    // dropped here so that the log holds one frame.
    log.clear();
    // 0.02 s is exactly one fixed step, so each kind of step shows up once.
    world.Tick(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsAccumulateAtFiftyPerSecond) {
    std::vector<std::string> log;
    World world;
    world.CreateObject("a").AddComponent<Recorder>(log, "a");
    // 60 frames make one second: 50 fixed steps of 0.02 s against 60 updates. The time left over
    // from a frame has to carry into the next for the count to come out.
    test::StepFrames(world, 60);
    EXPECT_EQ(Only(log, "FixedUpdate").size(), 50u);
    EXPECT_EQ(Only(log, ".Update").size(), 60u);

    log.clear();
    world.SetTimeScale(0);
    test::StepFrames(world, 30);
    EXPECT_TRUE(Only(log, "FixedUpdate").empty()) << "a paused game takes no physics steps";
    // Update keeps running at time scale 0, so code that must stand still in a pause has to look
    // at the scaled time itself.
    EXPECT_EQ(Only(log, ".Update").size(), 30u);
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
    std::vector<std::string> log;
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    auto& rec = child.AddComponent<Recorder>(log, "child");
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recRef(rec);
    world.Tick(0.016f);

    world.Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    // The object is marked at once, though references to it still resolve until the frame ends.
    EXPECT_TRUE(parent.IsDestroyed());
    log.clear();
    world.Tick(0.016f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef) << "children and their components go too";
    // The child gets no Update in its last frame: being under a destroyed parent already takes it
    // out of the frame's steps.
    EXPECT_EQ(log, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyWaitsScaledSeconds) {
    World world;
    Ref<GameObject> ref(world.CreateObject("bag"));
    world.Destroy(*ref, 2.0f);
    // 119 frames are about 1.98 s, just short of the delay; two more make about 2.02 s and pass
    // it.
    test::StepFrames(world, 119);
    EXPECT_TRUE(ref);
    test::StepFrames(world, 2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DeactivationDisablesSubtreeAndActivationWakesLateObjects) {
    std::vector<std::string> log;
    World world;
    GameObject& panel = world.CreateObject("panel");
    panel.SetActive(false);
    GameObject& button = world.CreateObject("button", &panel);
    // The recorder is added under an inactive parent, so its Awake is put off until the whole
    // chain above it is active. The button's own flag stays true throughout.
    button.AddComponent<Recorder>(log, "button");
    EXPECT_TRUE(log.empty()) << "no Awake while the parent is inactive";
    EXPECT_FALSE(button.activeInHierarchy());
    EXPECT_TRUE(button.activeSelf());

    panel.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"button.Awake", "button.OnEnable"}));
    panel.SetActive(false);
    EXPECT_EQ(log.back(), "button.OnDisable");
    log.clear();
    world.Tick(0.016f);
    // The panel went inactive again before the first tick, so the button has had its Awake but not
    // its Start, and neither may run now.
    EXPECT_TRUE(log.empty()) << "inactive objects neither start nor update";
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesButKeepsItsObject) {
    std::vector<std::string> log;
    World world;
    auto& rec = world.CreateObject("a").AddComponent<Recorder>(log, "a");
    world.Tick(0.016f);
    rec.SetEnabled(false);
    EXPECT_EQ(log.back(), "a.OnDisable");
    log.clear();
    world.Tick(0.016f);
    EXPECT_TRUE(log.empty());
    rec.SetEnabled(true);
    // Enabling calls OnEnable right away, without waiting for a tick, and does not repeat Awake.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable"}));
}

TEST(Lifecycle, ComponentDestroyRemovesOnlyThatComponent) {
    std::vector<std::string> log;
    World world;
    GameObject& o = world.CreateObject("o");
    auto& a = o.AddComponent<Recorder>(log, "a");
    o.AddComponent<Recorder>(log, "b");
    world.Destroy(a);
    world.Tick(0.016f);
    ASSERT_EQ(o.GetComponents<Recorder>().size(), 1u);
    // The count of 1 also shows that an object's transform is not counted as a component.
    EXPECT_EQ(world.ComponentCount(), 1u);
}

namespace {

// Records the trigger steps it receives; Stay comes from a type below it.
class TriggerListener : public Component {
public:
    TriggerListener(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnTriggerEnter(GameObject& other) override { log_.push_back(label_ + ".Enter " + other.name()); }
    void OnTriggerExit(GameObject& other) override { log_.push_back(label_ + ".Exit " + other.name()); }

protected:
    std::vector<std::string>& log_;
    std::string label_;
};

// Adds Stay to the inherited Enter and Exit, which gives the tests one listener type with all
// three steps and one without Stay.
class StayListener : public TriggerListener {
public:
    using TriggerListener::TriggerListener;
    void OnTriggerStay(GameObject& other) override { log_.push_back(label_ + ".Stay " + other.name()); }
};

class Silent : public Component {};

// Checked while compiling: which steps a type handles is worked out from its overrides, and an
// override inherited from a base counts as well, as with StayListener.
static_assert(!kHandlesTriggers<Silent>);
static_assert(!kHandlesTriggers<Recorder>);
static_assert(kHandlesTriggers<TriggerListener>);
static_assert(kHandlesTriggers<StayListener>);
// The frame's steps are called only on the types that override them.
static_assert(kFrameSteps<Silent> == 0);
static_assert(kFrameSteps<StayListener> == 0);
// Recorder also overrides Start, Awake and others, but the mask has bits for the repeated steps of
// a frame alone, so the comparison is exact.
static_assert(kFrameSteps<Recorder> ==
              (frame_steps::kUpdate | frame_steps::kLateUpdate | frame_steps::kFixedUpdate));

}  // namespace

// Trigger steps skip the components that have none; the rest get them on both sides, also
// after a sibling listener is destroyed or one is added later.
TEST(Lifecycle, TriggerStepsReachEveryListenerOnBothObjects) {
    std::vector<std::string> log;
    World world;
    GameObject& zone = world.CreateObject("zone");
    GameObject& shelf = world.CreateObject("shelf");
    GameObject& player = world.CreateObject("player");
    shelf.AddComponent<Silent>();
    zone.AddComponent<Silent>();
    auto& first = zone.AddComponent<StayListener>(log, "zone1");
    zone.AddComponent<TriggerListener>(log, "zone2");
    world.Tick(0.016f);

    world.DeliverTrigger(World::TriggerPhase::Stay, zone, shelf);
    // One line is right: zone2 has no Stay step, and the shelf carries just a component without
    // trigger steps.
    EXPECT_EQ(log, (std::vector<std::string>{"zone1.Stay shelf"}));

    log.clear();
    // Removing one listener and adding another between deliveries catches a list of listeners that
    // was kept from the first delivery. The tick lets the destruction take effect.
    world.Destroy(first);
    player.AddComponent<StayListener>(log, "player");
    world.Tick(0.016f);
    world.DeliverTrigger(World::TriggerPhase::Enter, zone, player);
    world.DeliverTrigger(World::TriggerPhase::Stay, zone, player);
    world.DeliverTrigger(World::TriggerPhase::Exit, zone, player);
    // The first object's listeners are told before the second's, and each hears the name of the
    // other object. Stay reaches the player alone, because zone1 is gone and zone2 does not handle
    // it.
    EXPECT_EQ(log, (std::vector<std::string>{"zone2.Enter player", "player.Enter zone", "player.Stay zone",
                                             "zone2.Exit player", "player.Exit zone"}));
}
