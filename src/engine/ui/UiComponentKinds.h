#pragma once
// What each type of component is to the UI walk (a rectangle, a canvas, a group, a scroll view,
// a graphic, an image, a text), learned with dynamic_cast once per type and then looked up by
// the type alone: the walk asks these questions of every component of every element, and one
// failed dynamic_cast costs as much as the rest of an element's work. Engine-internal.

#include <typeinfo>
#include <utility>
#include <vector>

namespace sup {

class Component;

class UiComponentKinds {
  public:
    enum : unsigned {
        kRect = 1u << 0,
        kCanvas = 1u << 1,
        kGroup = 1u << 2,
        kScroll = 1u << 3,
        kGraphic = 1u << 4,
        kImage = 1u << 5,
        kText = 1u << 6,
    };

    // The kinds of this component's type, as bits. A component of a kind converts to that class
    // with a static_cast (each derives from Component once, without virtual bases).
    unsigned Of(const Component& component);

  private:
    // A UI tree holds a handful of component types: a short list beats a hash map.
    std::vector<std::pair<const std::type_info*, unsigned>> known_;
};

}  // namespace sup
