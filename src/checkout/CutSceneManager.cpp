/*
 * Plays the shelf and cart purchase sequences and moves the view by raising and lowering virtual
 * camera priorities. A play method records the start, stores its input in member fields, aims the
 * cutscene camera and starts a routine. The routine reads those fields after its waits, so it
 * works with the values of the latest start. Stocking uses the same camera and drawing mask, and
 * DeleteItems gives both back. Managers and scene objects are looked up when needed, and a step
 * whose object is missing is skipped.
 */
#include "checkout/CutSceneManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "boot/SoundManager.h"
#include "checkout/GameManager.h"
#include "common/Analytics.h"
#include "common/Singleton.h"
#include "common/StaticVariables.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Gives null both for an index outside the list and for an empty reference, so callers need a
// single test. An index of -1, the initial currentShelfIndex, is covered too.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void Play(SelectSound sound) {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(sound);
}

}  // namespace

void CutSceneManager::Awake() {
    // Publishing depends on winning the claim, so a second instance cannot replace the one that
    // purchases are sent to.
    if (ClaimInstance(Instance, *this)) PurchaseCutScenes::current = *this;
}

void CutSceneManager::Start() {
    if (!mainCamera) mainCamera = Camera::Main(world());
    // Either half of the cutscene camera is enough: the virtual camera is found on its object, or
    // the object through the virtual camera.
    if (!cutSceneVirtualCamera && cutSceneCamera)
        cutSceneVirtualCamera = cutSceneCamera->GetComponent<VirtualCamera>();
    if (!cutSceneCamera && cutSceneVirtualCamera) cutSceneCamera = cutSceneVirtualCamera->gameObject();
    SizeCurvesFromSlots();
}

void CutSceneManager::AimCutSceneCamera(const Ref<GameObject>& viewPoint,
                                        const Ref<GameObject>& aim) {
    if (cutSceneCamera && viewPoint)
        cutSceneCamera->transform().SetPosition(viewPoint->transform().position());
    // The target is replaced even when the new one is empty, so the camera does not keep aiming at
    // the previous purchase.
    if (cutSceneVirtualCamera) cutSceneVirtualCamera->lookAt = aim;
    // Priority 101 lies just above the counter camera's 100 and below the customer zoom's 200.
    SetCutSceneCameraPriority(kCutScenePriority);
}

void CutSceneManager::SetCutSceneCameraPriority(int priority) const {
    if (cutSceneVirtualCamera) cutSceneVirtualCamera->SetPriority(priority);
}

void CutSceneManager::DrawMask(std::uint32_t mask) const {
    if (mainCamera) mainCamera->cullingMask = mask;
}

// ---- shelf cutscene

void CutSceneManager::PlayShelfCutScene(int shelf_number) {
    // Recorded before any lookup, so a start with no viewpoint or model still appears in the
    // history.
    shelfCutScenes_.push_back(shelf_number);
    currentShelfIndex = shelf_number;
    AimCutSceneCamera(At(shelfViewPoints, shelf_number) ? shelfViewPoints[static_cast<std::size_t>(shelf_number)]
                                                        : Ref<GameObject>{},
                      At(lookAtPoint, shelf_number) ? lookAtPoint[static_cast<std::size_t>(shelf_number)]
                                                    : Ref<GameObject>{});
    StartRoutine(ShelfCutSceneSequence());
}

