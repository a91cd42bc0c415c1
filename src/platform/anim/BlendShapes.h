#pragma once
// Named shape keys of an object's mesh with their weights (0..100), as a deforming model such
// as the shopping bag uses. Weight 0 is mirrored into the object's MeshRenderer, when it has
// one, so the renderer can draw the shape. Bad indices, names and weights are warned about
// (once per key) and change nothing.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/Component.h"

namespace sup {

class BlendShapes : public Component {
public:
    BlendShapes() = default;
    explicit BlendShapes(std::vector<std::string> shapeNames);

    // Returns the new key's index, or -1 (logged) for an empty or repeated name.
    int AddBlendShape(std::string name);
    int blendShapeCount() const { return static_cast<int>(shapes_.size()); }
    int GetBlendShapeIndex(std::string_view name) const;  // -1 when unknown
    std::string_view GetBlendShapeName(int index) const;  // empty when out of range

    // The weight is clamped to 0..100; returns false when nothing was set.
    bool SetBlendShapeWeight(int index, float weight);
    bool SetBlendShapeWeight(std::string_view name, float weight);
    float GetBlendShapeWeight(int index) const;
    float GetBlendShapeWeight(std::string_view name) const;

    // Catches up with a MeshRenderer added after the weights were set.
    void Start() override;

private:
    struct Shape {
        std::string name;
        float weight = 0;
    };
    bool ValidIndex(int index) const;
    void Mirror() const;
    void WarnBadIndex(int index) const;
    void WarnOnce(const std::string& key, std::string_view text) const;

    std::vector<Shape> shapes_;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace sup
