#pragma once
// A weak handle on one tween (or sequence) of a TweenManager: chainable settings, playback
// control and queries. Safe to keep and use after the tween ended or its manager was destroyed:
// settings are then ignored and queries report an ended tween.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace sup {

struct TweenStatus;

class TweenHandle {
  public:
    TweenHandle() = default;

    // Settings. Those that shape the run (delay, From, relative) only count before it starts.
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // count -1 loops forever; 0 and 1 both play once.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Advance on real (unscaled) time, so the tween runs while the time scale is 0.
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // The end value is an offset added to the start value (for rotations: applied after it).
    TweenHandle& SetRelative(bool relative = true);
    // Starts from this value instead of the current one; the value is applied at once. The type
    // must be the tween's value type (a mismatch is logged and ignored).
    TweenHandle& From(float value);
    TweenHandle& From(int value);
    TweenHandle& From(Vec2 value);
    TweenHandle& From(Vec3 value);
    TweenHandle& From(Quat value);
    TweenHandle& From(Color value);

    // Lifetime of the target: when the token expires or the check returns false, the tween ends
    // quietly (no callbacks). The token also identifies the target for TweenManager::Kill.
    TweenHandle& SetLink(std::weak_ptr<void> token);
    TweenHandle& SetAliveCheck(std::function<bool()> alive);
    // Any number that names the target, for TweenManager::KillById. 0 means none.
    TweenHandle& SetId(std::uint64_t id);

    // OnStart: once, when the delay is over. OnUpdate: after every value change. OnComplete:
    // once, when the last loop ends (or on Kill(true)). OnKill: when the tween is removed,
    // completed or killed, but not when its target is gone.
    TweenHandle& OnStart(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    // Rewinds to the start (the delay runs again) and plays.
    void Restart();
    // complete = true jumps to the end value and fires OnComplete first.
    void Kill(bool complete = false);

    // Created by a manager (a default handle is empty).
    bool IsValid() const { return status_ != nullptr; }
    // Not yet ended: running, paused or in its delay.
    bool IsActive() const;
    bool IsPlaying() const;
    // Reached its end (by playing or by Kill(true)).
    bool IsComplete() const;
    // Seconds played since the delay ended, all loops together.
    float Elapsed() const;
    // Seconds of one loop.
    float Duration() const;

    bool operator==(const TweenHandle& other) const { return status_ == other.status_; }

  protected:
    friend class TweenEngine;
    friend class TweenSequence;
    explicit TweenHandle(std::shared_ptr<TweenStatus> status) : status_(std::move(status)) {}
    std::shared_ptr<TweenStatus> status_;
};

}  // namespace sup
