/*
 * Compares the overlaps reported in this step with those of the last and writes one event for each
 * pair. A step runs BeginStep, any number of Reports, then EndStep. Forget takes pairs out of the
 * current set between steps and queues their exits, which open the next event list.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace sup::bullet {

void TriggerTracker::BeginStep() {
    found_.clear();
}

void TriggerTracker::Report(const TriggerEvent& overlap) {
    found_.push_back(overlap);
}

void TriggerTracker::EndStep() {
    const auto less = [](const TriggerEvent& a, const TriggerEvent& b) { return Key(a) < Key(b); };
    const auto same = [](const TriggerEvent& a, const TriggerEvent& b) { return Key(a) == Key(b); };
    std::sort(found_.begin(), found_.end(), less);
    // unique drops only neighbouring duplicates, so the sort has to come first. A trigger that
    // reports the same pair twice still yields one event.
    found_.erase(std::unique(found_.begin(), found_.end(), same), found_.end());

    // Replaces the last step's events, so a caller must read them before the next EndStep.
    events_ = std::move(pendingExits_);
    pendingExits_.clear();
    // Walk both sorted lists together: only in the old one is an exit, only in the new one an
    // enter, in both a stay.
    auto old = current_.begin();
    auto now = found_.begin();
    while (old != current_.end() || now != found_.end()) {
        // With old pairs A, B and new pairs B, C, the walk gives Exit A, Stay B, Enter C. Each end
        // check comes before less, which would otherwise read past a list.
        if (now == found_.end() || (old != current_.end() && less(*old, *now))) {
            events_.push_back(*old);
            events_.back().phase = TriggerPhase::Exit;
            ++old;
        } else if (old == current_.end() || less(*now, *old)) {
            events_.push_back(*now);
            events_.back().phase = TriggerPhase::Enter;
            ++now;
        } else {
            // Copied from the new report, so the event carries this step's data.
            events_.push_back(*now);
            events_.back().phase = TriggerPhase::Stay;
            ++old;
            ++now;
        }
    }
    // The sorted new set becomes the one to compare with next time; the old one stays in found_
    // until BeginStep clears it.
    current_.swap(found_);
}

template <typename Pred>
void TriggerTracker::ForgetIf(Pred pred) {
    // The stable form keeps the remaining pairs sorted, as the walk in EndStep requires.
    auto gone = std::stable_partition(current_.begin(), current_.end(),
                                      [&](const TriggerEvent& e) { return !pred(e); });
    for (auto it = gone; it != current_.end(); ++it) {
        pendingExits_.push_back(*it);
        pendingExits_.back().phase = TriggerPhase::Exit;
    }
    // Once removed here, a pair cannot exit a second time. If it is reported again in the next
    // step, its Exit is followed by an Enter.
    current_.erase(gone, current_.end());
}

void TriggerTracker::Forget(BodyId body) {
    ForgetIf([&](const TriggerEvent& e) { return e.trigger == body || e.otherBody == body; });
}

void TriggerTracker::Forget(CharacterId character) {
    ForgetIf([&](const TriggerEvent& e) { return e.otherCharacter == character; });
}

}  // namespace sup::bullet
