#pragma once
// Runs the world's routines: resumes each when its wait is over, stops them one by one, by
// owner, or when the owner is gone. Owned by the world; components reach it through
// Component::StartRoutine.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace sup {

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. The owner's life token stops it when the owner dies.
    RoutineHandle Start(Routine routine, const void* owner, std::weak_ptr<const void> ownerLife);
    void Stop(RoutineHandle handle);
    void StopAllOf(const void* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;

    // Resumes every routine whose wait is over, except end-of-frame waits.
    void ResumeDue();
    // Resumes the routines waiting for the end of this frame.
    void ResumeEndOfFrame();

    std::size_t Count() const;
    const Time& time() const { return time_; }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        std::weak_ptr<const void> ownerLife;
        Routine::Handle handle;
        std::int64_t suspendedFrame;
        bool alive;
    };
    bool IsDue(const Entry& e, bool endOfFrame) const;
    void ResumeEntry(std::size_t index);
    void Kill(Entry& e);
    void Compact();
    Entry* FindEntry(std::uint64_t id);
    const Entry* FindEntry(std::uint64_t id) const;

    const Time& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t running_ = 0;  // routine being resumed right now
    bool stopRunning_ = false;   // it asked to stop itself
    int resumeDepth_ = 0;
    std::size_t deadCount_ = 0;
};

}  // namespace sup
