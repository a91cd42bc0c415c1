/*
 * Implements the chainable handle through which callers configure, control and query one tween. A
 * handle holds only a shared status; calls that need the record look it up afresh through Live. If
 * the tween has ended, setters and controls do nothing, while Elapsed and Duration fall back on
 * figures kept in the status. The delay, the From value and the relative flag are refused once the
 * tween has started, whereas the other settings are accepted as long as it lives.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "TweenEngine.h"
#include "platform/core/Log.h"

namespace sup {
namespace {

// A non-null result also proves that status and its engine are set, which Restart and Kill rely
// on. Use the pointer within the current call and don't store it: records sit in a vector that
// grows and is compacted, so their addresses change.
TweenRecord* Live(const std::shared_ptr<TweenStatus>& status) {
    if (!status || !status->engine) return nullptr;
    return status->engine->Find(*status);
}

bool BeforeStart(const TweenRecord& r, const char* setting) {
    if (!r.started) return true;
    log::Warning(std::string("tween ") + setting + " set after the tween started; ignored");
    return false;
}

template <class T>
void ApplyFrom(const std::shared_ptr<TweenStatus>& status, T value) {
    TweenRecord* r = Live(status);
    if (!r || !BeforeStart(*r, "From")) return;
    PackedValue packed = Pack(value);
    const ValueKind kind = KindOf<T>();
    // Float and int both pack into v[0], so either may stand in for the other without conversion.
    // A From of 2.5f on an int tween is stored as 2.5, and Unpack<int> rounds it to 3.
    const bool number = (kind == ValueKind::Float || kind == ValueKind::Int) &&
                        (r->valueKind == ValueKind::Float || r->valueKind == ValueKind::Int);
    if (r->kind != RecordKind::Value || (kind != r->valueKind && !number)) {
        log::Warning("tween From value is not of the tween's value type; ignored");
        return;
    }
    // The start value and its flag are recorded before SetNow, which runs the caller's setter.
    // That call comes last, so r is not used after foreign code has run.
    r->start = packed;
    r->hasFrom = true;
    status->engine->SetNow(*r, packed);
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* r = Live(status_)) r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    TweenRecord* r = Live(status_);
    if (!r || !BeforeStart(*r, "delay")) return *this;
    // NaN, infinity and negative values all become 0, so the position arithmetic based on the
    // delay stays finite.
    if (!std::isfinite(seconds) || seconds < 0) {
        log::Error("tween delay must be a finite number of seconds >= 0, got " +
                   std::to_string(seconds) + "; using 0");
        seconds = 0;
    }
    r->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    TweenRecord* r = Live(status_);
    if (!r) return *this;
    // A nested tween needs a finite Span to have a length on the sequence's timeline, so an
    // endless count is cut to one loop.
    if (count < 0 && r->Nested()) {
        log::Warning("a tween inside a sequence cannot loop forever; it loops once");
        count = 1;
    }
    // Any negative count is stored as -1, the one form for endless, and 0 is raised to 1: -5 gives
    // -1, 0 gives 1, 3 stays 3.
    r->loops = count < 0 ? -1 : std::max(count, 1);
    r->loopType = type;
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (TweenRecord* r = Live(status_)) r->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    TweenRecord* r = Live(status_);
    // For a relative tween, end holds an offset until the start, so the flag can't change once
    // that offset has been used.
    if (r && BeforeStart(*r, "relative")) r->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::From(float value) {
    ApplyFrom(status_, value);
    return *this;
}
TweenHandle& TweenHandle::From(int value) {
    ApplyFrom(status_, value);
    return *this;
}
TweenHandle& TweenHandle::From(Vec2 value) {
    ApplyFrom(status_, value);
    return *this;
}
TweenHandle& TweenHandle::From(Vec3 value) {
    ApplyFrom(status_, value);
    return *this;
}
TweenHandle& TweenHandle::From(Quat value) {
    ApplyFrom(status_, value);
    return *this;
}
TweenHandle& TweenHandle::From(Color value) {
    ApplyFrom(status_, value);
    return *this;
}

TweenHandle& TweenHandle::SetLink(std::weak_ptr<void> token) {
    TweenRecord* r = Live(status_);
    if (!r) return *this;
    // A token that never named anything links to nothing (it would read as gone at once).
    const std::weak_ptr<void> none;
    // Neither token ordering before the other means both have no owner. Testing expired() would
    // not do, as it is also true for a token whose object has died, and such a token is still
    // linked here.
    if (!token.owner_before(none) && !none.owner_before(token)) {
        log::Warning("tween link token is empty; the tween is not linked");
        return *this;
    }
    r->link = std::move(token);
    r->hasLink = true;
    return *this;
}

TweenHandle& TweenHandle::SetAliveCheck(std::function<bool()> alive) {
    // Callbacks() allocates the callback block on first use, so tweens without callbacks or an
    // alive check don't pay for one.
    if (TweenRecord* r = Live(status_)) r->Callbacks().alive = std::move(alive);
    return *this;
}

TweenHandle& TweenHandle::SetId(std::uint64_t id) {
    // An id of 0 counts as no id: it is the default, and TweenManager::KillById ignores it.
    if (TweenRecord* r = Live(status_)) r->id = id;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    // There is one slot for each event, so a second call replaces the earlier function instead of
    // adding to it. The same goes for the other callback setters.
    if (TweenRecord* r = Live(status_)) r->Callbacks().onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (TweenRecord* r = Live(status_)) r->Callbacks().onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (TweenRecord* r = Live(status_)) r->Callbacks().onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
    if (TweenRecord* r = Live(status_)) r->Callbacks().onKill = std::move(fn);
    return *this;
}

void TweenHandle::Pause() {
    // Sets a flag only; the record keeps its position, so Play carries on from there.
    if (TweenRecord* r = Live(status_)) r->paused = true;
}

void TweenHandle::Play() {
    if (TweenRecord* r = Live(status_)) r->paused = false;
}

void TweenHandle::Restart() {
    if (Live(status_)) status_->engine->Restart(*status_);
}

void TweenHandle::Kill(bool complete) {
    if (Live(status_)) status_->engine->Kill(*status_, complete);
}

bool TweenHandle::IsActive() const {
    // Reads the status alone, so a paused tween still counts as active.
    return status_ && !status_->ended;
}

bool TweenHandle::IsPlaying() const {
    // Only the pause flag is tested, so a tween still waiting out its delay counts as playing.
    const TweenRecord* r = Live(status_);
    return r && !r->paused;
}

bool TweenHandle::IsComplete() const {
    return status_ && status_->completed;
}

float TweenHandle::Elapsed() const {
    if (const TweenRecord* r = Live(status_)) {
        // Position includes the delay, so it is taken off and held at 0 while waiting: with a
        // delay of 1, position 0.4 gives 0 and 1.5 gives 0.5.
        return static_cast<float>(std::max(0.0, r->position - r->delay));
    }
    return status_ ? status_->elapsed : 0.0f;
}

float TweenHandle::Duration() const {
    // This is the length of one loop, without the delay or the repeats; the record's Span covers
    // those.
    if (const TweenRecord* r = Live(status_)) return r->duration;
    return status_ ? status_->duration : 0.0f;
}

}  // namespace sup
