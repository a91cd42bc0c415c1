/*
 * Factories for the common panel clips: each fills in the motion or fade, the duration and a
 * matching ease, and leaves the other fields at their defaults for the caller to change. Nothing
 * is validated here; PanelAnimator::AddClip checks the name and numbers.
 */
#include "platform/anim/PanelClip.h"

namespace sup {

// Sets no fade; PanelAnimator's constructor adds one to its own show and hide clips.
PanelClip PanelClip::PopIn(std::string name, float duration) {
    PanelClip c;
    c.name = std::move(name);
    c.motion = PanelMotion::ScaleIn;
    c.duration = duration;
    c.ease = Ease::OutBack;
    return c;
}

PanelClip PanelClip::PopOut(std::string name, float duration) {
    PanelClip c;
    c.name = std::move(name);
    c.motion = PanelMotion::ScaleOut;
    c.duration = duration;
    c.ease = Ease::InBack;
    return c;
}

PanelClip PanelClip::SlideIn(std::string name, PanelSide from, float duration) {
    PanelClip c;
    c.name = std::move(name);
    c.motion = PanelMotion::SlideIn;
    c.side = from;
    c.duration = duration;
    c.ease = Ease::OutCubic;
    return c;
}

PanelClip PanelClip::SlideOut(std::string name, PanelSide to, float duration) {
    PanelClip c;
    c.name = std::move(name);
    c.motion = PanelMotion::SlideOut;
    c.side = to;
    c.duration = duration;
    c.ease = Ease::InCubic;
    return c;
}

PanelClip PanelClip::FadeIn(std::string name, float duration) {
    PanelClip c;
    c.name = std::move(name);
    c.motion = PanelMotion::None;
    c.fade = PanelFade::In;
    c.duration = duration;
    // PanelAnimator applies ease only to motion and fades with OutQuad itself, so changing this
    // value on a pure fade has no effect there.
    c.ease = Ease::OutQuad;
    return c;
}

PanelClip PanelClip::FadeOut(std::string name, float duration) {
    PanelClip c;
    c.name = std::move(name);
    c.motion = PanelMotion::None;
    c.fade = PanelFade::Out;
    c.duration = duration;
    c.ease = Ease::OutQuad;
    return c;
}

}  // namespace sup
