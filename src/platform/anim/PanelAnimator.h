#pragma once
// Plays named clips on a UI panel's object when its triggers are set, through the world's
// tweens: SetTrigger("ShowPanel") pops the panel in, SetTrigger("HidePanel") pops it out.
// The panel's rest scale and position are taken the first time a clip plays (or by
// CaptureRest), so a clip always ends at the same values however often it runs. A new clip
// stops the running one where it stands and starts from there (fades and pops restart from
// their hidden values).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/anim/PanelClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenSequence.h"

namespace sup {

class PanelAnimator : public Component {
public:
    static constexpr std::string_view kShowPanel = "ShowPanel";
    static constexpr std::string_view kHidePanel = "HidePanel";

    // Adds "ShowPanel" (pop and fade in), "HidePanel" (pop and fade out) and the triggers
    // "Open" and "Close" for them.
    PanelAnimator();

    // Replaces a clip of the same name. A clip with no name or a bad duration is refused (logged).
    bool AddClip(PanelClip clip);
    // Another trigger name for a clip; the clip's own name is always a trigger.
    bool AddTrigger(std::string trigger, std::string_view clip);
    bool HasClip(std::string_view name) const;

    // Plays the clip the trigger names; an unknown trigger is warned about once.
    void SetTrigger(std::string_view trigger);
    // Stops the running clip where it stands (no callback).
    void ResetTrigger();
    void Play(std::string_view clip) { SetTrigger(clip); }

    bool IsPlaying() const;
    // The clip now playing or last played (empty before any).
    const std::string& currentClip() const { return current_; }
    void CaptureRest();
    Vec3 restScale() const { return restScale_; }
    Vec3 restLocalPosition() const { return restPosition_; }

    // Real time, so panels animate while the game is paused.
    bool useUnscaledTime = true;
    // Called with the clip's name when a clip plays to its end.
    std::function<void(const std::string&)> onClipEnd;

    void OnDestroy() override;

private:
    void Begin(const PanelClip& clip);
    void Finish(const PanelClip& clip);
    float SlideDistance(const PanelClip& clip) const;
    Vec3 SlideOffset(const PanelClip& clip) const;
    void ApplyEnd(const PanelClip& clip);

    std::vector<PanelClip> clips_;
    std::unordered_map<std::string, std::string> triggers_;
    std::unordered_set<std::string> warned_;
    std::string current_;
    TweenSequence running_;
    bool restCaptured_ = false;  // rest values are read at the first play
    Vec3 restScale_{1, 1, 1};
    Vec3 restPosition_{};
};

}  // namespace sup
