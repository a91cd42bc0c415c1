#pragma once
// The readers of the sections of the store layout, one per part of the store; each records
// the problems it finds and returns what it could read.

#include <string>

#include "platform/storage/Json.h"
#include "scenes/store/LayoutFieldReader.h"
#include "scenes/store/StoreLayout.h"

namespace sup::layout_sections {

NavigationLayout ReadNavigation(const Json& root, LayoutFieldReader& in);
BuildingLayout ReadBuilding(const Json& root, LayoutFieldReader& in);
std::vector<ShelfLayout> ReadShelves(const Json& root, LayoutFieldReader& in);
CounterLayout ReadCounter(const Json& root, LayoutFieldReader& in);
LaptopLayout ReadLaptop(const Json& root, LayoutFieldReader& in);
CartRowLayout ReadCartRow(const Json& root, LayoutFieldReader& in);
CleanerLayout ReadCleaner(const Json& root, LayoutFieldReader& in);
CustomerPointsLayout ReadCustomerPoints(const Json& root, LayoutFieldReader& in);
PlayerPointsLayout ReadPlayerPoints(const Json& root, LayoutFieldReader& in);
CamerasLayout ReadCameras(const Json& root, LayoutFieldReader& in);

}  // namespace sup::layout_sections
