/*
 * Registers the builders of scenes 0 and 1 with the world; the lambdas hold references to the
 * content and the layout.
 */
#include "scenes/GameScenes.h"

#include "scenes/GameplayScene.h"
#include "scenes/boot/BuildLoadingScene.h"
#include "content/GameContent.h"
#include "scenes/store/StoreLayout.h"

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

namespace sup {

void RegisterGameScenes(World& world, const GameContent& content, const StoreLayout& layout) {
    world.RegisterScene(0, "Loading", [&content](World& w) {
        BuildLoadingScene(w, content);
        // BuildGameplayScene adds its own event system; the loading scene gets its one here, after
        // its builder's batch has ended.
        w.CreateObject("EventSystem").AddComponent<EventSystem>();
    });
    world.RegisterScene(1, "GamePlay", [&content, &layout](World& w) { BuildGameplayScene(w, content, layout); });
}

}  // namespace sup