Routine CutSceneManager::ShelfCutSceneSequence() {
    isCutScenePlaying = true;
    if (UIManager* ui = UIManager::instance.get()) ui->DisableGamePlayButtons();
    Play(SelectSound::ShelfDropInCutScene);
    // The player steps out of the way: to the viewpoint of the shelf zone they stand on.
    if (GameManager* game = GameManager::instance.get()) {
        const int zone = game->PlayerIsAtShelfNumber();
        // -1 means the player stands in no shelf zone and can stay where they are.
        if (zone != -1) {
            GameObject* stand = At(shelfViewPoints, zone);
            if (stand && game->player)
                game->SetObjectPositionAndRotation(*game->player, *stand,
                                                   GameManager::PositionType::global);
        }
    }
    // Counted from the start, the shelf appears at 0.15 s, the camera is released at 1.65 s and
    // the playing flag clears at 2.65 s.
    co_await StaticVariables::waitZeroOneFive;
    if (GameObject* shelf = At(cutsceneShelves, currentShelfIndex)) shelf->SetActive(true);
    co_await StaticVariables::waitOneFiveSec;
    SetCutSceneCameraPriority(kOffPriority);
    co_await StaticVariables::waitOneSec;
    isCutScenePlaying = false;
    if (UIManager* ui = UIManager::instance.get()) {
        const GameEconomy* economy = GameEconomy::Instance.get();
        // The tutorial step needs a loaded economy that says the tutorial is unfinished; without
        // an economy it is skipped.
        if (economy && !economy->gameEconomyData.isTutorialCompleted)
            ui->StartTutorial_MarketPlace_Step_One();
        ui->AfterPlayingShelfCutScene();
    }
}

// ---- cart cutscene

void CutSceneManager::PlayCartsBoughtCutScene(const std::vector<int>& buyCartsList,
                                              int cartListCount) {
    // The field must be filled first: PlayCartCutScene takes no list and reads this one for both
    // the history and the routine.
    buyCartsListLocal = buyCartsList;
    PlayCartCutScene(cartListCount);
}

void CutSceneManager::PlayCartCutScene(int cartListCount) {
    cartCutScenes_.push_back(buyCartsListLocal);
    cartListCountlocal = cartListCount;
    AimCutSceneCamera(cartViewPoints.empty() ? Ref<GameObject>{} : cartViewPoints[0],
                      lookAtCartPoint.empty() ? Ref<GameObject>{} : lookAtCartPoint[0]);
    StartRoutine(CartCutSceneSequence());
}

Routine CutSceneManager::CartCutSceneSequence() {
    isCutScenePlaying = true;
    if (UIManager* ui = UIManager::instance.get()) ui->DisableGamePlayButtons();
    DrawMask(cutSceneMask);
    co_await StaticVariables::waitOneSec;
    Play(SelectSound::CartDropSound);
    // Goes through the types in rising order and shows one cart per matching entry. With three
    // types, a list of {2, 0, 2} calls ShowBoughtCart for 0, 2 and 2; entries outside the type
    // range match nothing.
    for (int i = 0; i < cartListCountlocal; ++i)
        for (const int bought : buyCartsListLocal)
            if (bought == i) ShowBoughtCart(i);
    // This 2.1 s wait outlasts CartCutscene's 1.1 s slide by a second, so the cutscene mask stays
    // until the carts are in place.
    co_await StaticVariables::waitTwoOneSec;
    DrawMask(generalMask);
    isCutScenePlaying = false;
    SetCutSceneCameraPriority(kOffPriority);
    // Carts that drop in after the level is complete leave its level-up mark alone: the next
    // level's customers are sent by the shelf screen, which reads the mark.
    const UIManager* levelUp = UIManager::instance.get();
    // A missing UIManager counts as no level-up, so the customers are still sent.
    if (CustomersManager* customers = CustomersManager::Instance.get(); customers && !(levelUp && levelUp->isLevelUp))
        customers->SendCustomerOfNextLevel();
    if (UIManager* ui = UIManager::instance.get()) {
        const CustomerJsonData* counters = CustomerJsonData::Instance.get();
        // True only until the first entry counts a served customer; later cart purchases skip this
        // call.
        if (counters && !counters->levelWiseCustomersDataList.empty() &&
            counters->levelWiseCustomersDataList[0].totalServedCustomers == 0)
            ui->AfterCartCutScenePlayed();
        ui->EnableGamePlayButtons();
        ui->SetSortingOrderOfGamePlayButtons();
    }
}

