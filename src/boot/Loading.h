#pragma once
// The widgets of the boot screen's loading bar.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sup {

struct Loading {
    Ref<GameObject> loadingPanel;
    Ref<Text> loadingPercentage;
    Ref<RectTransform> loadingIcon;  // slides right while the bar fills
    Ref<Image> loadingFiller;        // fill amount runs from 0 to 1
};

}  // namespace sup
