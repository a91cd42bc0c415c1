/*
 * Maps a model's name to the function that builds its shape. IsKnown and Build check names
 * separately, so a new shape must go into both: listed in kNames alone, it would silently become a
 * box.
 */
#include <array>
#include <string>

#include "engine/scenedraw/ModelBuilders.h"

namespace sup::models {

namespace {

constexpr std::array<std::string_view, 5> kNames = {"box", "cylinder", "sphere", "capsule",
                                                    "plane"};

}  // namespace

bool IsKnown(std::string_view name) {
    for (std::string_view n : kNames)
        if (n == name) return true;
    return false;
}

ModelMeshes Build(std::string_view name, Vec3 size) {
    if (name == "cylinder" || name == "sphere" || name == "capsule" || name == "plane")
        return Primitive(name, size);
    return Box(size);  // "box", and anything unknown
}

}  // namespace sup::models
