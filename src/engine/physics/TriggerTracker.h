#pragma once
// Turns each step's set of trigger overlaps into Enter, Stay and Exit events, and turns the
// removal of a body or character into Exit events for the next step, so no event list ever
// names a pair that silently vanished.

#include <cstddef>
#include <tuple>
#include <vector>

#include "platform/physics/TriggerEvent.h"

namespace sup::bullet {

class TriggerTracker {
  public:
    // Collects the overlaps of one step, then compares them with the previous step's.
    void BeginStep();
    void Report(const TriggerEvent& overlap);  // phase is ignored
    void EndStep();

    const std::vector<TriggerEvent>& Events() const { return events_; }

    // Ends every overlap the body or character is in; reported with the next step.
    void Forget(BodyId body);
    void Forget(CharacterId character);

    std::size_t OverlapCount() const { return current_.size(); }

  private:
    static auto Key(const TriggerEvent& e) {
        return std::tuple(e.trigger, e.otherBody, e.otherCharacter);
    }
    template <typename Pred>
    void ForgetIf(Pred pred);

    std::vector<TriggerEvent> current_;  // sorted by Key, one per pair
    std::vector<TriggerEvent> found_;    // this step's reports
    std::vector<TriggerEvent> pendingExits_;
    std::vector<TriggerEvent> events_;
};

}  // namespace sup::bullet
