/*
 * Plays named show, hide, slide and fade clips on a UI panel by building tween sequences.
 * SetTrigger resolves a clip name or an alias and hands a copy of the clip to Begin, which starts
 * a sequence or, for a zero duration, jumps straight to the end pose; both ways lead to Finish.
 * Poses are computed from the rest scale and position, which CaptureRest stores before the first
 * clip, so repeated or interrupted clips do not drift. One sequence runs at a time, held in
 * running_.
 */
#include "platform/anim/PanelAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace sup {

namespace {

// Used when a clip gives no distance and neither the parent nor the panel has a positive size on
// the slide axis.
constexpr float kFallbackSlideDistance = 1000;

bool Horizontal(PanelSide side) {
    return side == PanelSide::Left || side == PanelSide::Right;
}

}  // namespace

// The clips go in before the triggers, because AddTrigger refuses an alias whose clip is not in
// the list yet.
PanelAnimator::PanelAnimator() {
    PanelClip show = PanelClip::PopIn(std::string(kShowPanel));
    show.fade = PanelFade::In;
    PanelClip hide = PanelClip::PopOut(std::string(kHidePanel));
    hide.fade = PanelFade::Out;
    AddClip(std::move(show));
    AddClip(std::move(hide));
    AddTrigger("Open", kShowPanel);
    AddTrigger("Close", kHidePanel);
}

// Checks the clip before it touches the list, so a rejected clip leaves an existing one of the
// same name as it was.
bool PanelAnimator::AddClip(PanelClip clip) {
    if (clip.name.empty()) {
        log::Error("PanelAnimator: a clip needs a name");
        return false;
    }
    // The isfinite test is needed because NaN < 0 is false: a NaN duration would pass the second
    // test alone.
    if (!std::isfinite(clip.duration) || clip.duration < 0) {
        log::Error("PanelAnimator: clip \"" + clip.name + "\" needs a duration of 0 s or more");
        return false;
    }
    if (!std::isfinite(clip.distance) || clip.distance < 0 || !std::isfinite(clip.hiddenScale)) {
        log::Error("PanelAnimator: clip \"" + clip.name + "\" has a bad distance or scale");
        return false;
    }
    auto same = [&](const PanelClip& c) { return c.name == clip.name; };
    // Names stay unique: a clip with a known name replaces the old one in its place. This is how a
    // caller swaps the default show or hide clip while "Open" and "Close" keep working.
    if (auto it = std::find_if(clips_.begin(), clips_.end(), same); it != clips_.end())
        *it = std::move(clip);
    else
        clips_.push_back(std::move(clip));
    return true;
}

bool PanelAnimator::AddTrigger(std::string trigger, std::string_view clip) {
    if (trigger.empty() || !HasClip(clip)) {
        log::Error("PanelAnimator: trigger \"" + trigger + "\" needs an existing clip, not \"" +
                   std::string(clip) + "\"");
        return false;
    }
    // Stores the clip's name, not a pointer, so the alias survives growth of clips_ and follows a
    // later replacement. An existing trigger is pointed at the new clip.
    triggers_[std::move(trigger)] = std::string(clip);
    return true;
}

bool PanelAnimator::HasClip(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(),
                       [&](const PanelClip& c) { return c.name == name; });
}

// A clip name wins over an alias of the same spelling, since triggers_ is searched only when no
// clip matches.
void PanelAnimator::SetTrigger(std::string_view trigger) {
    std::string_view clipName = trigger;
    if (!HasClip(clipName)) {
        auto alias = triggers_.find(std::string(trigger));
        if (alias == triggers_.end()) {
            // insert reports true only for a name not seen before, so a bad trigger fired every
            // frame logs one warning.
            if (warned_.insert(std::string(trigger)).second)
                log::Warning("PanelAnimator on \"" + gameObject().name() +
                             "\": no clip or trigger named \"" + std::string(trigger) + "\"");
            return;
        }
        clipName = alias->second;
    }
    for (const PanelClip& c : clips_)
        if (c.name == clipName) {
            // A copy: the clip list may change while this one plays.
            Begin(PanelClip(c));
            return;
        }
}

void PanelAnimator::ResetTrigger() {
    running_.Kill(false);
}

bool PanelAnimator::IsPlaying() const {
    return running_.IsActive();
}

// Records the pose that clips treat as fully shown. Call it while the panel is at rest: captured
// halfway through a pop, a scale of 0.4 would become the full size.
void PanelAnimator::CaptureRest() {
    // Sync comes before the reads below, so that the position and scale are taken after it.
    if (auto* rect = GetComponent<RectTransform>()) rect->Sync();
    restScale_ = transform().localScale();
    // A panel laid out hidden (scale 0) still has to pop to its full size.
    if (std::fabs(restScale_.x) < 1e-6f || std::fabs(restScale_.y) < 1e-6f)
        restScale_ = Vec3::One();
    restPosition_ = transform().localPosition();
    restCaptured_ = true;
}

// Tries the clip's own distance, then the parent's size, then the panel's, each only if above 0.
// With distance 0 and side Left in a parent 1920 wide and 1080 high the result is 1920; with side
// Top it is 1080.
float PanelAnimator::SlideDistance(const PanelClip& clip) const {
    if (clip.distance > 0) return clip.distance;
    const int axis = Horizontal(clip.side) ? 0 : 1;
    if (const auto* rect = GetComponent<RectTransform>()) {
        if (const RectTransform* parent = rect->parentRect()) {
            const Vec2 size = parent->size();
            if (const float s = axis == 0 ? size.x : size.y; s > 0) return s;
        }
        const Vec2 own = rect->size();
        if (const float s = axis == 0 ? own.x : own.y; s > 0) return s;
    }
    return kFallbackSlideDistance;
}

