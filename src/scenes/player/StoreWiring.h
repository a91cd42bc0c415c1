#pragma once
// Hands the built store's objects to the managers that use them: the counter, laptop, points and
// cameras to the game manager's scanning view, the counter's product points to the catalogue,
// the shelf and cart models and the shopping bag's path to their save owners.

namespace sup {

class CustomersManager;
class GameManager;
struct GameplayManagers;
struct StoreObjects;

// Fields already set are kept.
void WireStoreToGameManager(GameManager& gameManager, const StoreObjects& store);
// The spawn, cart, shelf, waiting, queue and exit points customers walk by.
void WireStoreToCustomers(CustomersManager& customers, const StoreObjects& store);
void WireStoreToManagers(const GameplayManagers& managers, const StoreObjects& store);

}  // namespace sup
