#pragma once
// A short animation of a UI panel: a scale pop or a slide from a side, optionally with a fade
// (through the panel's CanvasGroup), all over one duration.

#include <string>

#include "platform/tween/Ease.h"

namespace sup {

enum class PanelMotion { None, ScaleIn, ScaleOut, SlideIn, SlideOut };
enum class PanelSide { Left, Right, Top, Bottom };
enum class PanelFade { None, In, Out };

struct PanelClip {
    std::string name;
    PanelMotion motion = PanelMotion::ScaleIn;
    PanelSide side = PanelSide::Bottom;  // slides only
    PanelFade fade = PanelFade::None;
    float duration = 0.3f;
    Ease ease = Ease::OutBack;
    // Slides: how far off the side the panel starts or ends, in its parent's units; 0 means the
    // parent's size along that axis (or the panel's own size, or 1000 without a rectangle).
    float distance = 0;
    // Scales: the start (ScaleIn) or end (ScaleOut) scale as a fraction of the rest scale.
    float hiddenScale = 0;
    // Hides the panel's object when the clip ends.
    bool deactivateAtEnd = false;

    static PanelClip PopIn(std::string name, float duration = 0.3f);
    static PanelClip PopOut(std::string name, float duration = 0.25f);
    static PanelClip SlideIn(std::string name, PanelSide from, float duration = 0.35f);
    static PanelClip SlideOut(std::string name, PanelSide to, float duration = 0.3f);
    static PanelClip FadeIn(std::string name, float duration = 0.25f);
    static PanelClip FadeOut(std::string name, float duration = 0.25f);
};

}  // namespace sup
