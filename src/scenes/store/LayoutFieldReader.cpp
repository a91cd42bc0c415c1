/*
 * Turns JSON values into vectors, points, boxes, cameras and lists of them, recording each problem
 * under the path of its field. Calls narrow down step by step: the methods that take a key find
 * the member and build its path, then hand the value to VectorValue, PointValue or BoxFields,
 * which list elements go through as well. List is the common gate for every list and checks its
 * length before any element is read. Since failures yield neutral values instead of stopping,
 * callers have to consult the content reader to learn whether the result is usable.
 */
#include "scenes/store/LayoutFieldReader.h"

namespace sup {

namespace {

constexpr FloatRange kPositive{0, 1000, true};
constexpr FloatRange kFieldOfView{0, 179, true};

// Words the expected length for a message: 4 and 4 give "exactly 4", 2 and kAny give "at least 2",
// 1 and 3 give "from 1 to 3".
std::string CountText(std::size_t minCount, std::size_t maxCount) {
    if (minCount == maxCount) return "exactly " + std::to_string(minCount);
    if (maxCount == LayoutFieldReader::kAny) return "at least " + std::to_string(minCount);
    return "from " + std::to_string(minCount) + " to " + std::to_string(maxCount);
}

}  // namespace

// A value of the wrong shape gives one message and a default vector. With the right shape each
// component is judged by itself: [1, "a", 3] yields (1, 0, 3) and one message that names the
// element at index 1.
Vec3 LayoutFieldReader::VectorValue(const Json& value, const std::string& field, FloatRange range) {
    const Json::Array* array = value.AsArray();
    if (array == nullptr || array->size() != 3) {
        in_.Fail(field, "must be a list of 3 numbers [x, y, z]");
        return {};
    }
    float out[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> v = (*array)[i].AsFloat();
        // The range is checked on the double, before narrowing to float could round a value across
        // a limit.
        if (!v || !range.Contains(*v)) {
            in_.Fail(ContentReader::Item(field, i), range.Describe());
            continue;
        }
        out[i] = static_cast<float>(*v);
    }
    return {out[0], out[1], out[2]};
}

Vec3 LayoutFieldReader::Vector(const Json& object, const std::string& path, std::string_view key,
                               FloatRange range) {
    const Json* value = in_.Member(object, path, key);
    // No message is added here, because the content reader has the path and key and reports a
    // missing member itself.
    if (value == nullptr) return {};
    return VectorValue(*value, ContentReader::Field(path, key), range);
}

LayoutPoint LayoutFieldReader::PointValue(const Json& value, const std::string& field) {
    // The short form carries no rotation, so the point keeps the default one.
    if (value.IsArray()) return {VectorValue(value, field, {}), {}};
    if (!value.IsObject()) {
        in_.Fail(field, "must be [x, y, z] or an object with a position and a rotation");
        return {};
    }
    LayoutPoint point;
    point.position = Vector(value, field, "position");
    // Find comes first because Vector treats its key as required: leaving the rotation out is
    // fine, while a malformed one is still reported.
    if (value.Find("rotation") != nullptr) point.rotation = Vector(value, field, "rotation");
    return point;
}

LayoutPoint LayoutFieldReader::Point(const Json& object, const std::string& path,
                                     std::string_view key) {
    const Json* value = in_.Member(object, path, key);
    if (value == nullptr) return {};
    return PointValue(*value, ContentReader::Field(path, key));
}

// Fills a box the caller has made, so that yaw and colour keep the defaults of LayoutBox when they
// are left out. Box and Boxes share it, which keeps single and listed boxes to the same rules.
void LayoutFieldReader::BoxFields(const Json& value, const std::string& field, LayoutBox& box) {
    box.position = Vector(value, field, "position");
    box.size = Vector(value, field, "size", kPositive);
    if (value.Find("yaw") != nullptr) box.yaw = in_.Float(value, field, "yaw", {-360, 360});
    if (value.Find("color") != nullptr) box.color = in_.HexColor(value, field, "color");
}

LayoutBox LayoutFieldReader::Box(const Json& object, const std::string& path,
                                 std::string_view key) {
    LayoutBox box;
    const Json* value = in_.Object(object, path, key);
    if (value != nullptr) BoxFields(*value, ContentReader::Field(path, key), box);
    return box;
}

LayoutCamera LayoutFieldReader::Camera(const Json& object, const std::string& path,
                                       std::string_view key) {
    LayoutCamera camera;
    const Json* value = in_.Object(object, path, key);
    if (value == nullptr) return camera;
    const std::string field = ContentReader::Field(path, key);
    camera.position = Vector(*value, field, "position");
    camera.lookAt = Vector(*value, field, "lookAt");
    camera.fieldOfView = in_.Float(*value, field, "fieldOfView", kFieldOfView);
    // A camera placed on its target has no direction to look in. The small tolerance also catches
    // near matches, such as two points 0.0005 apart.
    if (Distance(camera.position, camera.lookAt) < 1e-3f)
        in_.Fail(ContentReader::Field(field, "lookAt"), "must differ from the position");
    return camera;
}

// Returns null both for a missing list and for one of the wrong length, after the reason is
// recorded. Both limits are allowed counts. A list of the wrong length is dropped whole, so
// callers never work on part of it.
const Json::Array* LayoutFieldReader::List(const Json& object, const std::string& path,
                                           std::string_view key, std::size_t minCount,
                                           std::size_t maxCount) {
    const Json::Array* array = in_.Array(object, path, key);
    if (array == nullptr) return nullptr;
    if (array->size() < minCount || array->size() > maxCount) {
        in_.Fail(ContentReader::Field(path, key), CountText(minCount, maxCount) +
                                                      " entries expected, found " +
                                                      std::to_string(array->size()));
        return nullptr;
    }
    return array;
}

std::vector<LayoutPoint> LayoutFieldReader::Points(const Json& object, const std::string& path,
                                                   std::string_view key, std::size_t minCount,
                                                   std::size_t maxCount) {
    std::vector<LayoutPoint> points;
    const Json::Array* array = List(object, path, key, minCount, maxCount);
    if (array == nullptr) return points;
    const std::string field = ContentReader::Field(path, key);
    // Each element adds one point even when it is malformed, so the result has the length and the
    // order of the JSON list.
    for (std::size_t i = 0; i < array->size(); ++i)
        points.push_back(PointValue((*array)[i], ContentReader::Item(field, i)));
    return points;
}

// Accepts plain [x, y, z] elements; unlike Points, it reports the object form with a rotation as
// an error.
std::vector<Vec3> LayoutFieldReader::Positions(const Json& object, const std::string& path,
                                               std::string_view key, std::size_t minCount,
                                               std::size_t maxCount) {
    std::vector<Vec3> positions;
    const Json::Array* array = List(object, path, key, minCount, maxCount);
    if (array == nullptr) return positions;
    const std::string field = ContentReader::Field(path, key);
    for (std::size_t i = 0; i < array->size(); ++i)
        positions.push_back(VectorValue((*array)[i], ContentReader::Item(field, i), {}));
    return positions;
}

std::vector<LayoutBox> LayoutFieldReader::Boxes(const Json& object, const std::string& path,
                                                std::string_view key, std::size_t minCount,
                                                std::size_t maxCount) {
    std::vector<LayoutBox> boxes;
    // An element that is not an object is reported and skipped, so the result can be shorter than
    // the list and later boxes move up. A box with bad fields is still added.
    Objects(object, path, key, minCount, maxCount, [&](const Json& value, const std::string& item) {
        LayoutBox box;
        BoxFields(value, item, box);
        boxes.push_back(box);
    });
    return boxes;
}

bool LayoutFieldReader::Objects(const Json& object, const std::string& path, std::string_view key,
                                std::size_t minCount, std::size_t maxCount,
                                const std::function<void(const Json&, const std::string&)>& read) {
    const Json::Array* array = List(object, path, key, minCount, maxCount);
    if (array == nullptr) return false;
    const std::string field = ContentReader::Field(path, key);
    for (std::size_t i = 0; i < array->size(); ++i) {
        const std::string item = ContentReader::Item(field, i);
        // The path is passed along with the element, so that whatever the callback reads is
        // reported under its place in the list.
        if (in_.ExpectObject((*array)[i], item)) read((*array)[i], item);
    }
    // True means the list itself was accepted, not that each element was: elements may have been
    // skipped, and an empty list allowed by minCount ends here without a call.
    return true;
}

}  // namespace sup
