#include "HudFixture.h"

#include "boot/SelectSound.h"
#include "boot/SoundManager.h"
#include "assets/sounds/BuiltInClips.h"
#include "checkout/CutSceneManager.h"
#include "platform/core/World.h"
#include "scenes/boot/SceneDefaults.h"
#include "save/FileHandler.h"

namespace sup::hud_test {

void HudRun::SetUp() {
    run = std::make_unique<save_test::GameRun>(folder.path());
    BeforeLoad();
    run->LoadGamePlay();
    ASSERT_TRUE(UIManager::instance);
    ASSERT_TRUE(SoundManager::Instance);
    // The clip list is rebuilt from the first kSelectSoundCount built-in names, in their order, so
    // whatever it held after loading is dropped.
    SoundManager::Instance->audioClips.clear();
    for (std::string_view clip : BuiltInClipNames().first(kSelectSoundCount))
        SoundManager::Instance->audioClips.emplace_back(clip);
    widgets = BuildGameplayUi(run->world, run->content, ui());
    run->world.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    ads = &run->world.CreateObject("AdManager").AddComponent<CountingAdManager>();
    GiveTheStockingItsScene();
    customer = &run->world.CreateObject("customer").AddComponent<CounterCustomer>();
    GameManager::instance->currentCustomerMovementFS = customer;
    test::StepFrames(run->world, 1);  // start steps
}

void HudRun::GiveTheStockingItsScene() {
    World& world = run->world;
    CutSceneManager& cutScenes = *CutSceneManager::Instance;
    cutScenes.itemPlacingPositions.clear();
    const auto& shelves = run->content.catalogue.shelves;
    for (std::size_t s = 0; s < shelves.size(); ++s) {
        // One entry per shelf, holding a spawn point and kStockingSlots slots for each product: a
        // shelf with 3 products gets 3 spawn points and 30 slots.
        ItemPlacingPositions places;
        for (std::size_t i = 0; i < shelves[s].products.size(); ++i) {
            const std::string name = ProductTemplateName(static_cast<int>(s), static_cast<int>(i));
            // Registered only when missing, so a template the world already has is kept.
            if (!world.HasTemplate(name)) world.RegisterTemplate(name, [](GameObject&) {});
            places.spawnPoints.emplace_back(world.CreateObject("stockingSpawn"));
            DestinationPoints slots;
            for (int k = 0; k < kStockingSlots; ++k)
                slots.itemPositions.emplace_back(world.CreateObject("stockingSlot"));
            places.destinationPoints.push_back(std::move(slots));
        }
        cutScenes.itemPlacingPositions.push_back(std::move(places));
    }
}

void HudRun::TearDown() {
    for (const LogLine& line : logs.sink().Lines(LogLevel::Error)) ADD_FAILURE() << line.text;
}

GameEconomyData HudRun::Saved() {
    auto read = FileHandler(*run->files).ReadFromJSON<GameEconomyData>(GameEconomy::kFileName);
    EXPECT_TRUE(read.value) << "the economy file reads back";
    // A failed read has already failed the test; the default record lets it go on without
    // dereferencing an empty value.
    return read.value ? *read.value : GameEconomyData{};
}

void HudRun::SetBalances(int cash, int rp) {
    economy().totalCash = cash;
    economy().totalRP = rp;
    ui().SetGameEconomyData();
}

}  // namespace sup::hud_test
