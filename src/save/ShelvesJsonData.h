#pragma once
// Owner of the shelf records and their save file "ShelvesData". It keeps two lists of the same
// records: the persisted list (the file's content; the checkout deducts from it) and the working
// copy (customers take from it; it decides what they can still find). It also shows the shelf
// models and their product renders, and unlocks a shelf the player buys.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/SaveSlot.h"
#include "save/ShelvesAndProductRenders.h"
#include "save/ShelvesData.h"

namespace sup {

class ShelvesJsonData : public Component {
  public:
    static inline Ref<ShelvesJsonData> Instance;

    static constexpr const char* kFileName = "ShelvesData";
    static constexpr const char* kMarkerKey = "ShelvesJson";
    static constexpr const char* kUnlockedShelvesKey = "totalUnlockedShleves";
    static constexpr float kSecondShelfCutSceneDelay = 0.5f;
    // One shelf at the start and one more per completed level: 1 to 13.
    static constexpr int kMostUnlockedShelves = 13;

    std::vector<ShelvesData> shelvesData;            // the scene's first-run records
    std::vector<ShelvesData> shelvesDataList;        // persisted
    std::vector<ShelvesData> shelvesDataListHolder;  // working copy
    std::vector<int> shelfPoints;  // per shelf: the standing point the next customer uses
    int totalUnlockedShleves = 1;  // shelves 0 to this - 1 get customers
    std::vector<ShelvesAndProductRenders> shelvesAndProductRenders;

    void PopulateData();
    bool Write(const std::string& completePath);
    // The persisted list (and the working copy when updateHolderData) from the file; false,
    // memory unchanged, when it gives none.
    bool Read(const std::string& completePath, bool updateHolderData);
    void UpdateJsonFile(int shelfId, const ShelvesData& record, bool updateHolderData);

    // The shop bought the shelf (it checked the cash first).
    void UnlockTheShelf(int shelfId);
    // A customer takes one unit from the working copy.
    void UpdateQuantity(int shelf_Id, int item_Id);
    // One unit leaves the store at the checkout: the persisted list, saved.
    void DeductItemQuantityInStock(int shelf_Id, int item_Id);
    // One unit goes back to the shelf: the working copy only.
    void AddItemQuantityInStock(int shelf_Id, int item_Id);
    void ActivateShelfInSuperMarket(int shelf_Id);
    void ActivateShelfRendersInSuperMarket(int shelf_Id);

    // The working copy has a unit of the product.
    bool IsItemAvailable(int shelf_Id, int item_Id) const;

    void Awake() override;

  private:
    // totalUnlockedShleves from its preference, brought within 1 to 13; false when the key was
    // missing (it is set to 1).
    bool LoadUnlockedShelves();
    void RestoreUnlockedShelves();
    // Raises totalUnlockedShleves to the count the stored level has, when it is below it.
    void CatchUpUnlockedShelves();
    // Records or products missing from the file are taken from the scene's records, so
    // nothing indexes past the end of a short list. Returns whether anything was added.
    bool CompleteFromDefaults(std::vector<ShelvesData>& list) const;
    bool ValidItem(const std::vector<ShelvesData>& list, int shelf_Id, int item_Id,
                   const char* operation) const;
    void RefreshQuantityTexts() const;
    Routine PlayShelfCutSceneAgain(int shelfId);

    SaveSlot slot_;
    std::string path;
};

}  // namespace sup
