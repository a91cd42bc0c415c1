// A writer killed at random moments must leave either the old or the new complete save.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>

#include "SampleShelf.h"
#include "TempFolder.h"
#include "engine/storage/DiskFileStore.h"
#include "save/FileHandler.h"
#include "support/KillWhileSaving.h"

namespace sup {
namespace {

namespace fs = std::filesystem;
using storage_test::SampleShelf;
using storage_test::TempFolder;

constexpr const char* kSave = "ShelvesData";

// Generation n: every quantity of every shelf is n, so a mix of two saves is easy to spot.
std::vector<ShelvesData> Generation(int n) {
    std::vector<ShelvesData> shelves;
    for (int i = 0; i < 13; ++i) {
        ShelvesData shelf = SampleShelf(i);
        shelf.shelfPrice = n;
        shelf.items.availableQuantity.assign(200, n);
        shelves.push_back(std::move(shelf));
    }
    return shelves;
}

// The generation a save holds, or -1 when it is not one whole generation.
int GenerationOf(const std::vector<ShelvesData>& shelves) {
    if (shelves.size() != 13) return -1;
    const int n = shelves[0].shelfPrice;
    for (const ShelvesData& shelf : shelves) {
        if (shelf.shelfPrice != n || shelf.items.availableQuantity.size() != 200) return -1;
        for (const int q : shelf.items.availableQuantity)
            if (q != n) return -1;
    }
    return n;
}

TEST(AtomicWriteCrash, KilledWriterLeavesAWholeOldOrNewSave) {
    TempFolder folder;
    {
        DiskFileStore store(folder.path());
        FileHandler(store).SaveToJSON(Generation(0), kSave);
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    int last = 0;
    int temporariesSeen = 0;
    for (int round = 0; round < 40; ++round) {
        std::optional<DiskFileStore> writerStore;  // the killed writer's, made in its own process
        const test::KilledWriter killed = test::KillWhileSaving(
            last + 1, std::chrono::microseconds(delayMicroseconds(random)),
            [&] { writerStore.emplace(folder.path()); },
            [&](int n) { FileHandler(*writerStore).SaveToJSON(Generation(n), kSave); });
        ASSERT_TRUE(killed.failure.empty()) << "round " << round << ": " << killed.failure;

        // Only the save and the killed writer's temporary file may be there.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (name == kSave) continue;
            long writer = 0;
            EXPECT_TRUE(DiskFileStore::IsTemporaryName(name, &writer)) << name;
            EXPECT_EQ(writer, killed.pid) << name;
            ++temporariesSeen;
        }

        DiskFileStore store(folder.path());  // a restart: clears the dead writer's leftovers
        FileHandler files(store);
        const auto read = files.ReadListFromJSON<ShelvesData>(kSave);
        ASSERT_FALSE(read.damaged()) << "round " << round << ": " << read.error;
        const int generation = GenerationOf(read.value);
        ASSERT_GE(generation, last + 1) << "round " << round << ": not a whole, newer save";
        last = generation;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            EXPECT_EQ(entry.path().filename(), kSave) << "a stale temporary file survived";
    }
    RecordProperty("temporaries_left_by_kills", temporariesSeen);
}

}  // namespace
}  // namespace sup