// Offset from the rest position to the hidden one, with y pointing up: a distance of 300 gives
// (-300, 0, 0) for Left and (0, 300, 0) for Top.
Vec3 PanelAnimator::SlideOffset(const PanelClip& clip) const {
    const float d = SlideDistance(clip);
    switch (clip.side) {
        case PanelSide::Left:
            return {-d, 0, 0};
        case PanelSide::Right:
            return {d, 0, 0};
        case PanelSide::Top:
            return {0, d, 0};
        case PanelSide::Bottom:
            return {0, -d, 0};
    }
    return {};
}

// Sets at once the pose that the tweens in Begin would end on, so the two switches must stay in
// step. With a rest scale of 2 and a hiddenScale of 0.5, ScaleOut ends at 1.
void PanelAnimator::ApplyEnd(const PanelClip& clip) {
    Transform& t = transform();
    switch (clip.motion) {
        case PanelMotion::None:
            break;
        case PanelMotion::ScaleIn:
            t.SetLocalScale(restScale_);
            break;
        case PanelMotion::ScaleOut:
            t.SetLocalScale(restScale_ * clip.hiddenScale);
            break;
        case PanelMotion::SlideIn:
            t.SetLocalPosition(restPosition_);
            break;
        case PanelMotion::SlideOut:
            t.SetLocalPosition(restPosition_ + SlideOffset(clip));
            break;
    }
    if (auto* group = GetComponent<CanvasGroup>(); group && clip.fade != PanelFade::None)
        group->SetAlpha(clip.fade == PanelFade::In ? 1.0f : 0.0f);
}

void PanelAnimator::Begin(const PanelClip& clip) {
    // Done once and kept: a clip that interrupts another still aims at the original rest pose, not
    // at the half-moved one.
    if (!restCaptured_) CaptureRest();
    // The old sequence goes first, or two of them would write the same transform.
    running_.Kill(false);
    current_ = clip.name;
    // AddClip rejects negative durations, so for listed clips this means exactly 0. Finish then
    // runs before SetTrigger returns, and its callback with it.
    if (clip.duration <= 0) {
        ApplyEnd(clip);
        Finish(clip);
        return;
    }

    GameObject& o = gameObject();
    TweenManager& tweens = world().tweens();
    TweenSequence sequence = tweens.Sequence();
    sequence.SetLink(o.LifeToken()).SetIgnoreTimeScale(useUnscaledTime);
    const float d = clip.duration;
    // Tracks whether anything was inserted that gives the sequence its length.
    bool placedAny = clip.motion != PanelMotion::None;
    switch (clip.motion) {
        case PanelMotion::None:
            break;
        case PanelMotion::ScaleIn:
            // From sets the start explicitly, so the pop begins at the hidden scale whatever scale
            // the panel has now.
            sequence.Insert(0, tween::Scale(o, restScale_, d)
                                   .From(restScale_ * clip.hiddenScale)
                                   .SetEase(clip.ease));
            break;
        case PanelMotion::ScaleOut:
            // No From here: the hide clips set only where the panel ends up.
            sequence.Insert(0,
                            tween::Scale(o, restScale_ * clip.hiddenScale, d).SetEase(clip.ease));
            break;
        case PanelMotion::SlideIn:
            sequence.Insert(0, tween::LocalMove(o, restPosition_, d)
                                   .From(restPosition_ + SlideOffset(clip))
                                   .SetEase(clip.ease));
            break;
        case PanelMotion::SlideOut:
            sequence.Insert(
                0, tween::LocalMove(o, restPosition_ + SlideOffset(clip), d).SetEase(clip.ease));
            break;
    }
    if (auto* group = GetComponent<CanvasGroup>(); group && clip.fade != PanelFade::None) {
        const bool in = clip.fade == PanelFade::In;
        // The fade is inserted at 0 with the same duration, so it runs alongside the motion. It
        // has its own ease because one that overshoots, such as OutBack, would carry alpha past 1.
        TweenHandle fade =
            tweens.To<float>([group] { return group->alpha(); },
                             [group](float a) { group->SetAlpha(a); }, in ? 1.0f : 0.0f, d);
        // Linked to the group's own life, not just the panel's, since both lambdas hold a raw
        // pointer to it.
        fade.SetLink(group->LifeToken()).SetEase(Ease::OutQuad);
        if (in) fade.From(0.0f);
        sequence.Insert(0, fade);
        placedAny = true;
    }
    // A fade on a panel with no CanvasGroup moves nothing; the clip still lasts its duration.
    if (!placedAny) sequence.AppendInterval(d);
    // The clip is captured by value, because the argument is a temporary in SetTrigger that is
    // gone long before the sequence ends.
    sequence.OnComplete([this, clip] { Finish(clip); });
    running_ = sequence;
}

// Deactivation comes first, so onClipEnd finds the object already switched off and may switch it
// on again.
void PanelAnimator::Finish(const PanelClip& clip) {
    if (clip.deactivateAtEnd) gameObject().SetActive(false);
    if (onClipEnd) onClipEnd(clip.name);
}

// The completion lambda holds this, so the sequence must not outlive the component.
void PanelAnimator::OnDestroy() {
    running_.Kill(false);
}

}  // namespace sup
