/*
 * Forwards the public tween calls to a TweenEngine that the manager owns, which holds the records
 * and does the playback. The creating calls return handles or sequences tied to that engine.
 * Counter adds a filter that drops repeated values, and the kill calls by id and by link turn
 * their argument into a test the engine runs on its records.
 */
#include "platform/tween/TweenManager.h"

#include <optional>

#include "TweenEngine.h"
#include "platform/core/Log.h"

namespace sup {

TweenManager::TweenManager() : engine_(std::make_unique<TweenEngine>()) {}

// Defaulted here, where TweenEngine is a complete type, because unique_ptr needs that to delete
// it.
TweenManager::~TweenManager() = default;

void TweenManager::Update(float scaledDt, float unscaledDt) {
    engine_->Update(scaledDt, unscaledDt);
}

// type_identity_t keeps the getter and setter out of template deduction, so T comes from end alone
// and plain lambdas convert to std::function. With end 5.0f, T is float.
template <TweenValue T>
TweenHandle TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                             std::type_identity_t<std::function<void(T)>> setter, T end,
                             float duration) {
    return engine_->CreateValue<T>(std::move(getter), std::move(setter), end, duration);
}

// The template body lives in this source file, so other files can link only against the types
// instantiated below. A new tweenable type needs its own line here.
template TweenHandle TweenManager::To<float>(std::function<float()>, std::function<void(float)>,
                                             float, float);
template TweenHandle TweenManager::To<int>(std::function<int()>, std::function<void(int)>, int,
                                           float);
template TweenHandle TweenManager::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                                            float);
template TweenHandle TweenManager::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                                            float);
template TweenHandle TweenManager::To<Quat>(std::function<Quat()>, std::function<void(Quat)>, Quat,
                                            float);
template TweenHandle TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>,
                                             Color, float);

TweenHandle TweenManager::Counter(int from, int to, float duration,
                                  std::function<void(int)> onChange) {
    if (!onChange) {
        log::Error("int counter needs a change callback; none created");
        return {};
    }
    // Updates often round to the same int: 0.2, 0.4 and 0.6 give 0, 0 and 1, so fn runs twice, not
    // three times. The optional starts empty, which lets the first value through even if it is 0.
    auto onValue = [fn = std::move(onChange), last = std::optional<int>()](int value) mutable {
        if (last == value) return;
        // Stored before the call, so the value already counts as reported while fn runs.
        last = value;
        fn(value);
    };
    return engine_->CreateValue<int>([from] { return from; }, std::move(onValue), to, duration);
}

TweenHandle TweenManager::Path(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                               std::vector<Vec3> waypoints, float duration, PathOptions options) {
    return engine_->CreatePath(std::move(getter), std::move(setter), std::move(waypoints), duration,
                               std::move(options));
}

TweenSequence TweenManager::Sequence() {
    return engine_->CreateSequence();
}

void TweenManager::Kill(const TweenHandle& tween, bool complete) {
    // Kill isn't const, so it is called on a copy; both handles share one status, so the same
    // tween ends.
    TweenHandle copy = tween;
    copy.Kill(complete);
}

int TweenManager::KillById(std::uint64_t id, bool complete) {
    // Records without an id hold 0, so matching it would kill every one of them.
    if (id == 0) return 0;
    return engine_->KillMatching([id](const TweenRecord& r) { return r.id == id; }, complete);
}

int TweenManager::KillByLink(const std::weak_ptr<void>& token, bool complete) {
    return engine_->KillMatching(
        [&token](const TweenRecord& r) {
            // Comparing owners still works after the linked object has died, when lock() would
            // return null. The hasLink test keeps an empty token from matching every unlinked
            // tween.
            return r.hasLink && !r.link.owner_before(token) && !token.owner_before(r.link);
        },
        complete);
}

void TweenManager::KillAll(bool complete) {
    engine_->KillAll(complete);
}

std::size_t TweenManager::ActiveCount() const {
    return engine_->LiveCount();
}

void TweenManager::SetDefaultEase(Ease ease) {
    // The engine holds the only copy, initially OutQuad, so there is no second value to keep in
    // step.
    engine_->defaultEase = ease;
}

Ease TweenManager::DefaultEase() const {
    return engine_->defaultEase;
}

}  // namespace sup
