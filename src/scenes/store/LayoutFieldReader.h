#pragma once
// Reads the geometric fields of the store layout (vectors, points, boxes, cameras and lists of
// them) on top of the content reader, so every problem is reported with its field path and
// reading goes on with neutral values.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"
#include "content/ContentReader.h"
#include "scenes/store/StoreLayout.h"

namespace sup {

class LayoutFieldReader {
  public:
    explicit LayoutFieldReader(ContentReader& in) : in_(in) {}

    ContentReader& content() { return in_; }

    // [x, y, z] with every component in range.
    Vec3 Vector(const Json& object, const std::string& path, std::string_view key,
                FloatRange range = {});
    // A value that must itself be [x, y, z] (an element of a list), named field.
    Vec3 VectorValue(const Json& value, const std::string& field, FloatRange range = {});
    // [x, y, z], or {"position": [x, y, z], "rotation": [pitch, yaw, roll]}.
    LayoutPoint Point(const Json& object, const std::string& path, std::string_view key);
    // {"position", "size" (each > 0), optional "yaw" and "color"}.
    LayoutBox Box(const Json& object, const std::string& path, std::string_view key);
    // {"position", "lookAt" (not the same place), "fieldOfView" (0 to 179)}.
    LayoutCamera Camera(const Json& object, const std::string& path, std::string_view key);

    // Lists with a count between minCount and maxCount.
    std::vector<LayoutPoint> Points(const Json& object, const std::string& path,
                                    std::string_view key, std::size_t minCount,
                                    std::size_t maxCount = kAny);
    std::vector<Vec3> Positions(const Json& object, const std::string& path, std::string_view key,
                                std::size_t minCount, std::size_t maxCount = kAny);
    std::vector<LayoutBox> Boxes(const Json& object, const std::string& path, std::string_view key,
                                 std::size_t minCount, std::size_t maxCount = kAny);
    // Calls read(element, elementPath) for each element of a list of objects; false when the
    // list is missing, not a list or of the wrong length (the reason is recorded).
    bool Objects(const Json& object, const std::string& path, std::string_view key,
                 std::size_t minCount, std::size_t maxCount,
                 const std::function<void(const Json&, const std::string&)>& read);

    static constexpr std::size_t kAny = static_cast<std::size_t>(-1);

  private:
    LayoutPoint PointValue(const Json& value, const std::string& field);
    const Json::Array* List(const Json& object, const std::string& path, std::string_view key,
                            std::size_t minCount, std::size_t maxCount);
    void BoxFields(const Json& value, const std::string& field, LayoutBox& box);

    ContentReader& in_;
};

}  // namespace sup
