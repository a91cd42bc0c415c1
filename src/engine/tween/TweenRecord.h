#pragma once
// One tween or sequence as the engine stores it: the hot playback fields inline, callbacks,
// paths and sequence timelines behind pointers that only tweens using them allocate.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "TweenStatus.h"
#include "TweenValue.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenTypes.h"

namespace sup {

enum class RecordKind : std::uint8_t { Value, Path, Sequence };

struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<bool()> alive;
};

struct PathTrack {
    std::vector<Vec3> waypoints;
    PathOptions options;
    std::optional<TweenPath> path;  // built at start, from the value read then
};

struct SequenceEntry {
    double at = 0;                       // start on the sequence's timeline
    std::shared_ptr<TweenStatus> tween;  // null for a callback
    std::function<void()> callback;
    double span = 0;  // the tween's delay plus all its loops, set at start
};

struct SequenceTrack {
    std::vector<SequenceEntry> entries;  // sorted by `at` when the sequence starts
    double end = 0;                      // where the next Append goes
    double lastAt = 0;                   // start of the last placed tween, for Join
    double time = -1;                    // timeline position last driven; -1 before the start
    int loop = 0;                        // loop index last driven
};

struct TweenRecord {
    // Hot: read on every update, kept together at the front.
    double position = 0;  // seconds since creation, delay included
    float delay = 0;
    float duration = 0;
    double inverseDuration = 0;  // 1 / duration, or 0 for no duration
    int loops = 1;               // -1: forever
    RecordKind kind = RecordKind::Value;
    ValueKind valueKind = ValueKind::Float;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool completeFired = false;
    bool paused = false;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool hasFrom = false;
    bool dead = false;
    bool hasLink = false;
    PackedValue start;
    PackedValue end;  // the offset until start when relative
    AnySetter setter;
    std::unique_ptr<TweenCallbacks> callbacks;
    TweenStatus* parent = nullptr;  // the sequence driving this tween
    // Cold: used at start, by queries, or by some tweens only.
    std::weak_ptr<void> link;
    std::shared_ptr<TweenStatus> status;
    AnyGetter getter;
    std::uint64_t id = 0;
    std::unique_ptr<PathTrack> path;
    std::unique_ptr<SequenceTrack> sequence;

    void SetDuration(float seconds) {
        duration = seconds;
        inverseDuration = seconds > 0 ? 1.0 / seconds : 0.0;
    }
    bool Nested() const { return parent != nullptr; }
    bool Infinite() const { return loops < 0; }
    int PlayedLoops() const { return loops < 1 ? 1 : loops; }
    // Delay plus every loop; a nested tween never loops forever.
    double Span() const { return delay + static_cast<double>(duration) * PlayedLoops(); }
    TweenCallbacks& Callbacks() {
        if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
        return *callbacks;
    }
};

}  // namespace sup
