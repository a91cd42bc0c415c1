#pragma once
// Scrolls a material's texture to the left, a fixed amount a frame (so with the frame rate).

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace sup {

class MatSliderScript : public Component {
  public:
    static constexpr float kStepPerFixedStep = -0.05f;

    std::shared_ptr<Material> materialToSlide;
    float speedOfMotion = 2;

    void Start() override;
    void Update() override;
};

}  // namespace sup
