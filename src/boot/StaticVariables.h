/*
 * Holds compile-time constants only, so including it adds no state and needs no set-up. The tags
 * are compared as text, and the waits are values that a routine passes to co_await.
 */
#pragma once
// Shared constants of the game: object tags and the pre-built waits every routine uses.

#include <string_view>

#include "platform/core/Routine.h"

namespace sup {

struct StaticVariables {
    // Object tags.
    static constexpr std::string_view tagUntagged = "Untagged";
    // The constant's name and its text can differ in case; code that compares tags needs the text,
    // here with a capital D.
    static constexpr std::string_view door = "Door";
    static constexpr std::string_view tagPlayer = "Player";
    static constexpr std::string_view tagEnemy = "Enemy";
    static constexpr std::string_view tagCounterParticle = "CounterParticle";
    // Carried by the object of the player's virtual camera.
    static constexpr std::string_view tagPlayerCamera = "PlayerFollowCamera";
    // This text is lower case, unlike most of the tags around it.
    static constexpr std::string_view Drag = "drag";
    static constexpr std::string_view ScanMachine = "ScanMachine";
    static constexpr std::string_view Basket = "Basket";
    static constexpr std::string_view CounterPlace = "CounterPlace";
    static constexpr std::string_view NPC = "NPC";
    static constexpr std::string_view ShelfGround = "ShelfGround";
    // This text is also the beginning of laptopArea, so the two can be told apart only by
    // comparing whole tags.
    static constexpr std::string_view laptop = "laptop";
    static constexpr std::string_view laptopArea = "laptopArea";
    static constexpr std::string_view washerMan = "WasherMan";
    static constexpr std::string_view SuperMarketDoor = "SuperMarketDoor";

    // Pre-built waits, scaled game time unless marked real time.
    static constexpr WaitForSeconds waitZero{0};
    // Paces the stocking cutscene: one wait after each unit and one more after each order line.
    static constexpr WaitForSeconds waitZeroOne{0.1f};
    // The name spells the digits after a leading zero: ZeroOneFive is 0.15 s, while waitOneFiveSec
    // is 1.5 s.
    static constexpr WaitForSeconds waitZeroOneFive{0.15f};
    static constexpr WaitForSeconds waitZeroTwo{0.2f};
    static constexpr WaitForSeconds waitZeroThree{0.3f};
    static constexpr WaitForSeconds waitZeroThreeFive{0.35f};
    static constexpr WaitForSeconds waitZeroFour{0.4f};
    // Two zeros mean hundredths: this is 0.01 s, a tenth of waitZeroOne.
    static constexpr WaitForSeconds WaitZeroZeroOne{0.01f};
    static constexpr WaitForSeconds WaitZeroZeroTwo{0.02f};
    static constexpr WaitForSeconds waitZeroFive{0.5f};
    static constexpr WaitForSeconds waitZeroEight{0.8f};
    static constexpr WaitForSeconds waitOneSec{1};
    static constexpr WaitForSeconds waitOneFiveSec{1.5f};
    static constexpr WaitForSeconds waitTwoSec{2};
    static constexpr WaitForSeconds waitTwoOneSec{2.1f};
    static constexpr WaitForSeconds waitTwoFiveSec{2.5f};
    static constexpr WaitForSeconds waitFourSec{4};
    static constexpr WaitForSeconds waitFiveSec{5};
    static constexpr WaitForSeconds waitTenSec{10};
    static constexpr WaitForSeconds waitSixSec{6};
    static constexpr WaitForSeconds waitFifteenSec{15};
    // Real-time waits run on while game time is slowed or stopped, when the scaled waits above
    // stretch or stall.
    static constexpr WaitForSecondsRealtime waitRealOneSec{1};
    static constexpr WaitForSecondsRealtime waitRealZeroEightSec{0.8f};
};

}  // namespace sup
