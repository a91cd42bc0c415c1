/*
 * Keeps a list of named shape keys with weights from 0 to 100, reached by index or by name. The
 * name versions look up the index and then share the same storage. The first key's weight is also
 * copied to the object's MeshRenderer, at Start and whenever it is set. Bad indices, unknown names
 * and NaN weights are refused with a warning that appears once per cause.
 */
#include "platform/anim/BlendShapes.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/MeshRenderer.h"

namespace sup {

// Names go through the same checks as later additions, so a refused one shifts those after it:
// "a", "a", "b" leaves "b" at index 1.
BlendShapes::BlendShapes(std::vector<std::string> shapeNames) {
    for (std::string& name : shapeNames) AddBlendShape(std::move(name));
}

int BlendShapes::AddBlendShape(std::string name) {
    if (name.empty()) {
        log::Error("BlendShapes: a shape key needs a name");
        return -1;
    }
    if (GetBlendShapeIndex(name) >= 0) {
        log::Error("BlendShapes: shape key \"" + name + "\" already exists");
        return -1;
    }
    shapes_.push_back({std::move(name), 0});
    return blendShapeCount() - 1;
}

int BlendShapes::GetBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < shapes_.size(); ++i)
        if (shapes_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string_view BlendShapes::GetBlendShapeName(int index) const {
    // The view points into the stored name, so adding another key can leave it dangling when the
    // vector grows.
    return ValidIndex(index) ? std::string_view(shapes_[index].name) : std::string_view{};
}

bool BlendShapes::ValidIndex(int index) const {
    return index >= 0 && index < blendShapeCount();
}

void BlendShapes::WarnBadIndex(int index) const {
    // The key leaves out the count, so adding keys later does not repeat the warning for the same
    // index.
    std::string key = "index:";
    key += std::to_string(index);
    std::string text = "no shape key at index ";
    text += std::to_string(index);
    text += " (";
    text += std::to_string(blendShapeCount());
    text += " keys)";
    WarnOnce(key, text);
}

void BlendShapes::WarnOnce(const std::string& key, std::string_view text) const {
    if (!warned_.insert(key).second) return;
    log::Warning("BlendShapes on \"" + gameObject().name() + "\": " + std::string(text));
}

bool BlendShapes::SetBlendShapeWeight(int index, float weight) {
    if (!ValidIndex(index)) {
        WarnBadIndex(index);
        return false;
    }
    // NaN has no place in a range, so it is refused and the old weight stays; infinities go on to
    // the clamp.
    if (std::isnan(weight)) {
        WarnOnce("nan:" + shapes_[index].name,
                 "weight of \"" + shapes_[index].name + "\" is not a number; ignored");
        return false;
    }
    shapes_[index].weight = maths::Clamp(weight, 0.0f, 100.0f);
    if (index == 0) Mirror();
    return true;
}

bool BlendShapes::SetBlendShapeWeight(std::string_view name, float weight) {
    const int index = GetBlendShapeIndex(name);
    if (index < 0) {
        WarnOnce("name:" + std::string(name), "no shape key named \"" + std::string(name) + "\"");
        return false;
    }
    return SetBlendShapeWeight(index, weight);
}

float BlendShapes::GetBlendShapeWeight(int index) const {
    if (!ValidIndex(index)) {
        WarnBadIndex(index);
        return 0;
    }
    return shapes_[index].weight;
}

float BlendShapes::GetBlendShapeWeight(std::string_view name) const {
    const int index = GetBlendShapeIndex(name);
    if (index < 0) {
        WarnOnce("name:" + std::string(name), "no shape key named \"" + std::string(name) + "\"");
        return 0;
    }
    return shapes_[index].weight;
}

void BlendShapes::Start() {
    // Weights may have been set before the renderer was there to receive them.
    Mirror();
}

void BlendShapes::Mirror() const {
    if (shapes_.empty()) return;
    if (auto* renderer = GetComponent<MeshRenderer>())
        renderer->blendShapeWeight = shapes_[0].weight;
}

}  // namespace sup