// The newest free cart of the type slides in; two bought together address the same model.
void CutSceneManager::ShowBoughtCart(int typeIndex) {
    const CartsManager* carts = CartsManager::Instance.get();
    const auto index = static_cast<std::size_t>(typeIndex);
    const int available =
        carts && index < carts->cartsList.size() ? carts->cartsList[index].availableCarts : 0;
    // Counts above the limit have no model to show and end quietly, while a model missing within
    // the limit is logged below.
    if (available > CartsManager::kMaxCartsPerType) return;
    // The count is turned into a zero-based index: 3 available carts show model 2, and a count of
    // 0 is held at model 0.
    const int model = std::max(available - 1, 0);
    GameObject* cart = nullptr;
    if (carts && index < carts->cartsModel.size()) cart = At(carts->cartsModel[index].cart, model);
    if (!cart) {
        log::Error("i : " + std::to_string(typeIndex) + "  Available carts :  " +
                   std::to_string(available) + " Message is : " + "no cart model " +
                   std::to_string(model) + " of this type");
        return;
    }
    // Switching the model on is what starts its slide, through CartCutscene::OnEnable.
    cart->SetActive(true);
    if (Analytics* analytics = Analytics::current.get())
        analytics->ReportEvent("S_Cart_" + std::to_string(model + 1) + "_Purchased");
}

// ---- closing the stocking and the cameras

void CutSceneManager::DeleteItems() {
    SetCutSceneCameraPriority(kOffPriority);
    DrawMask(generalMask);
    // Both delayed calls below hold this reference and test it, since the manager may be gone when
    // they run.
    const Ref<CutSceneManager> self(this);
    CallLater("DestroyItems", kItemsLifeAfterClose, [self] {
        if (!self) return;
        // The list is read when the call runs, so copies added during the delay are destroyed as
        // well.
        for (const Ref<GameObject>& copy : self->items)
            if (copy) self->world().Destroy(*copy);
        self->items.clear();
    });
    const GameManager* game = GameManager::instance.get();
    if (game && game->isPlayerAtCounter) {
        // At the counter, the camera first jumps to 300, above even the customer zoom, and drops
        // to its usual 100 half a second later.
        if (counterVirtualCamera) counterVirtualCamera->SetPriority(kCounterRestorePriority);
        CallLater("ChangeCameraPriority", kCounterRestoreSeconds, [self] {
            if (self) self->ChangeCameraPriority();
        });
    }
}

void CutSceneManager::ChangeCameraPriority() {
    if (counterVirtualCamera) counterVirtualCamera->SetPriority(kCounterPriority);
}

void CutSceneManager::ZoomToCusotmer() {
    isCameraZooming = true;
    const CustomersManager* customers = CustomersManager::Instance.get();
    GameObject* customer =
        customers && !customers->poolCustomers.empty() ? customers->poolCustomers[0].get() : nullptr;
    if (customerZoomVirtualCamera) {
        customerZoomVirtualCamera->SetPriority(kCustomerZoomPriority);
        // The customer's own zoom points frame its face; a bare body is aimed at as it is.
        const MovementSM* sm = customer ? customer->GetComponent<MovementSM>() : nullptr;
        // Both points are needed; with just one set, the camera aims at and follows the whole
        // customer.
        if (sm && sm->lookAtForWaitingZoomCamera && sm->followForWaitingZoomCamera) {
            customerZoomVirtualCamera->lookAt = sm->lookAtForWaitingZoomCamera;
            customerZoomVirtualCamera->follow = sm->followForWaitingZoomCamera;
        } else if (customer) {
            customerZoomVirtualCamera->lookAt = *customer;
            customerZoomVirtualCamera->follow = *customer;
        }
    }
    // Set even when no camera or customer was found, so the tutorial step below still starts.
    isCameraZoomedForMissingItemsCustomer = true;
    if (UIManager* ui = UIManager::instance.get()) ui->Start_Customer_Handling_Step_Two();
}

void CutSceneManager::ResetCustomerTwoCamera() {
    // Only the priority drops; the camera keeps its targets, and the zoom flags stay set.
    if (customerZoomVirtualCamera) customerZoomVirtualCamera->SetPriority(kOffPriority);
}

}  // namespace sup
