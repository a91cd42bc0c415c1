// The stocking cutscene: paid goods fly from the delivery points onto the shelves one unit at a
// time, shelf by shelf, with the progress bar growing by one step per order line.

#include <algorithm>
#include <cstddef>
#include <string>

#include "boot/ItemsManager.h"
#include "boot/SoundManager.h"
#include "checkout/CutSceneManager.h"
#include "checkout/DragDrop.h"
#include "checkout/FirstPersonController.h"
#include "checkout/GameManager.h"
#include "common/StaticVariables.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/OutlineHighlight.h"
#include "platform/tween/ObjectTweens.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// The pointer leads into the list itself, so it holds only until the list is resized or replaced.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Joins the two ways of having no object, an index outside the list and an empty reference, into
// one null result.
GameObject* ObjectAt(const std::vector<Ref<GameObject>>& list, int index) {
    const Ref<GameObject>* entry = Entry(list, index);
    return entry ? entry->get() : nullptr;
}
}  // namespace

float CutSceneManager::LineHeight(int shelf, int line) const {
    const std::vector<float>& heights =
        line >= kFirstHighLine ? itemCurveheightFactor : itemCurveDefauktHeight;
    const float* height = Entry(heights, shelf);
    return height ? *height : 0;
}

// Every slot gets its own path of 3 points.
void CutSceneManager::SizeCurvesFromSlots() {
    // The lists only grow, so paths already set up keep their points and repeated calls are
    // harmless. It runs at start and again before each stocking, which covers slots added in
    // between.
    if (shelfCurve.size() < itemPlacingPositions.size()) shelfCurve.resize(itemPlacingPositions.size());
    for (std::size_t i = 0; i < itemPlacingPositions.size(); ++i) {
        const auto& lines = itemPlacingPositions[i].destinationPoints;
        auto& stacks = shelfCurve[i].itemStacks;
        if (stacks.size() < lines.size()) stacks.resize(lines.size());
        for (std::size_t j = 0; j < lines.size(); ++j) {
            auto& units = stacks[j].stack;
            if (units.size() < lines[j].itemPositions.size()) units.resize(lines[j].itemPositions.size());
            // SpawnUnit writes points 0 to 2 without checking the length, so every path must have
            // at least three.
            for (ItemStack& unit : units)
                if (unit.curvePoints.size() < 3) unit.curvePoints.resize(3);
        }
    }
}

void CutSceneManager::PlayItemsPlacingCutScene(const std::vector<CartItems>& order) {
    stockingCutScenes_.push_back(order);
    cartItems = order;
    SizeCurvesFromSlots();
    // The handle is what IsStocking asks about; it follows the latest order.
    stocking_ = StartRoutine(ItemsPlacingSequence());
}

Routine CutSceneManager::ItemsPlacingSequence() {
    isCutScenePlaying = true;
    if (UIManager* ui = UIManager::instance.get()) ui->DisableGamePlayButtons();
    const StockingProgress progress = ProgressOf(cartItems);
    const float step = progress.step;
    const int barLength = progress.barLength;
    stockingProgress = 0;
    stockingBarLength = barLength;
    // With a bar length of 0, neither the bar nor the cutscene mask is switched on.
    if (barLength > 0) {
        if (UIManager* ui = UIManager::instance.get()) ui->ActiveProgressBar();
        DrawMask(cutSceneMask);
    }
    // The order is copied: a new payment cannot change the lines in flight.
    const std::vector<CartItems> order = cartItems;
    for (std::size_t s = 0; s < order.size(); ++s) {
        const int i = static_cast<int>(s);
        const std::vector<Item>& lines = order[s].cartItems;
        // The position in the order is the shelf number, so a shelf with nothing bought keeps its
        // empty entry and is passed over without a camera move or a wait.
        if (lines.empty()) continue;
        AimCutSceneCamera(Entry(shelfViewPoints, i) ? shelfViewPoints[s] : Ref<GameObject>{},
                          Entry(lookAtPoint, i) ? lookAtPoint[s] : Ref<GameObject>{});
        co_await StaticVariables::waitOneSec;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const int j = static_cast<int>(l);
            const Item& line = lines[l];
            const float height = LineHeight(i, j);
            // Progress moves when a line starts, by a full step whatever its quantity: a line of
            // one unit counts as much as a line of ten.
            stockingProgress += step;
            if (UIManager* ui = UIManager::instance.get()) ui->DoProgressOfCutscene(step);
            // Units leave 0.1 s apart but fly for 1 s, so several are in the air together. A
            // quantity of 3 takes 0.4 s here: three waits, plus the one after the line.
            for (int k = 0; k < line.item_Quantity; ++k) {
                const std::string problem = SpawnUnit(i, j, k, line, height);
                // A unit that cannot be spawned is logged and the loop goes on, so one missing
                // slot does not stop the order.
                if (!problem.empty())
                    log::Error("i   :" + std::to_string(i) + "   j   :" + std::to_string(j) +
                               "  k  :" + std::to_string(k) + " Message is " + problem);
                co_await StaticVariables::waitZeroOne;
            }
            co_await StaticVariables::waitZeroOne;
        }
        co_await StaticVariables::waitZeroFive;
        if (ShelvesJsonData* shelves = ShelvesJsonData::Instance.get())
            shelves->ActivateShelfRendersInSuperMarket(i);
    }
    // The goods stay where they landed and the camera holds until the selling prices close.
    if (UIManager* ui = UIManager::instance.get()) ui->ClearTheCartList();
    if (GameManager* game = GameManager::instance.get())
        if (FirstPersonController* player = game->firstPersonController.get())
            player->ResetLaptopState();
}

