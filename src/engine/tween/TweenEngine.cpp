/*
 * Runs tweens: each frame it moves a record's position on, turns that into a loop number and a
 * fraction, and writes the eased value through the user's setter or drives a sequence's children.
 * New records wait in pending_ and join records_ at the start of the next Update; outside code
 * reaches them through a shared status that holds the list and index. User code may create or kill
 * tweens while it runs, so ending a record just marks it dead, and Compact frees and moves records
 * once busy_ is back to 0. Steps that run user code return false when the record has ended, and
 * their callers must then stop touching it.
 */
#include "TweenEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace sup {
namespace {

// Recovers T from std::function<void(T)>, so a visitor over the setter variant knows which type to
// unpack. The general form has no body, so any other type fails to compile.
template <class F>
struct SetterArg;
template <class T>
struct SetterArg<std::function<void(T)>> {
    using type = T;
};

// NaN, infinite, zero and negative steps all become 0, so a bad frame time cannot poison a
// position or run it backward.
float SafeStep(float dt) {
    return std::isfinite(dt) && dt > 0 ? dt : 0.0f;
}

// Replaces a bad length by 0 and logs it rather than refusing the tween. NaN fails the finite test
// and ends up here too.
float CheckedSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    log::Error(std::string("tween ") + what + " must be a finite number of seconds >= 0, got " +
               std::to_string(seconds) + "; using 0");
    return 0.0f;
}

// Loop counts beyond this are not told apart (a forever tween after ages of play).
constexpr double kMaxLoops = static_cast<double>(INT_MAX / 2);

// A position counts the delay as well, so this is the time actually played: with a delay of 0.5,
// position 0.3 gives 0 and position 1.25 gives 0.75.
double Elapsed(const TweenRecord& r) {
    return std::max(0.0, r.position - r.delay);
}

}  // namespace

