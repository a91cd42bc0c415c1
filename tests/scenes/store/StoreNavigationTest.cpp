// Customers walk the store: from the pavement to every place the game sends them, around the
// obstacles and around each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/NavigationAgent.h"
#include "scenes/store/StoreNavMesh.h"
#include "scenes/store/StoreObstacles.h"
#include "scenes/store/StoreFixture.h"

namespace sup {
namespace {

constexpr float kStop = 0.3f;  // the customers' stopping distance
constexpr float kMaxTripSeconds = 60.0f;

float Planar(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class StoreNavigationTest : public test::StoreFixture {
  protected:
    NavigationAgent& AddWalker(Vec3 at, std::string name = "walker") {
        world.BeginBatch();
        GameObject& object = world.CreateObject(std::move(name));
        object.transform().SetPosition(at);
        auto& agent = object.AddComponent<NavigationAgent>();
        agent.params.speed = 3.0f;
        agent.params.stoppingDistance = kStop;
        world.EndBatch();
        return agent;
    }

    static bool Arrived(const NavigationAgent& agent) {
        return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance();
    }

    // The name of an obstacle the position stands in (keeping part of an agent's radius
    // clear), or empty.
    std::string InsideAnObstacle(Vec3 p) const {
        for (const StoreObstacle& o : obstacles)
            if (FootprintContains(o.box, p, 0.2f)) return o.name;
        return {};
    }

    // Sends one walker from the first spawn point to each target in turn.
    void ExpectReachable(const std::vector<Ref<GameObject>>& targets) {
        NavigationAgent& agent = AddWalker(layout.customers.spawnPoints[0].position);
        ASSERT_TRUE(agent.isOnNavMesh());
        for (const Ref<GameObject>& target : targets) {
            SCOPED_TRACE(target->name());
            ASSERT_TRUE(agent.Warp(layout.customers.spawnPoints[0].position));
            const Vec3 goal = target->transform().position();
            ASSERT_TRUE(agent.SetDestination(goal));
            std::string crossed;
            const bool arrived = RunUntil(
                [&] {
                    if (crossed.empty()) crossed = InsideAnObstacle(agent.transform().position());
                    return Arrived(agent);
                },
                kMaxTripSeconds);
            EXPECT_TRUE(arrived);
            EXPECT_LE(Planar(agent.transform().position(), goal), kStop + 0.1f);
            EXPECT_EQ(crossed, "") << "walked through an obstacle";
        }
    }

    std::vector<StoreObstacle> obstacles = StoreObstacles(layout);
};

TEST_F(StoreNavigationTest, BakesTheStoreWithTheLayoutsAgentSettings) {
    EXPECT_TRUE(baked);
    EXPECT_TRUE(navWorld->HasNavMesh());
    EXPECT_FLOAT_EQ(navWorld->AvoidancePredictionTime(), layout.navigation.avoidancePredictionTime);
    EXPECT_EQ(navWorld->PathfindingIterationsPerFrame(),
              layout.navigation.pathfindingIterationsPerFrame);
    // Obstacle tops are never floor: no mesh on top of a shelf.
    const Vec3 shelfTop = layout.shelves[0].models[0].box.position + Vec3{0, 0.9f, 0};
    const auto snapped = navWorld->SamplePosition(shelfTop, 0.5f);
    EXPECT_FALSE(snapped && snapped->y > 0.5f);
}

TEST_F(StoreNavigationTest, WithoutANavigationServiceTheBakeFailsWithAReason) {
    World bare;
    EXPECT_FALSE(BakeStoreNavMesh(bare, layout));
    EXPECT_TRUE(logs.Contains("no navigation service"));
}

TEST_F(StoreNavigationTest, EveryShelfStandingPointIsReachable) {
    std::vector<Ref<GameObject>> targets;
    for (const ShelfObjects& shelf : store.shelves)
        targets.insert(targets.end(), shelf.standingPoints.begin(), shelf.standingPoints.end());
    ExpectReachable(targets);
}

TEST_F(StoreNavigationTest, TheQueueTheExitAndTheOtherCustomerPointsAreReachable) {
    std::vector<Ref<GameObject>> targets = store.queuePositions;
    targets.push_back(store.pointBeforeQueueTopPoint);
    targets.push_back(store.customerGoBackPosition);
    for (const auto* group : {&store.cartRow.cartPoints, &store.waitingPoints,
                              &store.avoidancePoints, &store.customerSpawnPositions})
        targets.insert(targets.end(), group->begin(), group->end());
    ExpectReachable(targets);
}

TEST_F(StoreNavigationTest, CustomersWalkingToTheQueueKeepApart) {
    std::vector<NavigationAgent*> walkers;
    const auto& spawns = layout.customers.spawnPoints;
    for (std::size_t i = 0; i < store.queuePositions.size(); ++i) {
        const Vec3 at =
            spawns[i % spawns.size()].position + Vec3{0, 0, -1.0f * float(i / spawns.size())};
        walkers.push_back(&AddWalker(at, "customer" + std::to_string(i)));
        ASSERT_TRUE(walkers.back()->isOnNavMesh()) << i;
    }
    for (std::size_t i = 0; i < walkers.size(); ++i)
        ASSERT_TRUE(walkers[i]->SetDestination(store.queuePositions[i]->transform().position()));
    const float radius = walkers.front()->params.radius;
    float closest = 1e9f;
    const bool allArrived = RunUntil(
        [&] {
            bool all = true;
            for (std::size_t a = 0; a < walkers.size(); ++a) {
                all = all && Arrived(*walkers[a]);
                for (std::size_t b = a + 1; b < walkers.size(); ++b)
                    closest = std::min(closest, Planar(walkers[a]->transform().position(),
                                                       walkers[b]->transform().position()));
            }
            return all;
        },
        kMaxTripSeconds);
    EXPECT_TRUE(allArrived);
    // Avoidance may let bodies brush, never pass through one another.
    EXPECT_GT(closest, radius) << "two customers overlapped by more than a radius";
}

// Records, in every Update, how far each walker's object stands from its agent.
class PoseWatcher : public Component {
  public:
    void Update() override {
        for (const NavigationAgent* walker : walkers) {
            worstGap = std::max(worstGap, Planar(walker->transform().position(), walker->nextPosition()));
            farthestWalk = std::max(farthestWalk, Planar(walker->transform().position(), start));
        }
    }
    std::vector<NavigationAgent*> walkers;
    Vec3 start;
    float worstGap = 0;
    float farthestWalk = 0;
};

class CrowdPoseTest : public StoreNavigationTest, public ::testing::WithParamInterface<int> {};

// A crowd large enough for threads of its own moves across the end of the frame; the updates
// must still find every object where its agent is, as with a crowd moved at once.
TEST_P(CrowdPoseTest, EveryUpdateFindsEachWalkerWhereItsAgentStands) {
    // Rows on the pavement in front of the spawn points.
    const Vec3 start = layout.customers.spawnPoints[0].position + Vec3{-1.5f, 0, 0.8f};
    world.BeginBatch();
    auto& watcher = world.CreateObject("watcher").AddComponent<PoseWatcher>();
    world.EndBatch();
    watcher.start = start;
    for (int i = 0; i < GetParam(); ++i) {
        const Vec3 at = start + Vec3{0.45f * float(i % 16), 0, -0.45f * float(i / 16)};
        NavigationAgent& walker = AddWalker(at, "walker" + std::to_string(i));
        ASSERT_TRUE(walker.isOnNavMesh()) << i;
        const auto& points = store.queuePositions;
        ASSERT_TRUE(walker.SetDestination(points[std::size_t(i) % points.size()]->transform().position()));
        watcher.walkers.push_back(&walker);
    }
    Run(3.0f);
    EXPECT_GT(watcher.farthestWalk, 1.0f) << "the crowd did not walk";
    EXPECT_LT(watcher.worstGap, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Crowds, CrowdPoseTest, ::testing::Values(10, 80),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Walkers";
                         });

}  // namespace
}  // namespace sup
