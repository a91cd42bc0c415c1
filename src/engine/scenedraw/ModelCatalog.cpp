#include <array>
#include <string>

#include "engine/scenedraw/ModelBuilders.h"

namespace sup::models {

namespace {

constexpr std::string_view kProductPrefix = "product:";

constexpr std::array<std::string_view, 5> kNames = {"box", "cylinder", "sphere", "capsule",
                                                    "plane"};

bool IsProductShape(std::string_view shape) {
    for (std::string_view s : {"box", "bottle", "can", "jar", "bag", "carton", "tube", "fruit"})
        if (s == shape) return true;
    return false;
}

}  // namespace

bool IsKnown(std::string_view name) {
    if (name.starts_with(kProductPrefix)) return IsProductShape(name.substr(kProductPrefix.size()));
    if (name == "bag") return true;
    for (std::string_view n : kNames)
        if (n == name) return true;
    return false;
}

ModelMeshes Build(std::string_view name, Vec3 size) {
    if (name.starts_with(kProductPrefix)) return Product(name.substr(kProductPrefix.size()), size);
    if (name == "bag") return Bag(size);
    if (name == "cylinder" || name == "sphere" || name == "capsule" || name == "plane")
        return Primitive(name, size);
    return Box(size);  // "box", and anything unknown
}

}  // namespace sup::models
