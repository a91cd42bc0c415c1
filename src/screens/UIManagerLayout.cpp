// Layout by device: the profile chosen by the exact screen size or, failing that, by the aspect,
// applied to the marketplace grids, the shop's cart row and shelf grid, a few buttons and the
// counter camera; then the adjustments that follow the aspect alone. Every change goes through
// layoutEdits_, so a new window size starts again from the scene's own layout.

#include <cstddef>
#include <initializer_list>
#include <string>

#include "checkout/GameManager.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "screens/ScreenRatioBand.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Lays the HUD out in two layers, a device profile and then the aspect band.
// AdjustScreenResolution drives both: it undoes the earlier edits, settles deviceNumber as an
// index into screenResolutions or -1, applies that profile, then calls SetGamePlayButton and
// SetUIAccordingToAspectRatio. Where both layers touch one element the later edit wins, as with
// the counter camera's field of view on a tablet. SetItemsPosition, SetCarts and SetButtons read
// deviceNumber, so it must be settled before they run. Some edits build on the current position or
// size, which is why the undo has to come first.
constexpr float kNoProfileCounterFov = 61;
constexpr float kNoProfileCartSpacing = 50;
constexpr Vec3 kBigCartCard{1.25f, 1.25f, 0};
constexpr Vec2 kCartBuyButton{-120, 71};
constexpr Vec2 kPauseButton{70, 0};
constexpr Vec2 kTutorialPauseButton{100, 0};
constexpr float kTabletCounterFov = 85;
constexpr Vec3 kTabletCounterFollowOffset{0.15f, 0.19f, -0.2f};
constexpr Vec3 kTabletCounterAimOffset{0.15f, -0.4f, 0};
constexpr Vec3 kTabletHandPointer{619, -360, 0};
constexpr float kTabletCutSceneFov = 75;
constexpr Vec2 kMarketPlaceButton{-45, -41};

bool OneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value) return true;
    return false;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// A profile vector counts as given only when both parts are non-zero, so {0, 71} is treated as
// unset. To place something on an axis, a profile needs a small non-zero value there.
bool Set(Vec2 v) { return v.x != 0 && v.y != 0; }

Vec3 Uniform(float s) { return {s, s, s}; }

VirtualCamera* CounterCamera() {
    GameManager* game = GameManager::instance.get();
    return game ? game->counterVirtualCamera.get() : nullptr;
}

VirtualCamera* CutSceneCamera() {
    GameManager* game = GameManager::instance.get();
    return game ? game->cutSceneVirtualCamera.get() : nullptr;
}

float ScreenAspect(const DeviceInfo* device) {
    // Without device information the screen is taken as square, so the band switches still get a
    // usable number.
    return device ? device->aspect() : 1.0f;
}

int FallbackDevice(float aspect) {
    switch (BandOf(aspect)) {
        case AspectBand::Wide:
            return DeviceProfiles::kWidePhoneFallback;
        case AspectBand::Phone:
        case AspectBand::Short:
            return DeviceProfiles::kPhoneFallback;
        case AspectBand::Tablet:
            return DeviceProfiles::kTabletFallback;
        case AspectBand::Narrow:
            break;
    }
    return -1;
}

template <class T>
RectTransform* RectOf(const Ref<T>& element) {
    // The word template is required because the element's type depends on T; without it the
    // compiler would read the following < as less-than.
    return element ? element->template GetComponent<RectTransform>() : nullptr;
}

void MoveUp(LayoutEdits& edits, RectTransform* rect, int offset) {
    // The offset is added to the position the label has now, so a second pass without an undo
    // would add it twice: 20 would become 40.
    if (rect) edits.AnchoredPosition(rect, rect->anchoredPosition() + Vec2{0, float(offset)});
}
}  // namespace

