#pragma once
// Owner of the per-level customer counters and their save file "customersData": each level's
// quota and how many customers were served there. Serving a customer counts, saves, completes
// the level at its quota and unlocks tutorial buttons at two fixed points.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/LevelWiseCustomersData.h"
#include "save/SaveSlot.h"

namespace sup {

class CustomerJsonData : public Component {
  public:
    static inline Ref<CustomerJsonData> Instance;

    static constexpr const char* kFileName = "customersData";
    static constexpr const char* kMarkerKey = "customersData";

    std::vector<LevelWiseCustomersData> levelWiseCustomersData;  // the scene's first-run records
    std::vector<LevelWiseCustomersData> levelWiseCustomersDataList;  // live

    void PopulateData();
    bool Read(const std::string& completePath);
    bool Write(const std::string& completePath);
    void UpdateJsonFile(int levelNumber, const LevelWiseCustomersData& levelWiseCustomerData);

    // Once per served customer, with the current level index.
    void CustomerServedSuccessfully(int levelNumber);
    void CheckGamePlayButtons(int levelNumber);
    // Served customers of all levels together.
    int TotalServedCustomers() const;

    void Awake() override;

  private:
    bool ValidLevel(int levelNumber, const char* operation) const;

    SaveSlot slot_;
    std::string path;
};

}  // namespace sup