// Marks a stretch in which user code may run and record references are held. Scopes nest, as when
// a callback kills another tween, and the outermost one alone runs Compact on leaving. While the
// count is above 0 Update refuses to run, so records neither move nor lose their functions under a
// caller.
class TweenEngine::BusyScope {
  public:
    explicit BusyScope(TweenEngine& engine) : engine_(engine) { ++engine_.busy_; }
    ~BusyScope() {
        if (--engine_.busy_ == 0) engine_.Compact();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    TweenEngine& engine_;
};

// Statuses are shared and may outlive the engine, so each one is cut loose and live ones are
// marked ended with their final times. No onKill callback runs here.
TweenEngine::~TweenEngine() {
    auto detach = [](TweenRecord& r) {
        r.status->engine = nullptr;
        if (!r.status->ended) {
            r.status->ended = true;
            r.status->elapsed = static_cast<float>(Elapsed(r));
            r.status->duration = r.duration;
        }
    };
    std::for_each(records_.begin(), records_.end(), detach);
    std::for_each(pending_.begin(), pending_.end(), detach);
}

// ---- creation ----

TweenRecord& TweenEngine::NewRecord(RecordKind kind, float duration) {
    // Every record starts in pending_, so creating one inside a callback leaves the range that
    // Update walks alone. The status stores the place in that list until MergePending moves the
    // record.
    TweenRecord& r = pending_.emplace_back();
    r.status = std::make_shared<TweenStatus>();
    r.status->engine = this;
    r.status->pending = true;
    r.status->index = static_cast<std::uint32_t>(pending_.size() - 1);
    r.kind = kind;
    r.SetDuration(CheckedSeconds(duration, "duration"));
    // A sequence's ease bends its whole timeline, on top of its children's own eases, so it does
    // not take the default ease.
    r.ease = kind == RecordKind::Sequence ? Ease::Linear : defaultEase;
    ++live_;
    return r;
}

template <class T>
TweenHandle TweenEngine::CreateValue(std::function<T()> getter, std::function<void(T)> setter,
                                     T end, float duration) {
    // Neither function is called yet: the start value is read when the tween starts, after its
    // delay. A missing function gives an empty handle.
    if (!getter || !setter) {
        log::Error("tween needs both a getter and a setter; none created");
        return {};
    }
    TweenRecord& r = NewRecord(RecordKind::Value, duration);
    r.valueKind = KindOf<T>();
    r.end = Pack(end);
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    return HandleOf(r);
}

// The template body lives in this source file, so each supported value type needs its
// instantiation here; another type would compile for a caller but fail to link.
template TweenHandle TweenEngine::CreateValue<float>(std::function<float()>,
                                                     std::function<void(float)>, float, float);
template TweenHandle TweenEngine::CreateValue<int>(std::function<int()>, std::function<void(int)>,
                                                   int, float);
template TweenHandle TweenEngine::CreateValue<Vec2>(std::function<Vec2()>,
                                                    std::function<void(Vec2)>, Vec2, float);
template TweenHandle TweenEngine::CreateValue<Vec3>(std::function<Vec3()>,
                                                    std::function<void(Vec3)>, Vec3, float);
template TweenHandle TweenEngine::CreateValue<Quat>(std::function<Quat()>,
                                                    std::function<void(Quat)>, Quat, float);
template TweenHandle TweenEngine::CreateValue<Color>(std::function<Color()>,
                                                     std::function<void(Color)>, Color, float);

TweenHandle TweenEngine::CreatePath(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                                    std::vector<Vec3> waypoints, float duration,
                                    PathOptions options) {
    if (!getter || !setter) {
        log::Error("path tween needs both a getter and a setter; none created");
        return {};
    }
    // A trial build from a zero start, done to report bad waypoints or options at creation. The
    // real start is unknown until the tween begins, so StartRecord builds the path again.
    if (const Result<TweenPath> check = TweenPath::Build(Vec3{}, waypoints, options.type,
                                                         options.closed, options.resolution);
        !check) {
        log::Error("path tween not created: " + check.error);
        return {};
    }
    TweenRecord& r = NewRecord(RecordKind::Path, duration);
    r.valueKind = ValueKind::Vec3;
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.path = std::make_unique<PathTrack>();
    r.path->waypoints = std::move(waypoints);
    r.path->options = std::move(options);
    return HandleOf(r);
}

TweenSequence TweenEngine::CreateSequence() {
    // The length starts at 0 and grows as tweens, callbacks and intervals are placed; StartRecord
    // settles it.
    TweenRecord& r = NewRecord(RecordKind::Sequence, 0.0f);
    r.sequence = std::make_unique<SequenceTrack>();
    return TweenSequence(r.status);
}

// ---- lookup ----

TweenRecord* TweenEngine::At(const TweenStatus& status) {
    // Turns a status into its record, or null once the record has ended or if it belongs to
    // another engine. The index is good for the list named by pending, so code that moves a record
    // must update both.
    if (status.engine != this || status.ended) return nullptr;
    TweenRecord& r = status.pending ? pending_[status.index] : records_[status.index];
    return r.dead ? nullptr : &r;
}

TweenRecord* TweenEngine::Find(const TweenStatus& status) {
    return At(status);
}

// ---- the frame ----

void TweenEngine::Update(float scaledDt, float unscaledDt) {
    // A nested update would merge and compact the lists while the outer loop still holds
    // references into them.
    if (busy_ > 0) {
        log::Warning("tween update requested from inside a tween callback; ignored");
        return;
    }
    const double scaled = SafeStep(scaledDt);
    const double unscaled = SafeStep(unscaledDt);
    // Both calls can move records, so they come before the busy scope and before any reference is
    // taken.
    Compact();
    MergePending();
    BusyScope busy(*this);
    // Tweens created from callbacks go to pending_, so this range stays fixed.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& r = records_[i];
        // A nested tween is moved by its sequence; advancing it here as well would play it twice.
        if (r.dead || r.Nested() || r.paused) continue;
        // Alive ends the record itself when its link or check has failed. Records with neither a
        // link nor callbacks skip the call.
        if ((r.hasLink || r.callbacks) && !Alive(r)) continue;
        Advance(r, r.ignoreTimeScale ? unscaled : scaled);
    }
}

void TweenEngine::Advance(TweenRecord& r, double dt) {
    Goto(r, r.position + dt);
}

