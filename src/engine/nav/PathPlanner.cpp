/*
 * Works through queued path searches with a single Detour query, which can hold only one sliced
 * search at a time. Update starts, advances and finishes searches within its budget, and an
 * unfinished one stays in active_ for the next call. The client says where each search runs and
 * receives its outcome.
 */
#include "engine/nav/PathPlanner.h"

#include <algorithm>

namespace sup::nav {
namespace {

constexpr int kSearchNodes = 4096;
// One below the crowd corridor's capacity of 256, which it asserts.
constexpr int kMaxPathPolys = 255;

}  // namespace

// Must succeed before Update does anything. The query keeps a pointer to the mesh, so the mesh has
// to outlive it.
bool PathPlanner::Init(const dtNavMesh& mesh) {
    Clear();
    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(&mesh, kSearchNodes))) {
        query_.reset();
        return false;
    }
    result_.assign(kMaxPathPolys, 0);
    return true;
}

void PathPlanner::Request(const PathTicket& ticket) {
    waiting_.push_back(ticket);
}

void PathPlanner::Clear() {
    waiting_.clear();
    active_.reset();
}

void PathPlanner::Update(int iterations, PathRequestClient& client) {
    if (!query_) return;
    // An abandoned search is dropped without a Deliver call.
    if (active_ && !client.StillWanted(*active_)) active_.reset();
    int left = iterations;
    while (left > 0) {
        if (!active_) {
            if (waiting_.empty()) return;
            const PathTicket next = waiting_.front();
            waiting_.pop_front();
            // A ticket that does not start costs no iterations.
            if (!Start(next, client)) continue;
        }
        int done = 0;
        const dtStatus status = query_->updateSlicedFindPath(left, &done);
        // A search that finishes at once still costs one iteration, so many short ones stay
        // within the budget too.
        left -= std::max(done, 1);
        if (dtStatusInProgress(status)) continue;
        Finish(client);
    }
}

bool PathPlanner::Start(const PathTicket& ticket, PathRequestClient& client) {
    // Asked now rather than when the ticket was queued, so the search uses the client's current
    // endpoints.
    const std::optional<PathQuery> query = client.Describe(ticket);
    if (!query) return false;
    const dtStatus status = query_->initSlicedFindPath(
        query->startRef, query->endRef, query->start.data(), query->end.data(), &filter_);
    if (dtStatusFailed(status)) {
        client.Deliver(ticket, {});
        return false;
    }
    active_ = ticket;
    return true;
}

void PathPlanner::Finish(PathRequestClient& client) {
    const PathTicket ticket = *active_;
    // Cleared before delivering, so WaitingCount no longer includes this ticket during the
    // callback.
    active_.reset();
    int count = 0;
    const dtStatus status =
        query_->finalizeSlicedFindPath(result_.data(), &count, static_cast<int>(result_.size()));
    if (dtStatusFailed(status) || count <= 0) {
        client.Deliver(ticket, {});
        return;
    }
    client.Deliver(ticket, std::span<const dtPolyRef>(result_.data(), count));
}

}  // namespace sup::nav
