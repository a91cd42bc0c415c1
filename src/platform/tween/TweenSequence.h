#pragma once
// A handle on a sequence: a timeline of tweens, intervals and callbacks played as one tween,
// with its own delay, loops, ease (Linear unless set) and callbacks. Tweens placed in a sequence
// are driven by it alone; build the timeline before the sequence starts.

#include <functional>

#include "platform/tween/TweenHandle.h"

namespace sup {

class TweenSequence : public TweenHandle {
  public:
    TweenSequence() = default;

    // Places the tween after everything so far.
    TweenSequence& Append(const TweenHandle& tween);
    // Places the tween at the start time of the last placed one, to play alongside it.
    TweenSequence& Join(const TweenHandle& tween);
    // Places the tween at a time (seconds from the sequence's start).
    TweenSequence& Insert(float time, const TweenHandle& tween);
    // Adds empty time at the end.
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float time, std::function<void()> fn);

  private:
    friend class TweenEngine;
    using TweenHandle::TweenHandle;
};

}  // namespace sup
