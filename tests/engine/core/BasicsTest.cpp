/*
 * Checks seeded random draws, the queue that carries work from other threads to the main one, and
 * log capture. The random tests rely on two generators making the same calls in the same order.
 * The dispatcher test fills the queue from four threads and lets one world tick empty it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

using namespace sup;

TEST(Random, SameSeedSameDrawsAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(0, 5);
        EXPECT_EQ(x, b.Range(0, 5));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 5);
        const float f = a.Range(2.0f, 3.0f);
        EXPECT_EQ(f, b.Range(2.0f, 3.0f));
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        differs |= c.Range(0, 1000000) != a.Range(0, 1000000);
        // a has just made one more draw for the comparison with c, so b makes it too; otherwise
        // the two would be out of step from the second pass on.
        b.Range(0, 1000000);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(3, 3), 3) << "an empty range gives its minimum";
}

TEST(Random, IntRangeCoversEveryValue) {
    Random r(7);
    int seen[5] = {};
    for (int i = 0; i < 500; ++i) ++seen[r.Range(0, 5)];
    for (int count : seen) EXPECT_GT(count, 50);
}

TEST(Dispatcher, WorkPostedFromOtherThreadsRunsOnTheTick) {
    World world;
    std::atomic<int> ran{0};
    std::thread::id mainId = std::this_thread::get_id();
    std::atomic<bool> wrongThread{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                world.dispatcher().Post([&] {
                    if (std::this_thread::get_id() != mainId) wrongThread = true;
                    ++ran;
                });
        });
    // Joining first gives the zero below its meaning: 4 x 250 posts are queued by then and none
    // has run.
    for (auto& t : threads) t.join();
    EXPECT_EQ(ran.load(), 0) << "nothing runs until the main thread drains";
    world.Tick(0.016f);
    EXPECT_EQ(ran.load(), 1000);
    EXPECT_FALSE(wrongThread.load());
}

TEST(Log, CaptureSeesLevelsAndText) {
    ScopedLogCapture logs;
    log::Warning("shelf 3 is empty");
    log::Error("101 eror : disk full");
    EXPECT_TRUE(logs.Contains("disk full"));
    EXPECT_EQ(logs.sink().Lines(LogLevel::Error).size(), 1u);
    // Asking for warnings gives both lines, so a level takes in the more severe one above it.
    EXPECT_EQ(logs.sink().Lines(LogLevel::Warning).size(), 2u);
}
