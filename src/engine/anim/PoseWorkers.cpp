/*
 * Shares the pieces of one job between worker threads and the calling thread without a lock. Run
 * publishes the job and then a claim word; every thread in Help takes pieces by raising that word,
 * and Run waits until done_ reaches the count. Between jobs the workers in Loop spin, then yield,
 * then sleep on wake_. There is one job slot, so calls to Run must not overlap.
 */
#include "engine/anim/PoseWorkers.h"

#include <chrono>

#include "engine/core/BusyWait.h"

namespace sup::anim {

namespace {

// Layout of the claim word: bits 0-19 next piece, 20-39 piece count, 40-63 run number. Run 3 with
// 5 pieces starts as (3 << 40) | (5 << 20), and each claim adds 1.
constexpr int kFieldBits = 20;
constexpr std::uint64_t kFieldMask = (std::uint64_t{1} << kFieldBits) - 1;
constexpr std::uint64_t kRunMask = (std::uint64_t{1} << 24) - 1;

std::size_t NextPiece(std::uint64_t claim) { return static_cast<std::size_t>(claim & kFieldMask); }
std::size_t PieceCount(std::uint64_t claim) {
    return static_cast<std::size_t>((claim >> kFieldBits) & kFieldMask);
}
std::uint64_t RunOf(std::uint64_t claim) { return claim >> (2 * kFieldBits); }

}  // namespace

PoseWorkers::PoseWorkers(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this](std::stop_token stop) { Loop(stop); });
}

PoseWorkers::~PoseWorkers() {
    // The flag is set before the bump, so a worker woken by the new count sees it and leaves Loop.
    // The jthreads join when threads_ is destroyed, ahead of the atomics they use.
    stopping_.store(true, std::memory_order_release);
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_all();
}

void PoseWorkers::Wake() {
    resting_.store(false, std::memory_order_relaxed);
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_all();
}

void PoseWorkers::Rest() { resting_.store(true, std::memory_order_relaxed); }

void PoseWorkers::Run(std::size_t count, const std::function<void(std::size_t)>& piece) {
    if (count == 0) return;
    // A count above kMaxPieces would not fit its 20-bit field, so such a job runs wholly on the
    // caller.
    if (threads_.empty() || count == 1 || count > kMaxPieces) {
        for (std::size_t i = 0; i < count; ++i) piece(i);
        return;
    }
    const Job job{&piece};
    resting_.store(false, std::memory_order_relaxed);
    // done_ and job_ must be set before claim_: its release store is what lets workers start, and
    // they read both after claiming.
    done_.store(0, std::memory_order_relaxed);
    job_.store(&job, std::memory_order_release);
    // A new run number makes a stale claim word from an earlier job fail its exchange, even when
    // the count and next piece are equal. It wraps after 2^24 runs.
    const std::uint64_t run = (RunOf(claim_.load(std::memory_order_relaxed)) + 1) & kRunMask;
    claim_.store((run << (2 * kFieldBits)) | (std::uint64_t{count} << kFieldBits),
                 std::memory_order_release);
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_all();
    Help();
    // The pieces others claimed are usually as good as done by now.
    const auto start = std::chrono::steady_clock::now();
    // The acquire pairs with the release in Help, making the pieces' writes visible here.
    // Returning earlier would also leave workers with a dangling job, which lives on this stack.
    while (done_.load(std::memory_order_acquire) < count) {
        if (std::chrono::steady_clock::now() - start < busy_wait::kSpin)
            busy_wait::Pause();
        else
            std::this_thread::yield();
    }
}

void PoseWorkers::Help() {
    for (;;) {
        std::uint64_t claim = claim_.load(std::memory_order_acquire);
        std::size_t piece = 0;
        for (;;) {
            piece = NextPiece(claim);
            if (piece >= PieceCount(claim)) return;
            // A failed exchange reloads claim, so the bounds are tested again. As piece is below
            // the count, adding 1 cannot carry into the count field.
            if (claim_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel,
                                             std::memory_order_acquire))
                break;
        }
        // The run cannot end, nor the next job be published, before this piece is counted done:
        // the job read here is the one the claim belongs to.
        const Job* job = job_.load(std::memory_order_acquire);
        (*job->piece)(piece);
        done_.fetch_add(1, std::memory_order_release);
    }
}

void PoseWorkers::Loop(std::stop_token) {
    // Read before Help, so a job published while Help runs changes wake_ and is noticed below
    // instead of slept through.
    std::uint32_t seen = wake_.load(std::memory_order_acquire);
    while (!stopping_.load(std::memory_order_acquire)) {
        Help();
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            const std::uint32_t now = wake_.load(std::memory_order_acquire);
            if (now != seen) {
                seen = now;
                break;
            }
            const auto waited = std::chrono::steady_clock::now() - start;
            const bool resting = resting_.load(std::memory_order_relaxed);
            if (waited < busy_wait::kSpin && !resting)
                busy_wait::Pause();
            else if (waited < busy_wait::kYield && !resting)
                std::this_thread::yield();
            else
                wake_.wait(seen, std::memory_order_acquire);
        }
    }
}

}  // namespace sup::anim
