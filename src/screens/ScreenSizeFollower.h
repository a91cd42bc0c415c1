#pragma once
// Lays the screens out again when the screen the game runs on changes size (a resized window),
// so the device layout always fits the real screen.

#include "platform/core/Component.h"

namespace sup {

class ScreenSizeFollower : public Component {
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace sup
