// A writer killed at random moments must leave either the old or the new complete save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "TempFolder.h"
#include "TestRecords.h"
#include "engine/storage/DiskFileStore.h"
#include "save/FileHandler.h"

namespace sup {
namespace {

namespace fs = std::filesystem;
using storage_test::SampleShelf;
using storage_test::Shelf;
using storage_test::TempFolder;

constexpr const char* kSave = "ShelvesData";

// Generation n: every quantity of every shelf is n, so a mix of two saves is easy to spot.
std::vector<Shelf> Generation(int n) {
    std::vector<Shelf> shelves;
    for (int i = 0; i < 13; ++i) {
        Shelf shelf = SampleShelf(i);
        shelf.shelfPrice = n;
        shelf.availableQuantity.assign(200, n);
        shelves.push_back(std::move(shelf));
    }
    return shelves;
}

// The generation a save holds, or -1 when it is not one whole generation.
int GenerationOf(const std::vector<Shelf>& shelves) {
    if (shelves.size() != 13) return -1;
    const int n = shelves[0].shelfPrice;
    for (const Shelf& shelf : shelves) {
        if (shelf.shelfPrice != n || shelf.availableQuantity.size() != 200) return -1;
        for (const int q : shelf.availableQuantity)
            if (q != n) return -1;
    }
    return n;
}

// Runs in the forked child: saves ever newer generations until killed. Tells the parent through
// the pipe once the first save is complete.
[[noreturn]] void SaveForever(const std::string& folder, int from, int signal) {
    DiskFileStore store(folder);
    FileHandler files(store);
    for (int n = from;; ++n) {
        files.SaveToJSON(Generation(n), kSave);
        if (n == from) {
            const char done = 1;
            if (::write(signal, &done, 1) != 1) ::_exit(2);
        }
    }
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
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveForever(folder.path(), last + 1, pipe[1]);
        }
        ::close(pipe[1]);
        char done = 0;
        ASSERT_EQ(::read(pipe[0], &done, 1), 1) << "the writer never finished a save";
        ::close(pipe[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        // Only the save and the killed writer's temporary file may be there.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (name == kSave) continue;
            long writer = 0;
            EXPECT_TRUE(DiskFileStore::IsTemporaryName(name, &writer)) << name;
            EXPECT_EQ(writer, child) << name;
            ++temporariesSeen;
        }

        DiskFileStore store(folder.path());  // a restart: clears the dead writer's leftovers
        FileHandler files(store);
        const auto read = files.ReadListFromJSON<Shelf>(kSave);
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
