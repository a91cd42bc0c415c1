#pragma once
// The widgets of the gameplay scene's own loading bar, run by the start panel's play button.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sup {

struct LoadingView {
    Ref<GameObject> loadingPanel;
    Ref<Image> loadingFiller;        // fill amount runs from 0 to 1
    Ref<RectTransform> loadingIcon;  // slides right while the bar fills
    Ref<Text> loadingPercentage;
};

}  // namespace sup