void UIManager::AdjustScreenResolution() {
    // Has to run before anything is measured, since the label offsets and the shelf grid's height
    // start from the current values.
    layoutEdits_.Undo();
    deviceNumber = -1;
    const DeviceInfo* device = world().services().device;
    screenWidth = device ? device->screenWidth : 0;
    screenHeight = device ? device->screenHeight : 0;
    // Only an exact match in this orientation counts, so 1080 by 1920 does not match 1920 by 1080.
    // The first match wins if two profiles share a size.
    for (std::size_t i = 0; i < screenResolutions.size(); ++i) {
        if (screenResolutions[i].width == screenWidth && screenResolutions[i].height == screenHeight) {
            deviceNumber = static_cast<int>(i);
            break;
        }
    }
    // Guesses from the aspect only when a screen height is known; with no device information the
    // number stays -1.
    if (deviceNumber < 0 && screenHeight > 0) deviceNumber = FallbackDevice(ScreenAspect(device));
    // The fallback numbers are constants, independent of the list's length, so a short list could
    // otherwise be indexed past its end.
    if (deviceNumber >= static_cast<int>(screenResolutions.size())) {
        log::Warning("UIManager: no device profile " + std::to_string(deviceNumber) + " of " +
                     std::to_string(screenResolutions.size()) + "; the scene's layout stays");
        deviceNumber = -1;
    }

    LayoutEdits& edits = layoutEdits_;
    HorizontalLayoutGroup* cartRow = storeLayoutGroups.cartsLayoutGroup.get();
    if (deviceNumber < 0) {
        edits.Spacing(cartRow, kNoProfileCartSpacing);
        edits.ForceExpandWidth(cartRow, false);
        edits.FieldOfView(CounterCamera(), kNoProfileCounterFov);
    } else {
        const ScreenResolution& p = screenResolutions[static_cast<std::size_t>(deviceNumber)];
        SetItemsPosition();
        SetCarts();
        SetButtons();
        // On a screen in the tablet band SetGamePlayButton later replaces this value with
        // kTabletCounterFov.
        edits.FieldOfView(CounterCamera(), p.fov);
        const Padding& grid = p.padding;
        for (const Ref<GridLayoutGroup>& group : marketPlaceGridLayouts.gridLayoutGroup) {
            GridLayoutGroup* g = group.get();
            edits.Padding(g, {grid.left, grid.right, grid.top, grid.bottom});
            edits.Spacing(g, Vec2{float(grid.spacing), float(grid.spacing)});
            // A cell size of 0 keeps the scene's own cells.
            if (grid.cellSize != 0) edits.CellSize(g, {float(grid.cellSize), float(grid.cellSize)});
            // Comes after the uniform spacing above and replaces it when both parts are given:
            // spacing 10 with cellSpacing {12, 20} ends as {12, 20}.
            if (Set(grid.cellSpacing)) edits.Spacing(g, grid.cellSpacing);
        }
        const CartsPadding& carts = p.cartsPadding;
        edits.Padding(cartRow, {carts.left, carts.right, carts.top, carts.bottom});
        edits.Spacing(cartRow, float(carts.spacing));
        const ShelvesPadding& shelves = p.shelvesPadding;
        GridLayoutGroup* shelfGrid = storeLayoutGroups.shelvesLayoutGroup.get();
        edits.Padding(shelfGrid, {shelves.left, shelves.right, shelves.top, shelves.bottom});
        edits.Spacing(shelfGrid, Vec2{float(shelves.spacing), float(shelves.spacing)});
        // Unlike Set, this accepts a size with a single non-zero part; only {0, 0} keeps the
        // scene's cells.
        if (shelves.cellSize != Vec2{}) edits.CellSize(shelfGrid, shelves.cellSize);
        // This one offset is the switch for all three labels: at 0, moveRequiredTextUpOffset is
        // not applied either.
        if (shelves.movePurchaseTextUpOffset != 0) {
            for (const ShelfUIInShop& card : shelfUIReferences) {
                MoveUp(edits, RectOf(card.requiredLevelText), shelves.moveRequiredTextUpOffset);
                MoveUp(edits, RectOf(card.purchasedText), shelves.movePurchaseTextUpOffset);
                MoveUp(edits, RectOf(card.shelfPrice), shelves.movePurchaseTextUpOffset);
            }
        }
        // The delta is taken off the grid's present height: 900 with a delta of 100 becomes 800,
        // and a negative delta makes it taller.
        if (RectTransform* gridRect = shelfGrid ? shelfGrid->GetComponent<RectTransform>() : nullptr)
            edits.SizeDelta(gridRect, gridRect->sizeDelta() -
                                          Vec2{0, float(shelves.contentYAxisDeltaSize)});
    }
    // Also runs without a profile: -1 matches none of the device lists, but the aspect part still
    // applies.
    SetGamePlayButton(deviceNumber);
    SetUIAccordingToAspectRatio();
    // Goes last so that the frames are measured with the sizes the steps above left them.
    FitScreenFrames();
}

void UIManager::SetItemsPosition() {
    // The method indexes the profile list itself, so it repeats the range check instead of relying
    // on its caller.
    if (deviceNumber < 0 || deviceNumber >= static_cast<int>(screenResolutions.size())) return;
    const Padding& p = screenResolutions[static_cast<std::size_t>(deviceNumber)].padding;
    for (const ItemCard& card : itemCard) {
        // The stock labels are walked with the count of price labels.
        for (std::size_t i = 0; i < card.itemPriceRichText.size(); ++i) {
            RectTransform* price = RectOf(card.itemPriceRichText[i]);
            if (Set(p.cardPricePosition)) layoutEdits_.AnchoredPosition(price, p.cardPricePosition);
            if (Set(p.cardPriceWidthHeight)) layoutEdits_.SizeDelta(price, p.cardPriceWidthHeight);
            // A card with fewer stock labels than price labels still gets its remaining prices
            // placed.
            if (i >= card.itemsQuantityText.size()) continue;
            RectTransform* quantity = RectOf(card.itemsQuantityText[i]);
            if (Set(p.cardQuantityPosition))
                layoutEdits_.AnchoredPosition(quantity, p.cardQuantityPosition);
            if (Set(p.cardQuantityWidthHeight))
                layoutEdits_.SizeDelta(quantity, p.cardQuantityWidthHeight);
        }
    }
}