// Returns an empty string on success, otherwise the reason for the log. The lookups all come
// before the copy is made, so a failed one leaves nothing in the scene. The template is found by
// shelf and item id, the start point by shelf and line, and the slot and path by shelf, line and
// unit.
std::string CutSceneManager::SpawnUnit(int shelf, int line, int unit, const Item& entry,
                                       float height) {
    const ItemsManager* catalogue = ItemsManager::Instance.get();
    const ShelfItemTemplates* templates = catalogue ? Entry(catalogue->items, shelf) : nullptr;
    const std::string* name = templates ? Entry(templates->items, entry.item_Id) : nullptr;
    if (!name) return "no product template for item " + std::to_string(entry.item_Id);
    const ItemPlacingPositions* places = Entry(itemPlacingPositions, shelf);
    GameObject* spawn = places ? ObjectAt(places->spawnPoints, line) : nullptr;
    if (!spawn) return "no spawn point for line " + std::to_string(line);
    const DestinationPoints* slots = Entry(places->destinationPoints, line);
    GameObject* slot = slots ? ObjectAt(slots->itemPositions, unit) : nullptr;
    if (!slot) return "no slot for unit " + std::to_string(unit) + " of line " + std::to_string(line);
    const ShelfCurve* curve = Entry(shelfCurve, shelf);
    const ItemStacks* stacks = curve ? Entry(curve->itemStacks, line) : nullptr;
    if (!stacks || !Entry(stacks->stack, unit)) return "no path for unit " + std::to_string(unit);
    if (!world().HasTemplate(*name)) return "no template " + *name;

    GameObject* copy =
        world().Instantiate(*name, spawn->transform().position(), spawn->transform().rotation());
    if (!copy) return "the template " + *name + " made nothing";
    // Kept so that DeleteItems can destroy the copy after the selling-price screen closes.
    items.emplace_back(*copy);
    const std::vector<ItemsSize>& sizes = catalogue->itemsSize;
    if (const ItemsSize* size = Entry(sizes, shelf)) {
        const float* scale = Entry(size->itemsAnimationScale, entry.item_Id);
        // A missing or zero scale leaves the template's own size; zero would shrink the copy to
        // nothing.
        if (scale && *scale != 0) copy->transform().SetLocalScale({*scale, *scale, *scale});
    }
    // On these shelves the fixed yaw replaces the rotation taken from the spawn point and is not
    // added to it.
    if (std::find(std::begin(kTurnedShelves), std::end(kTurnedShelves), shelf) !=
        std::end(kTurnedShelves))
        copy->transform().SetEulerAngles({0, kTurnedItemsYaw, 0});
    // A flying copy is scenery: it cannot be picked up and is not lit up.
    for (DragDrop* drag : copy->GetComponentsInChildren<DragDrop>(true)) drag->SetEnabled(false);
    for (OutlineHighlight* outline : copy->GetComponentsInChildren<OutlineHighlight>(true))
        outline->SetEnabled(false);

    // Indexed without checks because the path lookup above has already proved that all three
    // indices exist.
    std::vector<Vec3>& points = shelfCurve[static_cast<std::size_t>(shelf)]
                                    .itemStacks[static_cast<std::size_t>(line)]
                                    .stack[static_cast<std::size_t>(unit)]
                                    .curvePoints;
    const Vec3 from = copy->transform().position();
    const Vec3 to = slot->transform().position();
    points[0] = from;
    // The middle point is the midpoint raised by the line's height: from y = 0 to y = 2 with a
    // height of 1, it lies at y = 2. A Catmull-Rom curve passes through its points, so the copy
    // really reaches that height.
    points[1] = (from + to) * 0.5f + Vec3{0, height, 0};
    points[2] = to;
    PathOptions options;
    options.type = PathType::CatmullRom;
    options.resolution = kItemPathSamples;
    // The first point is left out of the path because the copy already stands on it.
    tween::Path(*copy, {points[1], points[2]}, kItemFlightSeconds, options);
    // Played once per unit at take-off, so the sounds of a quick line overlap.
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->PlaySound(SelectSound::ItemsAddingInCutScene);
    return {};
}

}  // namespace sup
