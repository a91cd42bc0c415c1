/*
 * Resets a material's texture offset at the start, then shifts it horizontally every frame.
 */
#include "effects/MatSliderScript.h"

namespace sup {

void MatSliderScript::Start() {
    if (materialToSlide) materialToSlide->mainTextureOffset = {0, 0};
}

void MatSliderScript::Update() {
    if (!materialToSlide) return;
    // Speed 2 with a fixed step of 0.02 s gives 2 * -0.05 * 0.02 = -0.002 a frame.
    materialToSlide->mainTextureOffset.x += speedOfMotion * kStepPerFixedStep * time().fixedDeltaTime;
}

}  // namespace sup
