#pragma once
// Runs path searches for agents one after another, first asked first served, spending at most a
// given number of search iterations per Update so a crowd asking at once spreads its cost over
// frames instead of stalling one.

#include <DetourNavMeshQuery.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/nav/DetourPointers.h"
#include "engine/nav/PathRequest.h"

namespace sup::nav {

class PathPlanner {
  public:
    // False when the search memory cannot be had.
    bool Init(const dtNavMesh& mesh);
    void Request(const PathTicket& ticket);
    void Update(int iterations, PathRequestClient& client);
    void Clear();
    std::size_t WaitingCount() const { return waiting_.size() + (active_ ? 1 : 0); }

  private:
    bool Start(const PathTicket& ticket, PathRequestClient& client);
    void Finish(PathRequestClient& client);

    NavMeshQueryPtr query_;
    dtQueryFilter filter_;
    std::deque<PathTicket> waiting_;
    std::optional<PathTicket> active_;
    std::vector<dtPolyRef> result_;
};

}  // namespace sup::nav
