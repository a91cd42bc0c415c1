// The bubble over a customer that misses products: one icon per missing unit, shelf by shelf,
// on a card sized for how many it lists; and the customer's voice while it waits.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "boot/ItemsManager.h"
#include "customers/MovementSM.h"
#include "platform/core/World.h"
#include "platform/scene/MeshRenderer.h"
#include "save/ShelvesJsonData.h"

namespace sup {

namespace {

// Fills the bubble in two passes. UpdateHudItemsDuringFirstRound hides the old slots, gives one
// icon to each unpicked unit with its name, model and colour, and counts them; LayOutBubble then
// sizes the card from that count, shrinks icons that are too big and places their slots in rows.
// Icons, slots and names share one index, and an icon's parent is the slot that gets shown, hidden
// and moved. Lookups that fail give null, and the icon then keeps its old model. The waiting voice
// is separate and loops until stopped.
constexpr int kBubbleColumns = 4;
constexpr float kCentimetres = 0.01f;
constexpr float kIconOverSprite = 2;  // an icon is drawn at twice its picture's size
constexpr float kIconFill = 0.85f;     // of its cell, leaving a margin
constexpr float kVoiceVolume = 0.2f;
constexpr float kVoiceMinDistance = 1;
constexpr float kVoiceMaxDistance = 5;

// Used as a divisor, so a size with no positive side gives 1 instead of 0.
float Longest(Vec3 size) {
    const float longest = std::max({size.x, size.y, size.z});
    return longest > 0 ? longest : 1;
}

// Null when the save data is absent or either index is out of range. The pointer refers into the
// save data, so it should be used at once, not kept.
const std::string* ProductName(int shelf, int item) {
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!shelves || shelf < 0 || static_cast<std::size_t>(shelf) >= shelves->shelvesDataList.size())
        return nullptr;
    const auto& names = shelves->shelvesDataList[static_cast<std::size_t>(shelf)].items.itemName;
    if (item < 0 || static_cast<std::size_t>(item) >= names.size()) return nullptr;
    return &names[static_cast<std::size_t>(item)];
}

// Same range checks as ProductName, but against the catalogue; the two lists can differ in length,
// so each is checked on its own.
const IconModel* ProductIcon(int shelf, int item) {
    const ItemsManager* catalogue = ItemsManager::Instance.get();
    if (!catalogue || shelf < 0 || static_cast<std::size_t>(shelf) >= catalogue->items.size())
        return nullptr;
    const auto& icons = catalogue->items[static_cast<std::size_t>(shelf)].itemIconModel;
    if (item < 0 || static_cast<std::size_t>(item) >= icons.size()) return nullptr;
    return &icons[static_cast<std::size_t>(item)];
}

}  // namespace

// Hides the slots, not the icons: UpdateHudItemsDuringFirstRound shows a unit again by activating
// its slot alone.
void MovementSM::DisbaleHUDImages() {
    for (const Ref<GameObject>& icon : outOfStockItemsIcon)
        if (GameObject* i = icon.get())
            if (GameObject* slot = i->parent()) slot->SetActive(false);
}

void MovementSM::EnableOutOfStockItemsHud(bool state) {
    SetShown(outOfStockItemsHud, state);
}

void MovementSM::UpdateHudItemsDuringFirstRound() {
    // Clearing first removes slots left from a longer list; the loop below only ever switches
    // slots on.
    DisbaleHUDImages();
    std::size_t k = 0;
    for (const ShelvesToVisit& shelf : customer.shelvesToVisit) {
        for (const int id : shelf.unPickedItemsIndexes) {
            if (k < outOfStockItemsIcon.size())
                if (GameObject* icon = outOfStockItemsIcon[k].get()) {
                    if (GameObject* slot = icon->parent()) slot->SetActive(true);
                    const std::string* name = ProductName(shelf.shelfIndex, id);
                    // An unknown product gets an empty name, so the name of the unit listed here
                    // before does not linger.
                    icon->SetName(name ? *name : std::string());
                    if (k < outOfStockItemsNameText.size()) outOfStockItemsNameText[k] = icon->name();
                    if (auto* look = icon->GetComponent<MeshRenderer>()) {
                        Vec3 shape{1, 1, 1};
                        if (const IconModel* model = ProductIcon(shelf.shelfIndex, id)) {
                            look->model = model->model;
                            look->color = model->color;
                            shape = model->size;
                        }
                        // Scales the model so its longest side is the icon size, keeping its
                        // proportions. With 0.08 m doubled to 0.16, a shape of (1, 2, 0.5) becomes
                        // (0.08, 0.16, 0.04).
                        look->size = shape * (outOfStockIconSize * kIconOverSprite / Longest(shape));
                    }
                }
            // Counts units beyond the available icons too, so the card size follows the whole
            // list, not just what can be drawn.
            ++k;
        }
    }
    const std::size_t n = k;
    if (n > 0 && !hudDimention.empty()) {
        // Entry n - 1 serves n units, and longer lists share the last entry: with 6 entries, 9
        // units use entry 5. The check for n > 0 keeps the subtraction from wrapping around.
        const HudDimentions& size = hudDimention[std::min(n, hudDimention.size()) - 1];
        LayOutBubble(size, n);
    }
    EnableOutOfStockItemsHud(n > 0);
}

