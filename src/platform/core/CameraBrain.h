#pragma once
// Drives the camera on its object from the virtual cameras: the enabled, active one with the
// highest priority is live; a change of live camera blends (ease in-out) unless cut.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/VirtualCamera.h"

namespace sup {

class Camera;

class CameraBrain : public Component {
public:
    float defaultBlendSeconds = 1.0f;

    void Awake() override;
    void LateUpdate() override;

    VirtualCamera* LiveCamera() const { return live_.get(); }
    bool IsBlending() const { return blendElapsed_ < blendDuration_; }
    // The next change of live camera happens without a blend.
    void CutNext() { cutNext_ = true; }
    // Finds the live camera and applies its pose now, e.g. right after a scene is built.
    void Refresh();

private:
    VirtualCamera* ChooseLive() const;
    void Apply(const CameraPose& pose);

    Ref<Camera> camera_;
    Ref<VirtualCamera> live_;
    CameraPose blendFrom_;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    bool cutNext_ = false;
    bool hasPose_ = false;
};

}  // namespace sup
