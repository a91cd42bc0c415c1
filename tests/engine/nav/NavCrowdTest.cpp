#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavTestFixture.h"

namespace sup::test {
namespace {

struct Walk {
    Vec3 from;
    Vec3 to;
};

// Walks that cross each other: across the open front of the store in both directions, and
// up and down the same aisles.
const std::vector<Walk> kCrossings = {
    {{2, 0, 9}, {18, 0, 12}},   {{18, 0, 9}, {2, 0, 12}},        {{2, 0, 12}, {18, 0, 9}},
    {{18, 0, 12}, {2, 0, 9}},   {{2, 0, 10.5f}, {18, 0, 10.5f}}, {{18, 0, 10.5f}, {2, 0, 10.5f}},
    {{6, 0, 12}, {6, 0, 26}},   {{6, 0, 26}, {6, 0, 12}},        {{10, 0, 12}, {10, 0, 26}},
    {{10, 0, 26}, {10, 0, 12}},
};

// The mesh keeps centres an agent radius (0.35 m) from obstacles; the simplified outline may
// give back up to 0.15 m of it.
constexpr float kKeptClearance = 0.2f;

struct CrowdRecord {
    float closestPair = 1e9f;
    std::string closestPairWhere;
    int obstacleIntrusions = 0;
    std::string firstIntrusion;
};

class NavCrowd : public NavStoreTest, public ::testing::WithParamInterface<AvoidanceQuality> {
  protected:
    std::vector<AgentId> SendAll() {
        std::vector<AgentId> ids;
        for (const Walk& w : kCrossings) {
            AgentParams params = Walker(0.3f);
            params.avoidanceQuality = GetParam();
            ids.push_back(Add(w.from, params));
            EXPECT_TRUE(world->SetDestination(ids.back(), w.to));
        }
        return ids;
    }

    void Observe(const std::vector<AgentId>& ids, CrowdRecord& record, int frame) {
        const std::string when = " at frame " + std::to_string(frame);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const Vec3 p = world->Position(ids[i]);
            for (const ObstacleBox& box : store.obstacles) {
                if (!box.ContainsXZ(p, kKeptClearance)) continue;
                if (record.obstacleIntrusions++ == 0) {
                    record.firstIntrusion = "agent " + std::to_string(i) + " in " + box.name + when;
                }
            }
            for (std::size_t j = i + 1; j < ids.size(); ++j) {
                const float d = PlanarDistance(p, world->Position(ids[j]));
                if (d >= record.closestPair) continue;
                record.closestPair = d;
                record.closestPairWhere =
                    "agents " + std::to_string(i) + " and " + std::to_string(j) + when;
            }
        }
    }
};

TEST_P(NavCrowd, CrossingAgentsKeepApartAndOutOfObstacles) {
    const std::vector<AgentId> ids = SendAll();
    CrowdRecord record;
    int frame = 0;
    const bool allArrived = RunUntil(
        [&] {
            Observe(ids, record, ++frame);
            return std::all_of(ids.begin(), ids.end(), [&](AgentId id) { return Arrived(id); });
        },
        60.0f);
    EXPECT_TRUE(allArrived);
    EXPECT_EQ(record.obstacleIntrusions, 0) << record.firstIntrusion;
    const float radiusSum = 2 * Walker().radius;
    EXPECT_GE(record.closestPair, radiusSum - 0.1f) << record.closestPairWhere;
}

INSTANTIATE_TEST_SUITE_P(Qualities, NavCrowd,
                         ::testing::Values(AvoidanceQuality::Low, AvoidanceQuality::Medium,
                                           AvoidanceQuality::Good, AvoidanceQuality::High),
                         [](const auto& info) {
                             return "Quality" + std::to_string(static_cast<int>(info.param));
                         });

// The frame asks the crowd to move and goes on while it does: whatever it asks meanwhile must
// be answered as if the update had run to its end, and an agent removed mid-update must go.
TEST_F(NavStoreTest, AnUpdateInTwoHalvesMovesTheCrowdAsOneUpdateDoes) {
    std::unique_ptr<NavigationWorld> halves = CreateDetourNavigationWorld();
    ASSERT_TRUE(halves->Bake(store.geometry, StoreBakeSettings()));
    // Enough walkers for the crowd to move on threads of its own: a block across the front of
    // the store, each walking to the opposite corner's place.
    std::vector<AgentId> whole, split;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 20; ++column) {
            const Vec3 from{2.0f + 0.8f * static_cast<float>(column), 0, 9.0f + static_cast<float>(row)};
            const Vec3 to{20.0f - from.x, 0, 21.0f - from.z};
            whole.push_back(Add(from, Walker(0.3f)));
            split.push_back(halves->AddAgent(from, Walker(0.3f)));
            ASSERT_TRUE(world->SetDestination(whole.back(), to));
            ASSERT_TRUE(halves->SetDestination(split.back(), to));
        }
    }
    constexpr float kStep = 1.0f / 60;
    for (int frame = 1; frame <= 240; ++frame) {
        world->Update(kStep);
        halves->StartUpdate(kStep);
        // Asked before the update is finished: the answer is the moved crowd's.
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const Vec3 a = world->Position(whole[i]), b = halves->Position(split[i]);
            ASSERT_EQ(a.x, b.x) << "agent " << i << " at frame " << frame;
            ASSERT_EQ(a.z, b.z) << "agent " << i << " at frame " << frame;
            ASSERT_EQ(world->RemainingDistance(whole[i]), halves->RemainingDistance(split[i]));
        }
        halves->FinishUpdate();
    }
    halves->StartUpdate(kStep);
    halves->RemoveAgent(split.front());
    halves->StartUpdate(kStep);
    EXPECT_FALSE(halves->IsAlive(split.front()));
    EXPECT_EQ(halves->LiveHandleCount(), split.size() - 1);
    halves->StartUpdate(kStep);  // destroyed with an update still running
}

TEST_F(NavStoreTest, CrowdOfCustomersAllGetPathsUnderTheDefaultBudget) {
    std::vector<AgentId> ids;
    for (int i = 0; i < 30; ++i) {
        const float x = 1.5f + 0.6f * static_cast<float>(i % 10) * 1.8f;
        const float z = 2.0f + 1.2f * static_cast<float>(i / 10);
        ids.push_back(Add({x, 0, z}, Walker(0.3f)));
        ASSERT_TRUE(world->SetDestination(ids.back(), store.shelfPoints[i % 4].position));
    }
    EXPECT_TRUE(RunUntil(
        [&] {
            return std::none_of(ids.begin(), ids.end(),
                                [&](AgentId id) { return world->PathPending(id); });
        },
        2.0f));
    for (const AgentId id : ids) world->RemoveAgent(id);
    EXPECT_EQ(world->LiveHandleCount(), 0u);
}

}  // namespace
}  // namespace sup::test