// The card takes its size; the shown icons sit on its face toward the player in rows of four,
// centred and read left to right from where the player stands, each no larger than its cell.
void MovementSM::LayOutBubble(const HudDimentions& size, std::size_t listed) {
    GameObject* bubble = outOfStockItemsHud.get();
    if (!bubble) return;
    const float width = static_cast<float>(size.width) * kCentimetres;
    const float height = static_cast<float>(size.height) * kCentimetres;
    auto* card = bubble->GetComponent<MeshRenderer>();
    // Only width and height change; the card keeps its depth, which places the icons below.
    if (card) card->size = Vec3{width, height, card->size.z};
    const float face = card ? card->size.z / 2 : 0.0f;
    const std::size_t shown = std::min(listed, outOfStockItemsIcon.size());
    // Also guards the divisions by columns and rows that follow.
    if (shown == 0) return;
    const std::size_t columns = std::min<std::size_t>(shown, kBubbleColumns);
    // Rounds up: 4 icons need 1 row, 5 need 2.
    const std::size_t rows = (shown + kBubbleColumns - 1) / kBubbleColumns;
    // The tighter direction decides, which keeps cells square. Six icons on a 40 by 30 cm card
    // make 4 columns and 2 rows, so the cell is min(0.10, 0.15) = 0.10 m.
    const float cell = std::min(width / float(columns), height / float(rows));
    for (std::size_t k = 0; k < shown; ++k) {
        GameObject* icon = outOfStockItemsIcon[k].get();
        GameObject* slot = icon ? icon->parent() : nullptr;
        auto* look = icon ? icon->GetComponent<MeshRenderer>() : nullptr;
        if (!slot || !look) continue;
        // Capped at 1, so icons shrink but never grow. In a 0.10 m cell the limit is 0.085 m, and
        // an icon 0.16 m long is scaled by about 0.53.
        look->size = look->size * std::min(1.0f, cell * kIconFill / Longest(look->size));
        const std::size_t row = k / kBubbleColumns;
        // The last row may be short and is centred by its own count. With six icons the second row
        // holds 2, which sit half a cell either side of the middle.
        const std::size_t inRow = std::min<std::size_t>(shown - row * kBubbleColumns, kBubbleColumns);
        // The bubble's forward looks at the player, so the player's right is its -x.
        const float x = -(float(k % kBubbleColumns) - float(inRow - 1) / 2) * cell;
        // Row 0 is the top one: with two rows the offsets are +0.5 and -0.5 of a cell.
        const float y = (float(rows - 1) / 2 - float(row)) * cell;
        // Half the icon's depth is added so that it stands on the card's face instead of sinking
        // into it. This needs the size after the shrinking above.
        slot->transform().SetLocalPosition(Vec3{x, y, face + look->size.z / 2});
    }
}

void MovementSM::PlayCusotmerWaitingSound() {
    AudioSource* voice = audioSource.get();
    if (!voice) return;
    // The female clips are used only when there are no male ones; with both lists filled, the male
    // list is played.
    const std::vector<std::string>& clips =
        waitingSoundClip_Male.empty() ? waitingSoundClip_Female : waitingSoundClip_Male;
    // Leaves before the random pick, which would have nothing to choose from.
    if (clips.empty()) return;
    const int pick = world().random().Range(0, static_cast<int>(clips.size()));
    voice->SetClip(clips[static_cast<std::size_t>(pick)]);
    // Repeats until StopCustomerWaitingSound ends it.
    voice->SetLoop(true);
    voice->SetSpatialBlend(1);
    voice->SetMinMaxDistance(kVoiceMinDistance, kVoiceMaxDistance);
    voice->SetVolume(kVoiceVolume);
    voice->Play();
}

}  // namespace sup
