/*
 * Sorts a component into kind bits by its dynamic type and stores the answer, including 0 for a
 * type of no listed kind. The casts are tested one by one rather than as alternatives, since an
 * Image or a Text is also a Graphic and must carry both bits.
 */
#include "UiComponentKinds.h"

#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace sup {

unsigned UiComponentKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kinds] : known_)
        if (known == type) return kinds;
    const Component* c = &component;
    unsigned kinds = 0;
    if (dynamic_cast<const RectTransform*>(c)) kinds |= kRect;
    if (dynamic_cast<const Canvas*>(c)) kinds |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(c)) kinds |= kGroup;
    if (dynamic_cast<const ScrollView*>(c)) kinds |= kScroll;
    if (dynamic_cast<const Graphic*>(c)) kinds |= kGraphic;
    if (dynamic_cast<const Image*>(c)) kinds |= kImage;
    if (dynamic_cast<const Text*>(c)) kinds |= kText;
    known_.emplace_back(type, kinds);
    return kinds;
}

}  // namespace sup
