#pragma once
// One run of the game over a data folder, for tests: a world with a real file store and real
// preferences on that folder, the store's content from data/, and the gameplay scene's managers
// built over stand-in store objects and HUD labels. A second GameRun over the same folder is a
// restart.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/storage/CreateJsonPreferences.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "save/CartsModel.h"
#include "save/ShelvesAndProductRenders.h"
#include "support/CallRecorder.h"
#include "support/ShippedData.h"

namespace sup {
struct GameplayManagers;
}

namespace sup::save_test {

// A fresh folder under the system's temporary folder, removed at the end.
class TempDataFolder {
  public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    void Write(const std::string& name, const std::string& text) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

  private:
    std::string path_;
};

// The stand-in store objects and HUD labels a load gives the managers.
struct StandIns {
    std::vector<ShelvesAndProductRenders> shelvesAndProductRenders;  // per shelf id, 2 models
    std::vector<CartsModel> cartsModel;                              // per cart type
    std::vector<Ref<Text>> totalCartsOfEachType;
    std::vector<Ref<Text>> availableCartsOfEachType;
    struct {
        std::vector<Ref<GameObject>> curvePoints;
        std::vector<Ref<GameObject>> curves;
    } tutorial;
};

class GameRun {
  public:
    static constexpr int kGamePlayScene = 1;

    explicit GameRun(const std::string& folder, GameContent content = test::ShippedContent());
    ~GameRun();

    // Loads the gameplay scene: stand-ins, then the managers (their creation steps run).
    void LoadGamePlay();
    // Puts `wrap(files)` in the file store's place, the preferences on it; before a load only.
    template <class Wrap>
    void WrapFiles(Wrap&& wrap) {
        files = wrap(std::move(files));
        preferences = CreateJsonPreferences(*files);
        services->files = files.get();
        services->preferences = preferences.get();
    }
    // Advances the fixed clock (1/60 s frames) by at least `seconds`.
    void Step(float seconds);

    World world;
    GameContent content;
    DeviceInfo device;
    std::unique_ptr<FileStore> files;
    std::unique_ptr<Preferences> preferences;
    std::shared_ptr<Services> services;
    StandIns refs;             // the stand-ins of the last load
    test::CallRecorder calls;  // what the HUD and customer generation were asked since the load

  private:
    void BuildStandIns();
    void WireStandIns(const GameplayManagers& managers) const;
};

// Plays once in `folder` and saves a cash total that is not the first-run one, so a later run
// shows which records came from the file and which from the defaults.
void SaveAGameWithCash(const std::string& folder, int cash);

}  // namespace sup::save_test
