#pragma once
// Creates and advances the tweens of one world: value tweens through a getter/setter pair, int
// counters, path tweens and sequences. Owned by the world; the world calls Update once a frame.
// Tweens created during Update (from callbacks) first advance at the next Update.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/TweenTypes.h"

namespace sup {

class TweenEngine;

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Quat> || std::same_as<T, Color>;

class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every tween by scaled seconds, or by real seconds for those that ignore the time
    // scale. Negative or non-finite steps count as 0.
    void Update(float scaledDt, float unscaledDt);

    // Tweens the value read by `getter` (at start, after the delay) to `end`. int values are
    // tweened as reals and rounded; Quat values are slerped.
    template <TweenValue T>
    TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

    // Counts from `from` to `to`, calling onChange with the first value and whenever the rounded
    // value changes.
    TweenHandle Counter(int from, int to, float duration, std::function<void(int)> onChange);

    // Moves along a path from the value read at start through the waypoints (see TweenPath for
    // the conventions). Bad waypoints are logged and give an empty handle; nothing moves.
    TweenHandle Path(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                     std::vector<Vec3> waypoints, float duration, PathOptions options = {});

    TweenSequence Sequence();

    void Kill(const TweenHandle& tween, bool complete = false);
    // Kill every tween with this id or link token; returns how many were killed.
    int KillById(std::uint64_t id, bool complete = false);
    int KillByLink(const std::weak_ptr<void>& token, bool complete = false);
    void KillAll(bool complete = false);

    // Tweens and sequences not yet ended, tweens inside sequences included.
    std::size_t ActiveCount() const;

    // Ease of new tweens (OutQuad unless changed); sequences start Linear.
    void SetDefaultEase(Ease ease);
    Ease DefaultEase() const;

  private:
    std::unique_ptr<TweenEngine> engine_;
};

}  // namespace sup
