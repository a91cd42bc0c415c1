#pragma once
// The sound effects the game plays; each value is the index of its clip in
// SoundManager::audioClips.

namespace sup {

enum class SelectSound {
    playGenericButtonSound = 0,
    playBackButtonSound = 1,
    DropItemsAtCounter = 2,
    ShelfDropInCutScene = 3,
    ItemsAddingInCutScene = 4,
    AlertSound = 5,
    CartDropSound = 6,
    LevelUp = 7,
    UnlockShelfPanel = 8,
    NotEnoughCashPanel = 9,
    CashDeductionSound = 10,
    shoppingBagClose = 11,
    shoppingBagGoingToCustomerHand = 12,
    CashAdditionSound = 13,
};

inline constexpr int kSelectSoundCount = 14;

}  // namespace sup