// Takes an absolute position, delay included, and shows the tween there. With duration 2, three
// loops and delay 0.5, position 3.5 means 3 seconds played, or 1.5 loops: loop 1, fraction 0.5.
// Sequences call it with positions that may go backward.
void TweenEngine::Goto(TweenRecord& r, double position) {
    r.position = position;
    if (!r.started) {
        if (position < r.delay) return;
        if (!StartRecord(r)) return;
    }
    const double played = Elapsed(r);
    const double d = r.duration;
    int loop = 0;
    float fraction = 1.0f;
    bool complete = false;
    // Without a length there is nothing to divide by: a finite tween goes to the end of its last
    // loop and completes, while an endless one stays at its end value and never completes.
    if (d <= 0) {
        loop = r.Infinite() ? 0 : r.PlayedLoops() - 1;
        complete = !r.Infinite();
    } else if (!r.Infinite() && played >= d * r.PlayedLoops()) {
        // The fraction stays 1, so three finished loops read as the end of loop 2, not as the
        // beginning of a loop 3.
        loop = r.PlayedLoops() - 1;
        complete = true;
    } else {
        // played >= 0, so truncation is the floor (and cheaper than std::floor).
        const double loops = std::min(played * r.inverseDuration, kMaxLoops);
        // The cap above keeps this conversion within the range of int.
        loop = static_cast<int>(loops);
        fraction = static_cast<float>(loops - loop);
    }
    const bool applied = r.kind == RecordKind::Sequence ? ApplySequence(r, loop, fraction)
                                                        : ApplyValue(r, loop, fraction);
    // The setter or a child's callback may have killed this tween, so dead is tested even after
    // success.
    if (!applied || r.dead) return;
    if (r.callbacks && !Fire(r, &TweenCallbacks::onUpdate)) return;
    if (!complete) {
        // Being short of the end arms onComplete again, so a child replayed by a looping sequence
        // reports each completion.
        r.completeFired = false;
        return;
    }
    if (r.completeFired) return;
    r.completeFired = true;
    if (!Fire(r, &TweenCallbacks::onComplete)) return;
    // A tween inside a sequence stays until the sequence ends: a sequence loop replays it.
    if (!r.Nested()) End(r, true, false);
}

// Runs once, when the delay is over, and settles what could not be known earlier: the start value,
// relative ends, the path and a sequence's length. Returns false if the record ended on the way.
bool TweenEngine::StartRecord(TweenRecord& r) {
    r.started = true;
    if (r.kind != RecordKind::Sequence && !r.hasFrom) {
        // With hasFrom set, the start value is already in r.start and the getter is not asked.
        const bool read = Guarded(
            r, "getter", [&] { std::visit([&](auto& get) { r.start = Pack(get()); }, r.getter); });
        if (!read) return false;
    }
    // The offset becomes an absolute end once the start is known, which is why this follows the
    // getter.
    if (r.kind == RecordKind::Value && r.relative) r.end = ApplyOffset(r.valueKind, r.start, r.end);
    if (r.kind == RecordKind::Path) {
        PathTrack& track = *r.path;
        const Vec3 from = Unpack<Vec3>(r.start);
        if (r.relative) {
            for (Vec3& w : track.waypoints) w += from;
        }
        Result<TweenPath> built = TweenPath::Build(from, track.waypoints, track.options.type,
                                                   track.options.closed, track.options.resolution);
        track.path = std::move(built.value);
        if (!track.path) {
            log::Error("path tween ends: " + built.error);
            End(r, false, true);
            return false;
        }
        r.end = Pack(track.path->EndPoint());
    }
    if (r.kind == RecordKind::Sequence) {
        SequenceTrack& seq = *r.sequence;
        // DriveChildren walks entries by time. A stable sort keeps entries at the same time in the
        // order they were placed.
        std::stable_sort(
            seq.entries.begin(), seq.entries.end(),
            [](const SequenceEntry& a, const SequenceEntry& b) { return a.at < b.at; });
        double total = seq.end;
        for (SequenceEntry& e : seq.entries) {
            if (e.tween) {
                // Spans are measured again because a child may have changed since it was placed;
                // one that has ended counts as 0. The total starts from seq.end, so trailing
                // intervals are kept. With end 4, an entry at 2 with span 3 makes it 5.
                const TweenRecord* child = At(*e.tween);
                e.span = child ? child->Span() : 0.0;
            }
            total = std::max(total, e.at + e.span);
        }
        r.SetDuration(static_cast<float>(total));
    }
    return Fire(r, &TweenCallbacks::onStart);
}

