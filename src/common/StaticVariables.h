/*
 * Holds only compile-time constants, so nothing has to be created or set up before they are used.
 * The tags are plain text and case matters when they are compared. The waits come in two types,
 * one per clock, so a routine chooses its clock by the constant it waits on.
 */
#pragma once
// Shared constants of the game: object tags and the pre-built waits every routine uses.

#include <string_view>

#include "platform/core/Routine.h"

namespace sup {

struct StaticVariables {
    // Object tags.
    static constexpr std::string_view tagUntagged = "Untagged";
    // The constant's name and its text can differ in case: door holds "Door" and washerMan holds
    // "WasherMan", while Drag holds "drag". Use the constant rather than retyping its name as a
    // string.
    static constexpr std::string_view door = "Door";
    static constexpr std::string_view tagPlayer = "Player";
    static constexpr std::string_view tagEnemy = "Enemy";
    static constexpr std::string_view tagCounterParticle = "CounterParticle";
    // Carried by the object of the player's virtual camera.
    static constexpr std::string_view tagPlayerCamera = "PlayerFollowCamera";
    static constexpr std::string_view Drag = "drag";
    static constexpr std::string_view ScanMachine = "ScanMachine";
    static constexpr std::string_view Basket = "Basket";
    static constexpr std::string_view CounterPlace = "CounterPlace";
    static constexpr std::string_view NPC = "NPC";
    static constexpr std::string_view ShelfGround = "ShelfGround";
    // Also the beginning of laptopArea's text, so the two tags can be told apart only by comparing
    // whole strings, not prefixes.
    static constexpr std::string_view laptop = "laptop";
    static constexpr std::string_view laptopArea = "laptopArea";
    static constexpr std::string_view washerMan = "WasherMan";
    static constexpr std::string_view SuperMarketDoor = "SuperMarketDoor";

    // Pre-built waits, scaled game time unless marked real time.
    static constexpr WaitSeconds waitZero{0};
    static constexpr WaitSeconds waitZeroOne{0.1f};
    // In these names the first number word is the whole seconds and later ones are decimals:
    // ZeroOneFive is 0.15, while OneFive further down is 1.5.
    static constexpr WaitSeconds waitZeroOneFive{0.15f};
    static constexpr WaitSeconds waitZeroTwo{0.2f};
    static constexpr WaitSeconds waitZeroThree{0.3f};
    static constexpr WaitSeconds waitZeroThreeFive{0.35f};
    static constexpr WaitSeconds waitZeroFour{0.4f};
    // Shorter than one frame at 60 frames a second, which lasts about 0.017 seconds.
    static constexpr WaitSeconds WaitZeroZeroOne{0.01f};
    static constexpr WaitSeconds WaitZeroZeroTwo{0.02f};
    static constexpr WaitSeconds waitZeroFive{0.5f};
    static constexpr WaitSeconds waitZeroEight{0.8f};
    static constexpr WaitSeconds waitOneSec{1};
    static constexpr WaitSeconds waitOneFiveSec{1.5f};
    static constexpr WaitSeconds waitTwoSec{2};
    static constexpr WaitSeconds waitTwoOneSec{2.1f};
    static constexpr WaitSeconds waitTwoFiveSec{2.5f};
    static constexpr WaitSeconds waitFourSec{4};
    static constexpr WaitSeconds waitFiveSec{5};
    static constexpr WaitSeconds waitTenSec{10};
    static constexpr WaitSeconds waitSixSec{6};
    static constexpr WaitSeconds waitFifteenSec{15};
    // As long as waitOneSec and waitZeroEight, but not interchangeable with them: while game time
    // stands still, these two still run out.
    static constexpr WaitRealSeconds waitRealOneSec{1};
    static constexpr WaitRealSeconds waitRealZeroEightSec{0.8f};
};

}  // namespace sup
