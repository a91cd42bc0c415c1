#include "GameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "platform/storage/CreateDiskFileStore.h"
#include "platform/storage/CreateJsonPreferences.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElements.h"
#include "save/CartsManager.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "scenes/boot/BuildManagers.h"
#include "screens/UIManager.h"
#include "support/Steps.h"

namespace sup::save_test {

// mkdtemp creates the folder and overwrites the X characters in place, so it needs a writable
// string. If it fails, path_ stays empty and the destructor has nothing to remove.
TempDataFolder::TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sup-save-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempDataFolder::~TempDataFolder() {
    // The error_code overload reports a failed removal without throwing, which would end the
    // program if it happened in a destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void TempDataFolder::Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so the text is flushed and the file closed by the end of this
    // statement, and a run started next reads all of it. Binary mode keeps the bytes exactly as
    // given.
    std::ofstream(File(name), std::ios::binary | std::ios::trunc) << text;
}

// A file that is missing or cannot be opened gives an empty string, the same as an empty file;
// Exists tells them apart.
std::string TempDataFolder::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempDataFolder::Exists(const std::string& name) const {
    return std::filesystem::exists(File(name));
}

// Members are initialised in the order the class declares them, so files has to stay declared
// before preferences, which is built on it. Services gets plain pointers, and GameRun keeps the
// ownership.
GameRun::GameRun(const std::string& folder, GameContent gameContent)
    : content(std::move(gameContent)),
      files(CreateDiskFileStore(folder)),
      preferences(CreateJsonPreferences(*files)),
      services(std::make_shared<Services>()) {
    services->files = files.get();
    services->preferences = preferences.get();
    services->device = &device;
    world.SetServices(services);
    // The callback captures this and reads content when the scene loads, so the run must stay at
    // its address and content can still be changed before the load.
    world.RegisterScene(kGamePlayScene, "GamePlay", [this](World& w) {
        BuildStandIns();
        const GameplayManagers managers = BuildManagers(w, content);
        calls.Watch(managers.ui);
        calls.Watch(managers.customers);
        WireStandIns(managers);
    });
}

GameRun::~GameRun() {
    // Objects go before the services they use.
    for (GameObject* root : world.RootObjects()) world.Destroy(*root);
    world.Tick(0);
}

void GameRun::LoadGamePlay() {
    world.LoadScene(kGamePlayScene);
}

void GameRun::Step(float seconds) {
    test::StepSeconds(world, seconds);
}

void GameRun::BuildStandIns() {
    // Drops the objects of an earlier load; the appends below would otherwise put the new ones
    // behind them and shift every index.
    refs = {};
    GameObject& store = world.CreateObject("Store");
    for (std::size_t s = 0; s < content.catalogue.shelves.size(); ++s) {
        ShelvesAndProductRenders renders;
        for (int m = 0; m < 2; ++m) {
            const std::string id = std::to_string(s) + "_" + std::to_string(m);
            GameObject& shelf = world.CreateObject("shelf_" + id, &store);
            GameObject& render = world.CreateObject("shelfRender_" + id, &store);
            // The models start hidden, so one that a test finds shown was switched on by the game.
            shelf.SetActive(false);
            render.SetActive(false);
            renders.shelvesModels.push_back({shelf, render});
        }
        refs.shelvesAndProductRenders.push_back(std::move(renders));
    }
    for (std::size_t t = 0; t < content.carts.cartTypes.size(); ++t) {
        CartsModel models;
        // Builds the maximum number of models and not just the owned ones, so carts bought later
        // have a model to show.
        for (int j = 0; j < GameContent::kMaxCartsPerType; ++j) {
            GameObject& cart =
                world.CreateObject("cart_" + std::to_string(t) + "_" + std::to_string(j), &store);
            cart.SetActive(false);
            models.cart.push_back(cart);
        }
        refs.cartsModel.push_back(std::move(models));
        GameObject& total = CreateElement(world, IndexedName("totalCartsOfEachType", int(t)));
        GameObject& available =
            CreateElement(world, IndexedName("availableCartsOfEachType", int(t)));
        refs.totalCartsOfEachType.push_back(total.AddComponent<Text>());
        refs.availableCartsOfEachType.push_back(available.AddComponent<Text>());
    }
    for (int i = 0; i < 3; ++i)
        refs.tutorial.curvePoints.push_back(world.CreateObject(IndexedName("curvePoints", i)));
    for (int i = 0; i < 2; ++i)
        refs.tutorial.curves.push_back(world.CreateObject(IndexedName("curves", i)));
}

// Copies the references and not the objects, so a test that looks through refs sees the same
// models and labels that the managers change.
void GameRun::WireStandIns(const GameplayManagers& managers) const {
    managers.shelves.shelvesAndProductRenders = refs.shelvesAndProductRenders;
    managers.carts.cartsModel = refs.cartsModel;
    managers.ui.totalCartsOfEachType = refs.totalCartsOfEachType;
    managers.ui.availableCartsOfEachType = refs.availableCartsOfEachType;
    managers.ui.tutorial.curvePoints = refs.tutorial.curvePoints;
    managers.ui.tutorial.curves = refs.tutorial.curves;
}

void SaveAGameWithCash(const std::string& folder, int cash) {
    // A local run, so it has ended by the time the function returns and the caller can start the
    // next one on the folder at once.
    GameRun first(folder);
    first.LoadGamePlay();
    GameEconomy::Instance->gameEconomyData.totalCash = cash;
    GameEconomy::Instance->UpdateJsonFile();
}

}  // namespace sup::save_test