bool TweenEngine::ApplyValue(TweenRecord& r, int loop, float fraction) {
    // Odd Yoyo loops run the curve in reverse: loop 1 at fraction 0.25 is eased at 0.75.
    // Incremental loops instead shift the result by the loop number.
    const bool backward = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float e = Evaluate(r.ease, backward ? 1.0f - fraction : fraction);
    const int cycle = r.loopType == LoopType::Incremental ? loop : 0;
    if (r.kind == RecordKind::Path) {
        // These references outlast a setter that kills the tween, since Compact frees the path
        // after the busy scope ends.
        const TweenPath& path = *r.path->path;
        Vec3 p = path.PointAt(e);
        // Each Incremental loop begins where the last one finished, so loop 2 adds twice the
        // distance from start to end.
        if (cycle != 0) p += (path.EndPoint() - Unpack<Vec3>(r.start)) * static_cast<float>(cycle);
        const PathOptions& options = r.path->options;
        return Guarded(r, "setter", [&] {
            std::get<std::function<void(Vec3)>>(r.setter)(p);
            if (!options.orientation) return;
            Vec3 forward = path.TangentAt(e);
            // On the way back the object faces the way it moves. A zero tangent has no direction,
            // so the orientation is left as it was.
            if (backward) forward = -forward;
            if (forward.LengthSquared() > 0)
                options.orientation(Quat::LookRotation(forward, options.up));
        });
    }
    PackedValue value;
    // At either end the stored value is written as it is, so interpolation rounding cannot leave
    // the target slightly off.
    if (cycle == 0 && e == 1.0f) {
        value = r.end;
    } else if (cycle == 0 && e == 0.0f) {
        value = r.start;
    } else {
        value = Interpolate(r.valueKind, r.start, r.end, e, cycle);
    }
    return Guarded(r, "setter", [&] {
        std::visit(
            [&](auto& set) {
                using T = typename SetterArg<std::decay_t<decltype(set)>>::type;
                set(Unpack<T>(value));
            },
            r.setter);
    });
}

// Eases the whole timeline, then brings the children there one loop at a time, so callbacks in
// loops skipped by a long frame still run. From loop 0 to loop 2 at fraction 0.5 with length 2, a
// restarting sequence plays to 2 and rewinds, twice, then plays to 1.
bool TweenEngine::ApplySequence(TweenRecord& r, int loop, float fraction) {
    SequenceTrack& seq = *r.sequence;
    const double d = r.duration;
    const bool backward = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double target = d * Evaluate(r.ease, backward ? 1.0f - fraction : fraction);
    // The position went back past a loop boundary, as it can inside another sequence, so counting
    // starts over from a rewound state.
    if (loop < seq.loop) {
        if (!Rewind(r)) return false;
        seq.loop = 0;
    }
    while (seq.loop < loop) {
        const bool back = r.loopType == LoopType::Yoyo && seq.loop % 2 == 1;
        if (!DriveChildren(r, seq.time, back ? 0.0 : d)) return false;
        ++seq.loop;
        // Yoyo turns round where it is; the other kinds replay from the start.
        if (r.loopType != LoopType::Yoyo && !Rewind(r)) return false;
    }
    return DriveChildren(r, seq.time, target);
}

// Moves the timeline between two times and passes each touched child its local position. Going
// forward, entries run in order; going backward, in reverse, so the earliest tween on a shared
// value writes last. Callbacks run forward only.
bool TweenEngine::DriveChildren(TweenRecord& r, double from, double to) {
    SequenceTrack& seq = *r.sequence;
    if (to == from) return true;
    seq.time = to;
    if (to > from) {
        for (SequenceEntry& e : seq.entries) {
            if (e.callback) {
                // The start is excluded and the end included, so a callback at 1 runs on the step
                // 0.5 to 1 and not again on 1 to 1.5.
                if (from < e.at && e.at <= to) {
                    if (!Guarded(r, "sequence callback", e.callback) || r.dead) return false;
                }
                continue;
            }
            const double a = e.at;
            const double b = e.at + e.span;
            // Skips children not reached yet or already finished. A child from 1 to 3 on the step
            // 2.5 to 4 is still visited and gets position min(4, 3) - 1 = 2, its full span, so it
            // lands on its end.
            if (!(to >= a && from < b)) continue;
            TweenRecord* child = At(*e.tween);
            if (!child || !Alive(*child)) continue;
            Goto(*child, std::min(to, b) - a);
            if (r.dead) return false;
        }
        return true;
    }
    for (std::size_t i = seq.entries.size(); i-- > 0;) {
        SequenceEntry& e = seq.entries[i];
        if (!e.tween) continue;
        const double a = e.at;
        const double b = e.at + e.span;
        if (!(to < b && from > a)) continue;
        TweenRecord* child = At(*e.tween);
        if (!child || !Alive(*child)) continue;
        // Clamped to 0, so a child that is passed over completely is left at its start.
        Goto(*child, std::max(to - a, 0.0));
        if (r.dead) return false;
    }
    // Back at the very start: what sits at time 0 plays again on the way forward.
    if (to <= 0) seq.time = -1;
    return true;
}

