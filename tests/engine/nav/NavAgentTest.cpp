/*
 * Drives agents through a baked test store and checks what the navigation world reports about
 * them: paths, positions, speed, facing, errors and handle counts. A typical test adds an agent,
 * gives it a destination and steps the world, since the path is found during Update and not by
 * SetDestination. The refusal tests also read the captured log, to see that a bad call was
 * reported and changed nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/nav/NavTestFixture.h"
#include "platform/nav/ScopedAgent.h"
#include "support/CaseName.h"

namespace sup::test {
namespace {

using NavAgents = NavStoreTest;

class NavDestinations : public NavStoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(NavDestinations, AgentFromTheSpawnReachesThePoint) {
    const NamedPoint goal = store.Destinations()[GetParam()];
    const AgentId id = Add(store.spawn, Walker(0.3f));
    ASSERT_TRUE(WalkTo(id, goal.position)) << "never reached " << goal.name;
    EXPECT_LE(world->RemainingDistance(id), 0.3f);
    EXPECT_LT(PlanarDistance(world->Position(id), goal.position), 0.3f + 0.1f);
    EXPECT_TRUE(world->HasPath(id));
    EXPECT_TRUE(logs.sink().Lines(LogLevel::Warning).empty());
}

// Range(0, 6) yields the indices 0 to 5, so the store needs at least six destinations, and a
// seventh would not be walked here. Spaces become underscores because gtest accepts only letters,
// digits and underscores in a case name.
INSTANTIATE_TEST_SUITE_P(Store, NavDestinations, ::testing::Range(0, 6), [](const auto& info) {
    std::string name = MakeTestStore().Destinations()[info.param].name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// One agent walks all the legs, so each starts where the last one ended. It is left stopped at
// every point, which is why the next turn must release it before WalkTo.
TEST_F(NavAgents, WalksACustomerRouteStoppingAtEachPoint) {
    const AgentId id = Add(store.spawn, Walker(0.3f));
    for (const NamedPoint& leg : store.Destinations()) {
        SCOPED_TRACE(leg.name);
        world->SetStopped(id, false);
        ASSERT_TRUE(WalkTo(id, leg.position));
        world->SetStopped(id, true);
        EXPECT_LT(PlanarDistance(world->Position(id), leg.position), 0.4f);
    }
}

// SetDestination only queues the search, so both queries are checked on either side of the one
// Update that completes it: idle, then pending, then with a path.
TEST_F(NavAgents, PathPendingFlipsInTheUpdateThatFindsThePath) {
    const AgentId id = Add(store.spawn);
    EXPECT_FALSE(world->PathPending(id));
    EXPECT_FALSE(world->HasPath(id));
    ASSERT_TRUE(world->SetDestination(id, store.queue));
    EXPECT_TRUE(world->PathPending(id));
    EXPECT_FALSE(world->HasPath(id));
    world->Update(kFrame);
    EXPECT_FALSE(world->PathPending(id));
    EXPECT_TRUE(world->HasPath(id));
    EXPECT_LT(PlanarDistance(world->PathEndPosition(id), store.queue), 0.05f);
}

// One iteration per frame is too little to finish a search, so the requests wait their turn. More
// than 8 frames for four agents means over two frames per search on average.
TEST_F(NavAgents, SmallSearchBudgetSpreadsPathsOverFrames) {
    world->SetPathfindingIterationsPerFrame(1);
    EXPECT_EQ(world->PathfindingIterationsPerFrame(), 1);
    std::vector<AgentId> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(Add({2.0f + static_cast<float>(i), 0, 2}));
        ASSERT_TRUE(world->SetDestination(ids.back(), store.shelfPoints[3].position));
    }
    int frames = 0;
    // The frame cap turns a search that never ends into a failure instead of an endless loop. The
    // order check fails if ids[2] has its path while ids[1], which asked earlier, still waits.
    while (
        std::any_of(ids.begin(), ids.end(), [&](AgentId id) { return world->PathPending(id); })) {
        ASSERT_LT(++frames, 10000);
        // First asked, first served.
        EXPECT_TRUE(!world->PathPending(ids[1]) || world->PathPending(ids[2]));
        world->Update(kFrame);
    }
    EXPECT_GT(frames, 4 * 2);
    for (const AgentId id : ids) EXPECT_TRUE(world->HasPath(id));
}

// With a new search under way the agent still holds its first path. The path end must stay at the
// old goal, while the remaining distance already refers to the new one, as a straight line to its
// snapped position on the mesh.
TEST_F(NavAgents, WhilePendingTheOldPathEndAndStraightDistanceAreReported) {
    const AgentId id = Add(store.spawn, Walker(0.3f));
    ASSERT_TRUE(WalkTo(id, store.queue));
    const Vec3 oldEnd = world->PathEndPosition(id);
    world->SetPathfindingIterationsPerFrame(1);
    ASSERT_TRUE(world->SetDestination(id, store.shelfPoints[0].position));
    world->Update(kFrame);
    ASSERT_TRUE(world->PathPending(id));
    EXPECT_LT(PlanarDistance(world->PathEndPosition(id), oldEnd), 1e-3f);
    EXPECT_NEAR(
        world->RemainingDistance(id),
        Distance(world->Position(id), *world->SamplePosition(store.shelfPoints[0].position, 1)),
        0.05f);
}

TEST_F(NavAgents, RemainingDistanceFallsAsItWalks) {
    const AgentId id = Add(store.spawn, Walker(0.2f));
    const Vec3 goal = store.shelfPoints[3].position;
    ASSERT_TRUE(world->SetDestination(id, goal));
    world->Update(kFrame);
    float last = world->RemainingDistance(id);
    // Around the front wall and the shelves the path is longer than the straight line.
    EXPECT_GT(last, Distance(store.spawn, goal));
    int frames = 0;
    while (!Arrived(id)) {
        ASSERT_LT(++frames, 60 * 60);
        world->Update(kFrame);
        const float now = world->RemainingDistance(id);
        // A rise of up to 2 cm a frame is tolerated. Comparing with the previous frame, not with
        // the start, catches a jump anywhere along the way.
        EXPECT_LE(now, last + 0.02f);
        last = now;
    }
    EXPECT_LE(last, 0.2f);
}

// The remaining path is measured when asked: asking seldom must give the very value asking every
// frame gives, and the walk must not depend on who asked.
TEST_F(NavAgents, RemainingDistanceAskedSeldomMatchesAskedEveryFrame) {
    // A second world, baked from the same geometry and given the same calls in the same order. The
    // comparisons below are exact, with no tolerance, so both simulations must be deterministic.
    const auto other = CreateDetourNavigationWorld();
    ASSERT_TRUE(other->Bake(store.geometry, StoreBakeSettings()));
    const AgentId id = Add(store.spawn, Walker(0.2f));
    const AgentId twin = other->AddAgent(store.spawn, Walker(0.2f));
    const Vec3 goal = store.shelfPoints[3].position;
    ASSERT_TRUE(world->SetDestination(id, goal));
    ASSERT_TRUE(other->SetDestination(twin, goal));
    for (int frame = 0; frame < 60 * 30; ++frame) {
        world->Update(kFrame);
        other->Update(kFrame);
        const float every = world->RemainingDistance(id);
        // The first world is measured on each of the 1800 frames, the second only on frames 0, 25,
        // 50 and so on to 1775, which makes 72 readings.
        if (frame % 25 == 0) {
            ASSERT_EQ(other->RemainingDistance(twin), every) << "frame " << frame;
            ASSERT_EQ(other->Position(twin), world->Position(id)) << "frame " << frame;
        }
    }
    EXPECT_TRUE(Arrived(id));
    EXPECT_EQ(other->Position(twin), world->Position(id));
}

// The arrival test may skip measuring a path that is plainly long: it must answer as the
// measured distance does, every frame of a walk around the shelves, near the end and far from it.
TEST_F(NavAgents, RemainingDistanceWithinAnswersAsTheMeasuredDistance) {
    const AgentId id = Add(store.spawn, Walker(0.2f));
    ASSERT_TRUE(world->SetDestination(id, store.shelfPoints[3].position));
    // Used in turn by frame number: frame 1 takes 0.2, frame 5 takes 10.0 and frame 6 wraps round
    // to 0.0. RemainingDistanceWithin thus meets limits on both sides of the real distance as the
    // path shrinks.
    const std::vector<float> limits = {0.0f, 0.2f, 0.5f, 1.5f, 4.0f, 10.0f};
    int frames = 0;
    do {
        ASSERT_LT(++frames, 60 * 60);
        world->Update(kFrame);
        // Asked first, before anything has measured the path this frame; a limit a frame in turn.
        const float limit = limits[static_cast<std::size_t>(frames) % limits.size()];
        const bool within = world->RemainingDistanceWithin(id, limit);
        ASSERT_EQ(within, world->RemainingDistance(id) <= limit)
            << "frame " << frames << ", limit " << limit << ", remaining " << world->RemainingDistance(id);
    } while (!Arrived(id));
}

class NavStoppingDistance : public NavStoreTest, public ::testing::WithParamInterface<float> {};

TEST_P(NavStoppingDistance, BrakesToAHaltWithinIt) {
    const float stop = GetParam();
    const AgentId id = Add(store.spawn, Walker(stop));
    const Vec3 goal = store.shelfPoints[1].position;
    ASSERT_TRUE(WalkTo(id, goal));
    Run(1.0f);
    EXPECT_LT(PlanarSpeed(world->Velocity(id)), 0.01f);
    // With a stopping distance of 0.5 the halt must fall between 0.2 and 0.5 m from the path end.
    // For 0 the lower bound is negative and holds by itself, while the upper one demands exactly
    // 0.
    EXPECT_LE(world->RemainingDistance(id), stop);
    // Braking from 1.5 m/s at 8 m/s^2 carries it about 0.14 m further.
    EXPECT_GE(world->RemainingDistance(id), stop - 0.3f);
    const Vec3 settled = world->Position(id);
    Run(1.0f);
    EXPECT_LT(PlanarDistance(world->Position(id), settled), 0.01f);
    EXPECT_TRUE(world->HasPath(id));
}

INSTANTIATE_TEST_SUITE_P(Distances, NavStoppingDistance, ::testing::Values(0.0f, 0.1f, 0.5f, 1.5f),
                         [](const auto& info) { return "Metres" + test::CaseName(info.param); });

// Stopping is a pause, not a cancel: the velocity drops to zero at once, the position holds
// exactly and the path survives, so releasing the agent lets it finish without a new
// SetDestination.
TEST_F(NavAgents, StoppedAgentStandsStillAndKeepsItsPath) {
    const AgentId id = Add(store.spawn);
    ASSERT_TRUE(world->SetDestination(id, store.shelfPoints[2].position));
    Run(3.0f);
    ASSERT_GT(PlanarSpeed(world->Velocity(id)), 0.5f);
    world->SetStopped(id, true);
    EXPECT_TRUE(world->IsStopped(id));
    EXPECT_EQ(world->Velocity(id), Vec3{});
    const Vec3 held = world->Position(id);
    const float remaining = world->RemainingDistance(id);
    Run(2.0f);
    EXPECT_EQ(world->Position(id), held);
    EXPECT_TRUE(world->HasPath(id));
    EXPECT_NEAR(world->RemainingDistance(id), remaining, 1e-3f);

    world->SetStopped(id, false);
    EXPECT_TRUE(RunUntil([&] { return Arrived(id); }, 30.0f));
}

TEST_F(NavAgents, StoppedAgentIsNotPushedByAWalker) {
    // The post stands at x 10, z 19, and the walker goes from z 14 to z 24 at x 10.2, so its
    // straight line passes 0.2 m from the post's centre.
    const Vec3 aisle{10, 0, 19};
    const AgentId post = Add(aisle);
    world->SetStopped(post, true);
    const Vec3 held = world->Position(post);
    // Without avoidance the walker runs into the post and has to be shoved around it.
    AgentParams blind = Walker();
    blind.avoidanceQuality = AvoidanceQuality::None;
    const AgentId walker = Add({10.2f, 0, 14}, blind);
    ASSERT_TRUE(world->SetDestination(walker, {10.2f, 0, 24}));
    float closest = 1e9f;
    const bool arrived = RunUntil(
        [&] {
            closest = std::min(closest, PlanarDistance(world->Position(walker), held));
            return Arrived(walker);
        },
        30.0f);
    EXPECT_TRUE(arrived);
    EXPECT_LT(closest, 2 * blind.radius);  // they did touch
    EXPECT_EQ(world->Position(post), held);
}

TEST_F(NavAgents, DisabledAgentLeavesTheCrowdAndComesBackWhereItWas) {
    const AgentId id = Add(store.spawn);
    ASSERT_TRUE(world->SetDestination(id, store.queue));
    Run(2.0f);
    ASSERT_TRUE(world->SetEnabled(id, false));
    EXPECT_FALSE(world->IsEnabled(id));
    EXPECT_FALSE(world->HasPath(id));
    EXPECT_EQ(world->Velocity(id), Vec3{});
    const Vec3 kept = world->Position(id);
    Run(1.0f);
    EXPECT_EQ(world->Position(id), kept);
    EXPECT_FALSE(world->SetDestination(id, store.queue));
    EXPECT_TRUE(logs.Contains("SetDestination needs an enabled agent"));
    EXPECT_EQ(world->Params(id).speed, Walker().speed);

    // Another agent walks straight through its place while it is out of the crowd.
    const AgentId other = Add(kept + Vec3{0, 0, -1.5f});
    ASSERT_TRUE(world->SetDestination(other, kept + Vec3{0, 0, 1.5f}));
    float closest = 1e9f;
    // Arrival does not matter here, only how near the walker came: passing within 0.2 m of the
    // spot shows that the disabled agent no longer blocks it.
    RunUntil(
        [&] {
            closest = std::min(closest, PlanarDistance(world->Position(other), kept));
            return Arrived(other);
        },
        10.0f);
    EXPECT_LT(closest, 0.2f);
    // Gone before the first agent returns, so that it cannot push that agent away from the spot
    // checked below.
    world->RemoveAgent(other);

    ASSERT_TRUE(world->SetEnabled(id, true));
    EXPECT_TRUE(world->IsEnabled(id));
    EXPECT_LT(PlanarDistance(world->Position(id), kept), 0.05f);
    EXPECT_TRUE(WalkTo(id, store.queue));
}

// The path goes at once but the speed does not: the remaining distance reads 0 and the path end
// falls back to the agent's own position, while the velocity gets a second to die down.
// SetStopped, by contrast, zeroes it immediately.
TEST_F(NavAgents, ResetPathBrakesToAHalt) {
    const AgentId id = Add(store.spawn);
    ASSERT_TRUE(world->SetDestination(id, store.shelfPoints[0].position));
    Run(3.0f);
    world->ResetPath(id);
    EXPECT_FALSE(world->HasPath(id));
    EXPECT_FALSE(world->PathPending(id));
    EXPECT_EQ(world->RemainingDistance(id), 0.0f);
    EXPECT_EQ(world->PathEndPosition(id), world->Position(id));
    Run(1.0f);
    EXPECT_LT(PlanarSpeed(world->Velocity(id)), 0.01f);
}

// The search is meant to be still unfinished when ResetPath is called. If the request stayed in
// the queue, a path could turn up in the 3 seconds that follow and the agent would leave its spawn
// point.
TEST_F(NavAgents, ResetPathDropsAPendingSearch) {
    world->SetPathfindingIterationsPerFrame(1);
    const AgentId id = Add(store.spawn);
    ASSERT_TRUE(world->SetDestination(id, store.shelfPoints[3].position));
    world->Update(kFrame);
    world->ResetPath(id);
    Run(3.0f);
    EXPECT_FALSE(world->HasPath(id));
    EXPECT_LT(PlanarDistance(world->Position(id), *world->SamplePosition(store.spawn, 1)), 0.05f);
}

TEST_F(NavAgents, WarpMovesOntoTheMeshAndClearsThePath) {
    const AgentId id = Add(store.spawn);
    ASSERT_TRUE(world->SetDestination(id, store.queue));
    world->Update(kFrame);
    // The target is 0.4 m above the floor, but the agent must land on the mesh, so its height is
    // checked against 0 and not 0.4.
    ASSERT_TRUE(world->Warp(id, {10, 0.4f, 10}));
    EXPECT_LT(PlanarDistance(world->Position(id), {10, 0, 10}), 0.01f);
    EXPECT_NEAR(world->Position(id).y, 0.0f, 0.15f);
    EXPECT_FALSE(world->HasPath(id));
    EXPECT_EQ(world->Velocity(id), Vec3{});

    const Vec3 before = world->Position(id);
    EXPECT_FALSE(world->Warp(id, {100, 0, 100}));
    EXPECT_TRUE(logs.Contains("Warp found no mesh"));
    EXPECT_EQ(world->Position(id), before);
    EXPECT_TRUE(WalkTo(id, store.queue));
}

class NavSpeeds : public NavStoreTest, public ::testing::WithParamInterface<float> {};

// The lane from x 2 to x 18 gives 16 m to pick up speed. For 0.8 m/s the fastest speed seen must
// lie between 0.72 and 0.808, so an agent that overshoots the setting fails, and so does one that
// never gets near it.
TEST_P(NavSpeeds, WalkNeverExceedsTheSpeedAndReachesIt) {
    const float speed = GetParam();
    const AgentId id = Add({2, 0, 3});
    world->SetSpeed(id, speed);
    EXPECT_EQ(world->Params(id).speed, speed);
    ASSERT_TRUE(world->SetDestination(id, {18, 0, 3}));
    float fastest = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            fastest = std::max(fastest, PlanarSpeed(world->Velocity(id)));
            return Arrived(id);
        },
        60.0f));
    EXPECT_LE(fastest, speed * 1.01f);
    EXPECT_GE(fastest, speed * 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, NavSpeeds, ::testing::Values(0.8f, 1.5f, 3.0f),
                         [](const auto& info) {
                             return "MetresPerSecond" + test::CaseName(info.param);
                         });

TEST_F(NavAgents, FacingTurnsTowardTheWalkAtTheAngularSpeed) {
    AgentParams params = Walker();
    params.angularSpeed = 90.0f;
    const AgentId id = Add({18, 0, 3}, params);
    EXPECT_EQ(world->Rotation(id), Quat{});
    ASSERT_TRUE(world->SetDestination(id, {2, 0, 3}));  // toward -x: a quarter turn left
    // The first update finds the path, so a second one is run to give the turn time to begin. The
    // bound allows 90 degrees a second for both frames.
    world->Update(kFrame);
    world->Update(kFrame);
    // Forward is +z, so the z of the facing vector is the cosine of the angle turned. The clamp is
    // needed because rounding can push it just above 1, where acos returns NaN.
    const Vec3 early = world->Rotation(id) * Vec3::Forward();
    EXPECT_LE(std::acos(std::clamp(early.z, -1.0f, 1.0f)) * maths::Rad2Deg,
              90.0f * 2 * kFrame + 0.01f);
    Run(2.0f);
    const Vec3 facing = world->Rotation(id) * Vec3::Forward();
    EXPECT_NEAR(facing.x, -1.0f, 0.02f);
}

TEST_F(NavAgents, SettersRefuseBadValuesAndKeepTheOldOnes) {
    const AgentId id = Add(store.spawn);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four bad values, which together must log four errors and leave their fields alone. NaN fails
    // every ordered comparison, so a plain below-zero test would let it through.
    world->SetSpeed(id, -1.0f);
    world->SetAcceleration(id, nan);
    world->SetStoppingDistance(id, -0.5f);
    world->SetAvoidanceQuality(id, static_cast<AvoidanceQuality>(9));
    const AgentParams p = world->Params(id);
    EXPECT_EQ(p.speed, Walker().speed);
    EXPECT_EQ(p.acceleration, Walker().acceleration);
    EXPECT_EQ(p.stoppingDistance, Walker().stoppingDistance);
    EXPECT_EQ(p.avoidanceQuality, Walker().avoidanceQuality);
    EXPECT_EQ(logs.sink().Lines(LogLevel::Error).size(), 4u);

    world->SetStoppingDistance(id, 0.7f);
    world->SetAcceleration(id, 4.0f);
    world->SetAvoidanceQuality(id, AvoidanceQuality::Low);
    EXPECT_EQ(world->Params(id).stoppingDistance, 0.7f);
    EXPECT_EQ(world->Params(id).acceleration, 4.0f);
    EXPECT_EQ(world->Params(id).avoidanceQuality, AvoidanceQuality::Low);
}

TEST_F(NavAgents, GlobalSettingsRefuseBadValues) {
    // Known good values for the refused calls to keep. Three bad times and two bad budgets follow,
    // which gives the five errors counted at the end.
    world->SetAvoidancePredictionTime(1.5f);
    world->SetPathfindingIterationsPerFrame(250);
    for (const float t : {0.0f, -2.0f, std::numeric_limits<float>::infinity()}) {
        world->SetAvoidancePredictionTime(t);
    }
    world->SetPathfindingIterationsPerFrame(0);
    world->SetPathfindingIterationsPerFrame(-5);
    EXPECT_EQ(world->AvoidancePredictionTime(), 1.5f);
    EXPECT_EQ(world->PathfindingIterationsPerFrame(), 250);
    EXPECT_EQ(logs.sink().Lines(LogLevel::Error).size(), 5u);
}

TEST_F(NavAgents, UpdateRefusesABadTimeStep) {
    const AgentId id = Add(store.spawn);
    ASSERT_TRUE(world->SetDestination(id, store.queue));
    world->Update(kFrame);
    // Gets the agent walking first, so that a wrongly accepted time step would show as movement.
    Run(1.0f);
    const Vec3 before = world->Position(id);
    world->Update(-kFrame);
    world->Update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(world->Position(id), before);
    EXPECT_TRUE(logs.Contains("Update needs a time step of 0 or more"));
}

// One way to spoil an otherwise valid AddAgent call. spoil may change the parameters or the start
// position, and message is a piece of text that the log must then contain.
struct BadAgent {
    const char* name;
    std::function<void(AgentParams&, Vec3&)> spoil;
    const char* message;
};

class NavBadAgent : public NavStoreTest, public ::testing::WithParamInterface<BadAgent> {};

// Starts from good inputs and breaks one thing, so the logged message can be tied to that fault.
// The handle count must stay 0, because a refused agent may not take up a handle.
TEST_P(NavBadAgent, AddAgentRefusesWithAClearError) {
    AgentParams params = Walker();
    Vec3 at = store.spawn;
    GetParam().spoil(params, at);
    EXPECT_FALSE(world->AddAgent(at, params).IsValid());
    EXPECT_TRUE(logs.Contains(GetParam().message)) << "log lacks: " << GetParam().message;
    EXPECT_EQ(world->LiveHandleCount(), 0u);
}

// The names become gtest case names, so they hold letters only. The last two cases both spoil the
// position but expect different messages: one point is finite with no mesh near it, the other is
// not finite at all.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NavBadAgent,
    ::testing::Values(
        BadAgent{"ZeroRadius", [](AgentParams& p, Vec3&) { p.radius = 0; }, "radius"},
        BadAgent{"HugeRadius", [](AgentParams& p, Vec3&) { p.radius = 5; }, "radius"},
        BadAgent{"NegativeHeight", [](AgentParams& p, Vec3&) { p.height = -1; }, "height"},
        BadAgent{"NaNSpeed",
                 [](AgentParams& p, Vec3&) { p.speed = std::numeric_limits<float>::quiet_NaN(); },
                 "speed"},
        BadAgent{"NegativeAcceleration", [](AgentParams& p, Vec3&) { p.acceleration = -1; },
                 "acceleration"},
        BadAgent{"NegativeAngularSpeed", [](AgentParams& p, Vec3&) { p.angularSpeed = -1; },
                 "angularSpeed"},
        BadAgent{"NegativeStoppingDistance",
                 [](AgentParams& p, Vec3&) { p.stoppingDistance = -0.1f; }, "stoppingDistance"},
        BadAgent{
            "UnknownQuality",
            [](AgentParams& p, Vec3&) { p.avoidanceQuality = static_cast<AvoidanceQuality>(5); },
            "avoidanceQuality"},
        BadAgent{"OffTheMesh",
                 [](AgentParams&, Vec3& at) {
                     at = {50, 0, 50};
                 },
                 "no mesh near"},
        BadAgent{"InfinitePosition",
                 [](AgentParams&, Vec3& at) { at.x = std::numeric_limits<float>::infinity(); },
                 "not a finite number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgents, UnknownHandlesLogAndAnswerNeutrally) {
    const AgentId removed = Add(store.spawn);
    world->RemoveAgent(removed);
    // Three kinds of bad handle: one that was valid and has been removed, a default one, and one
    // whose index and generation were not handed out in this test.
    for (const AgentId bad : {removed, AgentId{}, AgentId{77, 3}}) {
        ScopedLogCapture capture;
        EXPECT_FALSE(world->IsAlive(bad));
        EXPECT_TRUE(capture.sink().Lines().empty()) << "IsAlive must not log";

        // Each entry calls one method with the bad handle and, where it returns something, checks
        // the neutral answer, such as false, 0 or a zero vector. The lambdas capture by reference,
        // so they must run within this loop turn. A new method that takes a handle needs an entry
        // here to be covered.
        const std::vector<std::function<void()>> calls = {
            [&] { EXPECT_FALSE(world->SetDestination(bad, store.queue)); },
            [&] { EXPECT_FALSE(world->SetEnabled(bad, true)); },
            [&] { EXPECT_FALSE(world->IsEnabled(bad)); },
            [&] { EXPECT_FALSE(world->PathPending(bad)); },
            [&] { EXPECT_FALSE(world->HasPath(bad)); },
            [&] { EXPECT_EQ(world->RemainingDistance(bad), 0.0f); },
            [&] { EXPECT_EQ(world->PathEndPosition(bad), Vec3{}); },
            [&] { world->ResetPath(bad); },
            [&] { world->SetStopped(bad, true); },
            [&] { EXPECT_FALSE(world->IsStopped(bad)); },
            [&] { world->SetSpeed(bad, 1.0f); },
            [&] { world->SetAcceleration(bad, 1.0f); },
            [&] { world->SetStoppingDistance(bad, 1.0f); },
            [&] { world->SetAvoidanceQuality(bad, AvoidanceQuality::Low); },
            [&] { EXPECT_EQ(world->Params(bad).speed, AgentParams{}.speed); },
            [&] { EXPECT_FALSE(world->Warp(bad, store.queue)); },
            [&] { EXPECT_EQ(world->Position(bad), Vec3{}); },
            [&] { EXPECT_EQ(world->Velocity(bad), Vec3{}); },
            [&] { EXPECT_EQ(world->Rotation(bad), Quat{}); },
            [&] { world->RemoveAgent(bad); },
        };
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // Cleared before each call, so that the one error counted belongs to this call and not
            // to an earlier entry.
            capture.sink().Clear();
            calls[i]();
            const auto errors = capture.sink().Lines(LogLevel::Error);
            ASSERT_EQ(errors.size(), 1u) << "call " << i;
            EXPECT_NE(errors[0].text.find("unknown agent handle"), std::string::npos);
        }
    }
    EXPECT_EQ(world->LiveHandleCount(), 0u);
}

TEST_F(NavAgents, HandlesAreCountedAndNeverReused) {
    std::vector<AgentId> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(Add({2.0f + 2.0f * static_cast<float>(i), 0, 3}));
    EXPECT_EQ(world->LiveHandleCount(), 5u);
    world->RemoveAgent(ids[2]);
    // The count falls to 4 and returns to 5. The new agent must take the freed index under another
    // generation, so that an old copy of the handle does not match it.
    const AgentId fresh = Add({10, 0, 10});
    EXPECT_EQ(fresh.index, ids[2].index);  // the slot is recycled ...
    EXPECT_NE(fresh, ids[2]);              // ... under a new generation
    EXPECT_FALSE(world->IsAlive(ids[2]));
    EXPECT_TRUE(world->IsAlive(fresh));
    {
        // The wrapper removes its agent on destruction, so the count goes to 6 and is back at 5
        // after the block. Moving hands the agent on and leaves the source invalid, so it is
        // removed once, not twice.
        ScopedAgent owned(*world, Add({12, 0, 10}));
        EXPECT_EQ(world->LiveHandleCount(), 6u);
        ScopedAgent moved = std::move(owned);
        EXPECT_FALSE(owned.IsValid());
        EXPECT_TRUE(moved.IsValid());
    }
    EXPECT_EQ(world->LiveHandleCount(), 5u);
    // ids[2] is already gone. Removing it again would log an error and fail the last check, so
    // dead handles are skipped.
    for (const AgentId id : ids) {
        if (world->IsAlive(id)) world->RemoveAgent(id);
    }
    world->RemoveAgent(fresh);
    EXPECT_EQ(world->LiveHandleCount(), 0u);
    EXPECT_TRUE(logs.sink().Lines(LogLevel::Error).empty());
}

}  // namespace
}  // namespace sup::test
