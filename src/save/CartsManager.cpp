/*
 * Tracks carts per type in three lists: the live one changes as customers take and return carts,
 * the stored one mirrors the file, and the scratch one holds the live counts while a purchase is
 * applied. Awake loads the records, sizes the per-type lists and schedules a redraw; UseCart and
 * FreeCart then change live counts and parked models. BuyCarts saves new carts, and
 * ResetCartDataAtevelUp rereads the file, which makes the owned carts free again.
 */
#include "save/CartsManager.h"

#include <cstddef>
#include <string>
#include <utility>

#include "common/Singleton.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "save/InventoryScreens.h"
#include "save/PurchaseCutScenes.h"
#include "save/TutorialCatchUp.h"

namespace sup {

void CartsManager::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    path = kFileName;
    slot_ = SaveSlot(world().services(), path, kMarkerKey);
    auto opened = slot_.Open<std::vector<Carts>>([this] { PopulateData(); },
                                                 [this] { if (Write(path)) Read(path); });
    if (opened.records) {
        std::vector<Carts> list = std::move(*opened.records);
        const bool completed = CompleteFromDefaults(list);
        cartsList = list;
        orignalCopyList = list;
        currentcartsList = std::move(list);
        if (completed)
            log::Warning(path +
                         ": held fewer cart types than the store; completed them from the "
                         "defaults");
        if ((completed || opened.write) && Write(path)) Read(path);
    }
    // Without a readable file the stored and scratch lists start as the live one.
    if (orignalCopyList.size() != cartsList.size()) orignalCopyList = cartsList;
    if (currentcartsList.size() != cartsList.size()) currentcartsList = cartsList;
    SizePerTypeLists();
    ScheduleRedraw();
    // The carts load after the economy and the shelves, so every guided purchase is known now.
    CatchUpTutorialMarker();
}

// Type n sits at index n - 1, so missing types are the tail of the list. With 3 loaded records and
// 5 in the scene, indices 3 and 4 are appended and the loaded ones stay as they are.
bool CartsManager::CompleteFromDefaults(std::vector<Carts>& list) const {
    bool added = false;
    for (std::size_t i = list.size(); i < carts.size(); ++i) {
        list.push_back(carts[i]);
        added = true;
    }
    return added;
}

// UseCart and FreeCart index usedCarts after checking only cartsList, so this has to follow
// whatever may change the length of cartsList. Existing entries keep their values.
void CartsManager::SizePerTypeLists() {
    usedCarts.resize(cartsList.size());
    waitingForCarts.resize(cartsList.size(), false);
}

void CartsManager::ScheduleRedraw() {
    CallLater("ResetCartsAtLevelComplete", kRedrawDelay, [this] { ResetCartsAtLevelComplete(); });
}

void CartsManager::PopulateData() {
    cartsList.clear();
    for (const Carts& record : carts) cartsList.push_back(record);
}

bool CartsManager::Read(const std::string& completePath) {
    if (!slot_.Reload(completePath, cartsList, "carts")) return false;
    // The stored and scratch lists get records of their own, equal to the file's.
    orignalCopyList = cartsList;
    currentcartsList = cartsList;
    return true;
}

// Saves cartsList as it stands, with carts in use missing from the free counts. BuyCarts therefore
// puts the stored records into cartsList before it calls this.
bool CartsManager::Write(const std::string& completePath) {
    return slot_.Save(cartsList, completePath);
}

void CartsManager::CopyList(const std::vector<Carts>& fromList, std::vector<Carts>& toList) {
    toList.clear();
    for (const Carts& record : fromList) toList.push_back(record);
}

bool CartsManager::IsCartAvailable(int cartType) const {
    const int k = cartType - 1;
    if (k < 0 || k >= static_cast<int>(cartsList.size())) return false;
    return cartsList[static_cast<std::size_t>(k)].availableCarts > 0;
}

Carts* CartsManager::CartsOfType(int cartType) {
    const int k = cartType - 1;
    if (k < 0 || k >= kMaxCartTypes || k >= static_cast<int>(cartsList.size())) {
        log::Error("cartTypeIndex : " + std::to_string(k));
        return nullptr;
    }
    return &cartsList[static_cast<std::size_t>(k)];
}

// Takes the free cart with the highest index: with 3 free, model 2 is hidden and the count becomes
// 2. With none free it logs an error and changes nothing.
void CartsManager::UseCart(int cartType) {
    Carts* const found = CartsOfType(cartType);
    if (!found) return;
    Carts& live = *found;
    const int k = cartType - 1;
    const int a = live.availableCarts;
    if (a < 1 || a > kMaxCartsPerType) {
        log::Error("cartNumber : " + std::to_string(a - 1));
        return;
    }
    ShowModel(k, a - 1, false);
    live.availableCarts = a - 1;
    ShowAvailableCount(k);
    ++usedCarts[static_cast<std::size_t>(k)].usedCartsCount;
}

