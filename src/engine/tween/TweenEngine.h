#pragma once
// The tween store behind TweenManager and the handles: records kept in creation order in one
// vector (new ones wait in a pending queue until the next update), advanced and ended here.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "TweenRecord.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSequence.h"

namespace sup {

class TweenEngine {
  public:
    TweenEngine() = default;
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void Update(float scaledDt, float unscaledDt);

    template <class T>
    TweenHandle CreateValue(std::function<T()> getter, std::function<void(T)> setter, T end,
                            float duration);
    TweenHandle CreatePath(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                           std::vector<Vec3> waypoints, float duration, PathOptions options);
    TweenSequence CreateSequence();

    // The live record of a handle, or null once it ended.
    TweenRecord* Find(const TweenStatus& status);
    void Kill(TweenStatus& status, bool complete);
    int KillMatching(const std::function<bool(const TweenRecord&)>& match, bool complete);
    void KillAll(bool complete);
    void Restart(TweenStatus& status);
    // Sets a value through the record's setter at once (for From); false if the setter failed.
    bool SetNow(TweenRecord& r, const PackedValue& value);

    // Sequence building; `at` < 0 means after everything so far, and `join` the last start.
    void Place(TweenStatus& sequence, TweenStatus& tween, double at, bool join);
    void PlaceCallback(TweenStatus& sequence, std::function<void()> fn, double at);
    void AppendInterval(TweenStatus& sequence, float seconds);

    std::size_t LiveCount() const { return live_; }
    Ease defaultEase = Ease::OutQuad;

  private:
    // Keeps records in place while callbacks run; the outermost scope compacts.
    class BusyScope;

    TweenRecord& NewRecord(RecordKind kind, float duration);
    TweenHandle HandleOf(const TweenRecord& r) const { return TweenHandle(r.status); }
    void Advance(TweenRecord& r, double dt);
    void Goto(TweenRecord& r, double position);
    bool StartRecord(TweenRecord& r);
    bool ApplyValue(TweenRecord& r, int loop, float fraction);
    bool ApplySequence(TweenRecord& r, int loop, float fraction);
    bool DriveChildren(TweenRecord& r, double from, double to);
    bool Rewind(TweenRecord& r);
    void KillRecord(TweenRecord& r, bool complete);
    // Ends a record: completed or killed (OnKill fires), or quietly (no callbacks at all).
    void End(TweenRecord& r, bool completed, bool quiet);
    bool Alive(TweenRecord& r);
    bool Fire(TweenRecord& r, std::function<void()> TweenCallbacks::*which);
    template <class F>
    bool Guarded(TweenRecord& r, const char* what, F&& f);
    TweenRecord* At(const TweenStatus& status);
    void MergePending();
    void Compact();

    std::vector<TweenRecord> records_;
    std::deque<TweenRecord> pending_;  // a deque keeps references valid while it grows
    std::vector<TweenStatus*> ended_;  // ended in the current busy scope, still holding functions
    std::size_t live_ = 0;
    std::size_t dead_ = 0;
    int busy_ = 0;
};

}  // namespace sup