// Runs the children back to their starts, then sets the time to -1 so entries at time 0 count as
// not yet reached. The loop counter is left to the caller.
bool TweenEngine::Rewind(TweenRecord& r) {
    SequenceTrack& seq = *r.sequence;
    if (seq.time > 0 && !DriveChildren(r, seq.time, 0.0)) return false;
    seq.time = -1;
    return true;
}

// ---- ending ----

void TweenEngine::Kill(TweenStatus& status, bool complete) {
    // Held even outside a frame, so the record's functions outlive the callbacks fired here;
    // Compact then runs as the scope closes.
    BusyScope busy(*this);
    if (TweenRecord* r = At(status)) KillRecord(*r, complete);
}

int TweenEngine::KillMatching(const std::function<bool(const TweenRecord&)>& match, bool complete) {
    BusyScope busy(*this);
    int killed = 0;
    auto visit = [&](TweenRecord& r) {
        // A record that an earlier kill already ended, such as a child of a killed sequence, is
        // skipped and not counted.
        if (r.dead || !match(r)) return;
        KillRecord(r, complete);
        ++killed;
    };
    // Only the tweens that exist now: completing callbacks may start new ones (a pulse that
    // restarts itself), and those must survive or the kill would never end.
    const std::size_t running = records_.size();
    const std::size_t waiting = pending_.size();
    for (std::size_t i = 0; i < running; ++i) visit(records_[i]);
    for (std::size_t i = 0; i < waiting; ++i) visit(pending_[i]);
    return killed;
}

void TweenEngine::KillAll(bool complete) {
    KillMatching([](const TweenRecord&) { return true; }, complete);
}

// Without complete, the tween stops where it is. With it, the tween is started if needed, jumps to
// its final value and fires the usual callbacks in order. A two-loop Yoyo therefore finishes on
// its start value.
void TweenEngine::KillRecord(TweenRecord& r, bool complete) {
    if (r.dead) return;
    if (!complete) {
        End(r, false, false);
        return;
    }
    if (!r.started) {
        // Skips what is left of the delay, so the getter is read and onStart fires as in normal
        // play.
        r.position = std::max(r.position, static_cast<double>(r.delay));
        if (!StartRecord(r)) return;
    }
    const double d = r.duration;
    int loop = r.PlayedLoops() - 1;
    if (r.Infinite()) {
        // Forever has no end: finish the loop that is playing.
        loop = d > 0 ? static_cast<int>(std::min(Elapsed(r) * r.inverseDuration, kMaxLoops)) : 0;
    }
    // Puts the position at the end of that loop, so the elapsed time recorded by End matches:
    // delay 0.5, duration 2 and loop 2 give 6.5, of which 6 were played.
    r.position = r.delay + d * (loop + 1);
    const bool applied =
        r.kind == RecordKind::Sequence ? ApplySequence(r, loop, 1.0f) : ApplyValue(r, loop, 1.0f);
    if (!applied || r.dead) return;
    if (!Fire(r, &TweenCallbacks::onUpdate)) return;
    if (!r.completeFired) {
        r.completeFired = true;
        if (!Fire(r, &TweenCallbacks::onComplete)) return;
    }
    End(r, true, false);
}

// Marks the record dead but leaves it in its list, since callers may still hold references. The
// mark comes first, so a further kill from a callback, or a throwing onKill, returns at the top.
// Quiet endings skip onKill.
void TweenEngine::End(TweenRecord& r, bool completed, bool quiet) {
    if (r.dead) return;
    r.dead = true;
    ++dead_;
    --live_;
    TweenStatus& st = *r.status;
    st.ended = true;
    st.completed = completed;
    st.elapsed = static_cast<float>(Elapsed(r));
    st.duration = r.duration;
    if (r.sequence) {
        for (SequenceEntry& e : r.sequence->entries) {
            if (!e.tween) continue;
            // Children cannot play without their sequence, so they end with it, quietly and as not
            // completed.
            if (TweenRecord* child = At(*e.tween)) End(*child, false, true);
        }
    }
    st.engine = nullptr;
    // A raw pointer is enough: the record shares ownership of its status, and Compact empties this
    // list before it erases records.
    ended_.push_back(&st);
    if (!quiet) Fire(r, &TweenCallbacks::onKill);
}

