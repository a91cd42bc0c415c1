/*
 * Lets callers lay out tweens, gaps and callbacks on a sequence's timeline. Each call checks that
 * the sequence still has an engine, then hands the item to it with a time, where a negative one
 * means after everything so far. Times given by the caller are therefore forced to 0 or more
 * first.
 */
#include "platform/tween/TweenSequence.h"

#include "TweenEngine.h"
#include "platform/core/Log.h"

namespace sup {
namespace {

// True guarantees that both statuses are non-null and the sequence has an engine, which the
// callers dereference without further checks.
bool Usable(const std::shared_ptr<TweenStatus>& sequence, const TweenHandle& tween,
            const std::shared_ptr<TweenStatus>& tweenStatus) {
    if (!sequence || !sequence->engine) {
        log::Warning("cannot place a tween: the sequence has ended");
        return false;
    }
    if (!tween.IsValid() || !tweenStatus) {
        log::Warning("cannot place an empty tween handle in a sequence");
        return false;
    }
    return true;
}

}  // namespace

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
    if (Usable(status_, tween, tween.status_)) {
        status_->engine->Place(*status_, *tween.status_, -1.0, false);
    }
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
    if (Usable(status_, tween, tween.status_)) {
        // With join set, the start comes from the last placed tween: after appending A and then B,
        // a joined C starts together with B.
        status_->engine->Place(*status_, *tween.status_, 0.0, true);
    }
    return *this;
}

TweenSequence& TweenSequence::Insert(float time, const TweenHandle& tween) {
    if (!Usable(status_, tween, tween.status_)) return *this;
    // The negated test catches NaN as well as negatives. Without it, -0.5 would be taken as an
    // append.
    if (!(time >= 0)) {
        log::Warning("sequence insert time must be >= 0; using 0");
        time = 0;
    }
    status_->engine->Place(*status_, *tween.status_, time, false);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // On an ended sequence this does nothing and logs nothing, unlike placing a tween; the
    // callback calls behave the same way.
    if (status_ && status_->engine) status_->engine->AppendInterval(*status_, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    if (status_ && status_->engine) status_->engine->PlaceCallback(*status_, std::move(fn), -1.0);
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> fn) {
    if (!status_ || !status_->engine) return *this;
    // Guards the same negative marker as Insert: only AppendCallback may pass -1.
    if (!(time >= 0)) {
        log::Warning("sequence callback time must be >= 0; using 0");
        time = 0;
    }
    status_->engine->PlaceCallback(*status_, std::move(fn), time);
    return *this;
}

}  // namespace sup