void UIManager::SetCarts() {
    // These numbers are positions in screenResolutions. Inserting or reordering profiles there
    // means updating the lists here, in SetButtons and in SetGamePlayButton.
    if (!OneOf(deviceNumber, {0, 1}) && !InRange(deviceNumber, 6, 12)) return;
    for (const Ref<RectTransform>& holder : layoutTargets.cartHolders)
        layoutEdits_.Scale(holder.get(), kBigCartCard);
}

void UIManager::SetButtons() {
    if (OneOf(deviceNumber, {0, 1, 6, 7, 8, 9}))
        layoutEdits_.AnchoredPosition(RectOf(cartGetButton), kCartBuyButton);
}

void UIManager::SetGamePlayButton(int device) {
    LayoutEdits& edits = layoutEdits_;
    RectTransform* pause = gamePlay.pauseButton.get();
    RectTransform* missing = RectOf(missingItem.missingPanelBg);
    RectTransform* settings = settingScreen.settingBg.get();
    const DeviceInfo* info = world().services().device;
    // Passes its own tablet limit, while SetUIAccordingToAspectRatio uses the default one, so do
    // not assume that both methods see the same band for a given screen.
    switch (BandOf(ScreenAspect(info), kTabletButtonsAspectFloor)) {
        case AspectBand::Wide:
            edits.AnchoredPosition(pause, kPauseButton);
            break;
        case AspectBand::Phone:
            edits.Scale(missing, Uniform(1.2f));
            edits.AnchoredPosition(missing, {-127, 26});
            edits.Scale(settings, Uniform(1.195f));
            break;
        case AspectBand::Short:
            edits.Scale(missing, Uniform(0.9425f));
            edits.AnchoredPosition(missing, {-89, 75});
            edits.Scale(settings, Uniform(0.93f));
            break;
        case AspectBand::Tablet: {
            edits.Scale(missing, Uniform(1.184f));
            edits.AnchoredPosition(missing, {-89, 75});
            edits.Scale(settings, Uniform(0.93f));
            const UnlockShelfLayout& unlock = layoutTargets.unlockShelf;
            edits.AnchoredPosition(unlock.price.get(), {0, -487});
            edits.AnchoredPosition(unlock.buyButton.get(), {0, 217});
            edits.AnchoredPosition(unlock.title.get(), {0, -251});
            edits.AnchoredPosition(levelUp.levelUpText.get(), {0, -350});
            edits.AnchoredPosition(levelUp.tapToContinue.get(), {0, 267});
            // Checked here because follow and lookAt are read from the camera directly. The
            // offsets apply only when the camera has the matching target.
            if (VirtualCamera* counter = CounterCamera()) {
                edits.FieldOfView(counter, kTabletCounterFov);
                if (counter->follow) edits.FollowOffset(counter, kTabletCounterFollowOffset);
                if (counter->lookAt) edits.LookAtOffset(counter, kTabletCounterAimOffset);
            }
            edits.AnchoredPosition(gamePlay.levelNumberBox.get(), {-85, 0});
            edits.AnchoredPosition(pause, kPauseButton);
            break;
        }
        case AspectBand::Narrow:
            break;
    }
    // Devices 3 and 4 get this pause position whatever their band; for the wide and tablet bands
    // it repeats the value set above.
    if (OneOf(device, {3, 4})) edits.AnchoredPosition(pause, kPauseButton);
    if (OneOf(device, {0, 1, 5, 6, 7, 8, 9}) && tutorial.pauseButton)
        edits.AnchoredPosition(tutorial.pauseButton->GetComponent<RectTransform>(),
                               kTutorialPauseButton);
}

void UIManager::SetUIAccordingToAspectRatio() {
    const DeviceInfo* info = world().services().device;
    const AspectBand band = BandOf(ScreenAspect(info));
    float shopY = 0;
    float columnHeight = 0;
    switch (band) {
        case AspectBand::Wide:
            shopY = 130;
            columnHeight = 1100;
            break;
        case AspectBand::Phone:
            shopY = 230;
            columnHeight = 1250;
            break;
        case AspectBand::Short:
            shopY = 230;
            columnHeight = 1300;
            break;
        case AspectBand::Tablet:
            shopY = 365;
            columnHeight = 1500;
            break;
        case AspectBand::Narrow:
            // Leaves before any edit, so a narrow screen keeps the buttons and column height it
            // had, not the zeros set above.
            return;
    }
    LayoutEdits& edits = layoutEdits_;
    edits.AnchoredPosition(layoutTargets.marketPlaceButton.get(), kMarketPlaceButton);
    edits.AnchoredPosition(layoutTargets.storeButton.get(), {-49, shopY});
    edits.MinHeight(gamePlayLayoutEement.get(), columnHeight);
    // The remaining edits are for tablets; the other bands are finished here.
    if (band != AspectBand::Tablet) return;
    // This is a world position, unlike the anchored positions used for the buttons.
    edits.WorldPosition(layoutTargets.handPointer.get(), kTabletHandPointer);
    edits.FieldOfView(CutSceneCamera(), kTabletCutSceneFov);
}

}  // namespace sup