// Ends the tween quietly when its linked object is gone or its own check says no. A check that
// throws has already ended it inside Guarded.
bool TweenEngine::Alive(TweenRecord& r) {
    bool alive = !(r.hasLink && r.link.expired());
    if (alive && r.callbacks && r.callbacks->alive) {
        if (!Guarded(r, "alive check", [&] { alive = r.callbacks->alive(); })) return false;
    }
    if (!alive) End(r, false, true);
    return alive;
}

// ---- callbacks ----

template <class F>
bool TweenEngine::Guarded(TweenRecord& r, const char* what, F&& f) {
    // Getters, setters and callbacks run through here, so their exceptions end one tween instead
    // of leaving the frame loop. True means nothing was thrown; the function may still have killed
    // the tween, so callers test dead as well.
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        log::Error(std::string("tween ") + what + " failed: " + e.what() + "; the tween ends");
    } catch (...) {
        log::Error(std::string("tween ") + what + " failed; the tween ends");
    }
    End(r, false, true);
    return false;
}

bool TweenEngine::Fire(TweenRecord& r, std::function<void()> TweenCallbacks::*which) {
    // The result says whether the tween is still alive, so a missing callback is no failure.
    if (!r.callbacks || !(r.callbacks.get()->*which)) return !r.dead;
    // Moved out while it runs, so a callback may replace itself safely.
    std::function<void()> fn = std::move(r.callbacks.get()->*which);
    const bool ok = Guarded(r, "callback", fn);
    std::function<void()>& slot = r.callbacks.get()->*which;
    // Put back unless the callback installed a replacement, which must not be overwritten.
    if (!slot) slot = std::move(fn);
    return ok && !r.dead;
}

bool TweenEngine::SetNow(TweenRecord& r, const PackedValue& value) {
    BusyScope busy(*this);
    // A sequence has no setter of its own to write through. For other kinds the value goes out at
    // once and the position stays unchanged.
    if (r.kind == RecordKind::Sequence) return false;
    return Guarded(r, "setter", [&] {
        std::visit(
            [&](auto& set) {
                using T = typename SetterArg<std::decay_t<decltype(set)>>::type;
                set(Unpack<T>(value));
            },
            r.setter);
    });
}

// ---- playback control ----

void TweenEngine::Restart(TweenStatus& status) {
    BusyScope busy(*this);
    TweenRecord* r = At(status);
    if (!r) return;
    if (r->Nested()) {
        log::Warning("a tween inside a sequence is played by its sequence; restart ignored");
        return;
    }
    r->paused = false;
    r->completeFired = false;
    // A tween still waiting for its delay has written nothing, so there is nothing to undo.
    if (r->started) {
        if (r->kind == RecordKind::Sequence) {
            if (!Rewind(*r)) return;
            r->sequence->loop = 0;
        } else if (!ApplyValue(*r, 0, 0.0f)) {
            return;
        }
    }
    // The delay is counted again, but started stays set, so the getter is not read again and
    // onStart does not fire twice.
    r->position = 0;
}

// ---- sequences ----