// Reverses UseCart: with 2 free, model 2 is shown again and the count becomes 3.
void CartsManager::FreeCart(int cartType) {
    Carts* const found = CartsOfType(cartType);
    if (!found) return;
    Carts& live = *found;
    const int k = cartType - 1;
    const int a = live.availableCarts;
    // Only up to 3 free carts take a returned one back; with 4 or more it stays uncounted until
    // the next level's reset.
    if (a >= 1 && a <= 3) {
        live.availableCarts = a + 1;
        ShowModel(k, a, true);
        ShowAvailableCount(k);
    } else if (a == 0) {
        ShowModel(k, 0, true);
        live.availableCarts = 1;
        ShowAvailableCount(k);
    }
    // Outside the branches, so the count in customers' hands falls even when the free count does
    // not rise.
    --usedCarts[static_cast<std::size_t>(k)].usedCartsCount;
}

// Raises stored and live counts alike. With 3 owned and 1 in use, the stored record is 3 free of 3
// and the live one 2 of 3; buying one writes 4 of 4 and leaves 3 of 4 live. A list of 0, 0, 2 adds
// two carts to the first type and one to the third.
void CartsManager::BuyCarts(const std::vector<int>& buyCartsList) {
    CopyList(cartsList, currentcartsList);
    CopyList(orignalCopyList, cartsList);
    if (cartsList.empty()) {
        log::Error("CartsManager.BuyCarts: there are no cart types");
        return;
    }
    for (std::size_t i = 0; i < cartsList.size(); ++i) {
        for (const int bought : buyCartsList) {
            if (bought != static_cast<int>(i)) continue;
            for (std::vector<Carts>* list : {&cartsList, &currentcartsList}) {
                if (i >= list->size()) continue;
                ++(*list)[i].availableCarts;
                ++(*list)[i].maxAvailableCarts;
            }
        }
    }
    // Must run while cartsList still holds the stored records. A failed write does not undo the
    // purchase in memory.
    Write(path);
    // The stored records keep the new owned counts; the live ones keep the carts in use.
    orignalCopyList = cartsList;
    CopyList(currentcartsList, cartsList);
    if (PurchaseCutScenes* cutScenes = PurchaseCutScenes::current.get())
        cutScenes->PlayCartsBoughtCutScene(buyCartsList, static_cast<int>(cartsList.size()));
    if (InventoryScreens* screens = InventoryScreens::current.get()) screens->UpdateCartsUI();
}

// Changes no counts, only what is shown. With 5 owned and 3 free, models 0 to 2 show and 3 and 4
// are hidden; models past the owned count are not touched.
void CartsManager::ResetCartsAtLevelComplete() {
    InventoryScreens* screens = InventoryScreens::current.get();
    for (std::size_t i = 0; i < cartsList.size(); ++i) {
        const int index = static_cast<int>(i);
        const Carts& live = cartsList[i];
        if (screens) {
            screens->ShowTotalCarts(index, live.availableCarts);
            screens->ShowAvailableCarts(index, live.availableCarts);
        }
        for (int j = 0; j < live.maxAvailableCarts; ++j)
            ShowModel(index, j, j < live.availableCarts);
    }
}

// Read comes before the resize because it may change the number of types. If it fails, the live
// counts stay and the redraw shows those.
void CartsManager::ResetCartDataAtevelUp() {
    ResetUsedCarts();
    Read(path);
    SizePerTypeLists();
    ScheduleRedraw();
}

void CartsManager::ResetUsedCarts() {
    for (UsedCarts& used : usedCarts) used.usedCartsCount = 0;
    for (std::size_t i = 0; i < waitingForCarts.size(); ++i) waitingForCarts[i] = false;
}

// An index without a model is skipped silently, so a type may have fewer models than carts.
void CartsManager::ShowModel(int typeIndex, int modelIndex, bool shown) const {
    if (typeIndex < 0 || typeIndex >= static_cast<int>(cartsModel.size())) return;
    const std::vector<Ref<GameObject>>& models =
        cartsModel[static_cast<std::size_t>(typeIndex)].cart;
    if (modelIndex < 0 || modelIndex >= static_cast<int>(models.size())) return;
    if (GameObject* model = models[static_cast<std::size_t>(modelIndex)].get())
        model->SetActive(shown);
}

void CartsManager::ShowAvailableCount(int typeIndex) const {
    if (InventoryScreens* screens = InventoryScreens::current.get())
        screens->ShowAvailableCarts(typeIndex,
                                    cartsList[static_cast<std::size_t>(typeIndex)].availableCarts);
}

}  // namespace sup
