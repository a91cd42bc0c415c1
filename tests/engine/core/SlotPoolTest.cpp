// The one slot pool behind every engine handle: stale handles stay stale when their slot is
// reused, and items keep their address while the pool grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/SlotPool.h"
#include "platform/audio/AudioHandles.h"
#include "platform/nav/AgentId.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/render/RenderHandles.h"

namespace sup {
namespace {

// One module's handle never passes for another's.
static_assert(!std::is_convertible_v<BodyId, SourceId>);
// These checks stop the build instead of failing a run: handles share one template shape, and
// mixing them up would otherwise look up an unrelated item.
static_assert(!std::is_convertible_v<BodyId, CharacterId>);
static_assert(!std::is_convertible_v<AgentId, BodyId>);
static_assert(!std::is_convertible_v<MeshId, TextureId>);
static_assert(!std::is_convertible_v<ClipId, SourceId>);

// Declared without a body because it just makes this handle a type of its own.
struct ThingTag;
using ThingId = Handle<ThingTag>;
using Things = SlotPool<ThingId, std::string>;

TEST(SlotPool, AStaleHandleDoesNotReachTheItemThatReusesItsSlot) {
    Things pool;
    const ThingId first = pool.Insert(std::make_unique<std::string>("first"));
    // Removing hands ownership back to the caller, so the item lives on outside the pool until
    // this pointer goes.
    const std::unique_ptr<std::string> removed = pool.Remove(first);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(*removed, "first");
    const ThingId second = pool.Insert(std::make_unique<std::string>("second"));
    EXPECT_EQ(second.index, first.index) << "the freed slot is reused";
    // With the index equal, the generation must be what differs; that is how the pool tells the
    // old handle from the new one.
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.Find(first), nullptr);
    // Removing through the old handle must fail as well, or it would take out the second item.
    EXPECT_EQ(pool.Remove(first), nullptr);
    ASSERT_NE(pool.Find(second), nullptr);
    EXPECT_EQ(*pool.Find(second), "second");
    EXPECT_EQ(pool.Size(), 1u);
}

TEST(SlotPool, HandlesNeverIssuedFindNothing) {
    Things pool;
    const ThingId live = pool.Insert(std::make_unique<std::string>("live"));
    // The four cases are a default handle, the live slot with generation 0, the live slot with a
    // generation not reached after one insert, and a slot one past the live one.
    for (const ThingId bad : {ThingId{}, ThingId{live.index, 0}, ThingId{live.index, 7},
                              ThingId{live.index + 1, live.generation}}) {
        EXPECT_FALSE(bad == live);
        EXPECT_EQ(pool.Find(bad), nullptr) << ToString(bad);
        EXPECT_EQ(pool.Remove(bad), nullptr) << ToString(bad);
    }
    EXPECT_FALSE(ThingId{}.IsValid());
    EXPECT_TRUE(live.IsValid());
    // The failed removals left the live item and the count alone.
    EXPECT_EQ(pool.Size(), 1u);
}

TEST(SlotPool, ItemsKeepTheirAddressAndAreVisitedInSlotOrder) {
    Things pool;
    std::vector<ThingId> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(pool.Insert(std::make_unique<std::string>("x")));
    // The raw pointer is compared after 100 more inserts, enough to make the pool's own storage
    // grow; the items are held by pointer and must not move with it.
    const std::string* kept = pool.Find(ids[1]);
    for (int i = 0; i < 100; ++i) pool.Insert(std::make_unique<std::string>("filler"));
    EXPECT_EQ(pool.Find(ids[1]), kept);

    // Leaves a hole in the first slot, and nothing is inserted afterwards to fill it.
    pool.Remove(ids[0]);
    std::vector<std::uint32_t> visited;
    pool.ForEach([&](ThingId id, std::string& item) {
        EXPECT_EQ(pool.Find(id), &item);
        visited.push_back(id.index);
    });
    // 3 + 100 - 1 items; the hole is skipped, so the visit begins with the second item.
    ASSERT_EQ(visited.size(), 102u);
    EXPECT_EQ(visited.front(), ids[1].index);
    EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end()));
}

}  // namespace
}  // namespace sup