void TweenEngine::Place(TweenStatus& sequence, TweenStatus& tween, double at, bool join) {
    // Places a tween at a given time, at the end when the time is negative, or beside the last
    // placed tween when join is set. Both must be unstarted, since StartRecord fixes the order and
    // length.
    TweenRecord* s = At(sequence);
    if (!s || s->kind != RecordKind::Sequence) {
        log::Warning("cannot place a tween: the sequence has ended");
        return;
    }
    if (s->started) {
        log::Warning("a sequence cannot change once it has started; tween not placed");
        return;
    }
    TweenRecord* c = At(tween);
    if (!c) {
        log::Warning("cannot place a tween that has ended in a sequence");
        return;
    }
    if (c == s || c->Nested() || c->started) {
        log::Warning("a tween can be placed in one sequence only, before it starts; not placed");
        return;
    }
    // Walks up through the enclosing sequences. A loop among them would make DriveChildren call
    // itself without end.
    for (TweenStatus* p = s->parent; p != nullptr;) {
        if (p == c->status.get()) {
            log::Warning("a sequence cannot be placed inside itself; not placed");
            return;
        }
        const TweenRecord* up = At(*p);
        p = up ? up->parent : nullptr;
    }
    if (!std::isfinite(at)) at = 0;
    if (c->Infinite()) {
        log::Warning("a tween that loops forever plays its loops once inside a sequence");
        // An endless child would give the sequence no finite length.
        c->loops = 1;
    }
    SequenceTrack& track = *s->sequence;
    // Appending spans 2 and then 1 puts them at 0 and 2 and moves the end to 3; a join now goes to
    // 2, where the last one began.
    const double when = join ? track.lastAt : (at < 0 ? track.end : at);
    track.lastAt = when;
    track.entries.push_back({when, c->status, {}, c->Span()});
    track.end = std::max(track.end, when + c->Span());
    s->SetDuration(static_cast<float>(track.end));
    c->parent = s->status.get();
}

void TweenEngine::PlaceCallback(TweenStatus& sequence, std::function<void()> fn, double at) {
    TweenRecord* s = At(sequence);
    if (!s || s->kind != RecordKind::Sequence || s->started) {
        log::Warning("a sequence callback can only be added before the sequence starts");
        return;
    }
    if (!fn) return;
    if (!std::isfinite(at)) at = 0;
    SequenceTrack& track = *s->sequence;
    // lastAt is left alone, so a later join still lines up with the last tween, not with this
    // callback.
    const double when = at < 0 ? track.end : at;
    track.entries.push_back({when, nullptr, std::move(fn), 0});
    track.end = std::max(track.end, when);
    s->SetDuration(static_cast<float>(track.end));
}

void TweenEngine::AppendInterval(TweenStatus& sequence, float seconds) {
    TweenRecord* s = At(sequence);
    if (!s || s->kind != RecordKind::Sequence || s->started) {
        log::Warning("a sequence interval can only be added before the sequence starts");
        return;
    }
    // Moves the end alone: the next appended entry begins after the gap, and a gap at the very end
    // still counts toward the length.
    s->sequence->end += CheckedSeconds(seconds, "interval");
    s->SetDuration(static_cast<float>(s->sequence->end));
}

// ---- storage ----

void TweenEngine::MergePending() {
    // Appends waiting records in creation order and rewrites both pending and index, so existing
    // handles keep finding them.
    if (pending_.empty()) return;
    for (TweenRecord& r : pending_) {
        r.status->pending = false;
        r.status->index = static_cast<std::uint32_t>(records_.size());
        records_.push_back(std::move(r));
    }
    pending_.clear();
}

void TweenEngine::Compact() {
    // Ended records let go of their functions now that none of them can be running.
    for (TweenStatus* st : ended_) {
        // Nothing has moved since these records ended, or the index was updated with the move, so
        // each status still leads to its own record.
        TweenRecord& r = st->pending ? pending_[st->index] : records_[st->index];
        r.setter = AnySetter{};
        r.getter = AnyGetter{};
        r.link.reset();
        r.callbacks.reset();
        r.path.reset();
        r.sequence.reset();
    }
    // Emptied before any erase, because erasing a record may free the status it points to. The
    // test below waits until a quarter are dead: of 16 records, 3 dead stay (12 < 16) and 4 are
    // removed.
    ended_.clear();
    // Holes are skipped cheaply; closing them moves records, so wait until there are many.
    if (dead_ == 0 || dead_ * 4 < records_.size() + pending_.size()) return;
    // Stable, so tweens keep their creation order: the later of two tweens on one value wins.
    auto compact = [](auto& list) {
        // Slides live records down over dead ones and gives each its new index, so handles stay
        // correct; the leftover tail is then erased.
        std::size_t w = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].dead) continue;
            if (w != i) list[w] = std::move(list[i]);
            list[w].status->index = static_cast<std::uint32_t>(w);
            ++w;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(w), list.end());
    };
    compact(records_);
    compact(pending_);
    // The count covers both lists, so it is reset after both have been closed up.
    dead_ = 0;
}

}  // namespace sup
