/*
 * Sets up the checkout scene and places the player at the start. Awake picks the counter camera's
 * field of view from the screen size, claims the shared instance, and only then registers the
 * level rules and looks up missing references. Start does the placement afterwards, using the
 * player and start position if both are set.
 */
#include "checkout/GameManager.h"

#include "common/Singleton.h"
#include "common/StaticVariables.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace sup {

void GameManager::Awake() {
    deviceCurrentPlatform = DeviceCurrentPlatform::Android;
    PickCounterFieldOfView();
    uniqueItemId = 0;
    // An object that fails the claim stops here, so it never becomes the current level rules or
    // searches for references.
    if (!ClaimInstance(instance, *this)) return;
    LevelRules::current = *this;
    if (!playerVirtualCamera) {
        if (GameObject* holder = world().FindWithTag(StaticVariables::tagPlayerCamera))
            playerVirtualCamera = holder->GetComponent<VirtualCamera>();
    }
    FindPlayerReferences();
    itemsScannedIds.clear();
    movementSMList.clear();
}

void GameManager::Start() { SetPlayerPosition(); }

void GameManager::PickCounterFieldOfView() {
    const DeviceInfo fallback;
    const DeviceInfo* device = world().services().device;
    if (!device) device = &fallback;
    screenResolution = {device->screenWidth, device->screenHeight};
    // The first entry with exactly this width and height wins. Returning on it matters, because a
    // later entry that doesn't match would put the fallback back. An empty table leaves the
    // camera's own value.
    for (const ScreenResolutions& entry : predefinedScreenResolutions) {
        const bool match = entry.screenResolution.width == screenResolution.width &&
                           entry.screenResolution.height == screenResolution.height;
        if (counterVirtualCamera)
            counterVirtualCamera->fieldOfView = match ? entry.fov : kFallbackCounterFov;
        if (match) return;
    }
}

void GameManager::SetObjectPositionAndRotation(GameObject& overridden, const GameObject& overrider,
                                               PositionType positionType) {
    if (positionType == PositionType::local) {
        overridden.transform().SetPositionAndRotation(overrider.transform().localPosition(),
                                                      overrider.transform().localRotation());
        return;
    }
    if (player)
        player->transform().SetPositionAndRotation(overrider.transform().position(),
                                                   overrider.transform().rotation());
}

void GameManager::SetPlayerPosition() {
    if (!player || !playerStartPosition) return;
    SetObjectPositionAndRotation(*player, *playerStartPosition, PositionType::local);
}

}  // namespace sup
