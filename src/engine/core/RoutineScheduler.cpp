/*
 * Runs coroutines in step with the frame: Start runs one to its first wait, then ResumeDue and
 * ResumeEndOfFrame resume those whose wait is over. Entries stay ordered by id, which FindEntry
 * needs for its binary search. Stopping goes through Kill, which marks an entry dead and counts it
 * in deadCount_; Compact drops dead entries once no routine is executing. The scheduler owns each
 * coroutine frame from Start until it destroys it.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace sup {

void Routine::promise_type::unhandled_exception() {
    // The exception ends here: the coroutine goes on to its final suspend and ResumeEntry then
    // retires it as finished, so one failing routine doesn't stop the others.
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        log::Error("A routine stopped on an unknown exception");
    }
}

double SchedulerScaledTime(const RoutineScheduler* s) { return s ? s->time().time : 0.0; }
double SchedulerRealTime(const RoutineScheduler* s) { return s ? s->time().unscaledTime : 0.0; }

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner,
                                      std::weak_ptr<const void> ownerLife) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const std::uint64_t id = nextId_++;
    h.promise().scheduler = this;
    // ownerLife must refer to a live token: an empty weak_ptr counts as expired, and ResumeDue
    // would kill the routine on its next pass.
    entries_.push_back({id, owner, std::move(ownerLife), h, time_.frameCount, true});
    ResumeEntry(entries_.size() - 1);
    return RoutineHandle{id};
}

void RoutineScheduler::Kill(Entry& e) {
    if (!e.alive) return;
    // Marked first, so a second Kill on the same entry returns early and doesn't destroy the frame
    // twice.
    e.alive = false;
    ++deadCount_;
    if (e.id == running_) {
        stopRunning_ = true;  // destroyed once it suspends
        return;
    }
    e.handle.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* e = FindEntry(handle.id)) Kill(*e);
    Compact();
}

void RoutineScheduler::StopAllOf(const void* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) Kill(e);
    Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& e : entries_) Kill(e);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = FindEntry(handle.id);
    return e && e->alive;
}

std::size_t RoutineScheduler::Count() const { return entries_.size() - deadCount_; }

RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) {
    // Ids grow with the index, so a binary search finds it.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->FindEntry(id);
}

bool RoutineScheduler::IsDue(const Entry& e, bool endOfFrame) const {
    const auto& wake = e.handle.promise().wake.kind;
    if (endOfFrame) return std::holds_alternative<detail::Wake::End>(wake);
    if (std::holds_alternative<detail::Wake::End>(wake)) return false;
    if (e.suspendedFrame >= time_.frameCount) return false;  // never twice in one frame
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, detail::Wake::Frame>) return true;
            // The small allowance covers rounding in summed frame times, so a wait isn't held a
            // frame longer because of it.
            if constexpr (std::is_same_v<W, detail::Wake::Seconds>) return time_.time >= w.at - 1e-7;
            if constexpr (std::is_same_v<W, detail::Wake::Realtime>)
                return time_.unscaledTime >= w.at - 1e-7;
            if constexpr (std::is_same_v<W, detail::Wake::Until>) return !w.done || w.done();
            if constexpr (std::is_same_v<W, detail::Wake::Child>) {
                // A child that has finished, been stopped or already been compacted away counts as
                // done.
                const Entry* child = FindEntry(w.id);
                return !child || !child->alive;
            }
            return false;
        },
        wake);
}

void RoutineScheduler::ResumeEntry(std::size_t index) {
    Routine::Handle h = entries_[index].handle;
    const std::uint64_t id = entries_[index].id;
    // A routine can start another while it runs, which nests this call; saving the outer pair and
    // restoring it lets a stop reach the right routine. If A starts B, running_ goes from A to B
    // and back to A.
    const std::uint64_t outer = running_;
    const bool outerStop = stopRunning_;
    running_ = id;
    stopRunning_ = false;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    const bool stopped = stopRunning_;
    running_ = outer;
    stopRunning_ = outerStop;

    Entry* e = FindEntry(id);  // the vector may have grown while it ran
    // Kill has already marked and counted this entry, so only the frame is left to destroy.
    if (stopped) {
        h.destroy();
        return;
    }
    if (!e) return;
    if (h.done()) {
        e->alive = false;
        ++deadCount_;
        h.destroy();
        return;
    }
    e->suspendedFrame = time_.frameCount;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during the pass lie beyond count; Start has already run them to their first
    // wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.alive) continue;
        if (e.ownerLife.expired()) {
            Kill(e);
            continue;
        }
        if (IsDue(e, false)) ResumeEntry(i);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.alive) continue;
        if (e.ownerLife.expired()) {
            Kill(e);
            continue;
        }
        if (IsDue(e, true)) ResumeEntry(i);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing while a routine runs would shift the indices used by the passes above, so it waits
    // until the depth is back to 0.
    if (resumeDepth_ > 0 || deadCount_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    deadCount_ = 0;
}

}  // namespace sup
