#pragma once
// Hands the built store's counter, laptop, points and counter camera to the game manager's
// scanning view. Fields already set are kept.

namespace sup {

class GameManager;
struct StoreObjects;

void WireStoreToGameManager(GameManager& gameManager, const StoreObjects& store);

}  // namespace sup
