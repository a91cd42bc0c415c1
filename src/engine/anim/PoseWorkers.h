#pragma once
// A few threads that share out numbered pieces of work with the thread that asks for it. Run
// returns once every piece has run; whatever the pieces touched is then the caller's again.
// Pieces are claimed one at a time, so which thread runs which changes from run to run: each
// piece must depend on no other.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace sup::anim {

class PoseWorkers {
  public:
    explicit PoseWorkers(int threads);
    ~PoseWorkers();
    PoseWorkers(const PoseWorkers&) = delete;
    PoseWorkers& operator=(const PoseWorkers&) = delete;

    int threads() const { return static_cast<int>(threads_.size()); }
    // Gets the threads going ahead of a job that comes soon: waking from sleep takes longer.
    void Wake();
    // No job comes soon: the threads sleep at once instead of waiting awake, leaving the cores
    // to others until the next Wake or Run.
    void Rest();
    // Runs piece(0) .. piece(count - 1) on these threads and the caller's, and waits for them.
    void Run(std::size_t count, const std::function<void(std::size_t)>& piece);

    static constexpr std::size_t kMaxPieces = (std::size_t{1} << 20) - 1;

  private:
    struct Job {
        const std::function<void(std::size_t)>* piece;
    };

    void Loop(std::stop_token stop);
    // Claims and runs pieces of the job published last until none is left.
    void Help();

    // The job being shared out and what is left of it, in one word so a claim is a single
    // exchange: the run's number (high bits), its piece count and the next piece to hand out.
    std::atomic<std::uint64_t> claim_ = 0;
    std::atomic<const Job*> job_ = nullptr;
    std::atomic<std::size_t> done_ = 0;
    // Bumped with every job and at the end: sleeping threads wait on it.
    std::atomic<std::uint32_t> wake_ = 0;
    std::atomic<bool> resting_ = false;
    std::atomic<bool> stopping_ = false;
    std::vector<std::jthread> threads_;  // last: they start once the rest is ready
};

}  // namespace sup::anim
