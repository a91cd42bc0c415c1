#pragma once
// Builds the managers of the gameplay scene (index 1) with their first-run records from the
// store's content. The scene's builders then fill the managers' scene references directly; inside
// the scene's load the creation steps wait until the whole scene is built.

#include "content/GameContent.h"
#include "platform/core/World.h"

namespace sup {

class CartsManager;
class CustomerJsonData;
class CustomersManager;
class CutSceneManager;
class GameEconomy;
class GameManager;
class ItemsManager;
class ShelvesJsonData;
class SoundManager;
class UIManager;

struct GameplayManagers {
    SoundManager& sound;
    ItemsManager& items;
    GameManager& game;
    UIManager& ui;
    CustomersManager& customers;
    CutSceneManager& cutScenes;
    GameEconomy& economy;
    ShelvesJsonData& shelves;
    CartsManager& carts;
    CustomerJsonData& customerData;
};

GameplayManagers BuildManagers(World& world, const GameContent& content);

}  // namespace sup
