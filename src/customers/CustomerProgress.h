#pragma once
// What the customers read of the player's progress: the level index L and served(k).

namespace sup {

// The current level index, 0 when the economy record is not there.
int CurrentLevelIndex();
// Customers served on the level index, 0 for a level without a record.
int ServedOnLevel(int levelIndex);

}  // namespace sup
