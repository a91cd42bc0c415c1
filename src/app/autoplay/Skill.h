#pragma once
// One thing a good player knows how to do (follow the tutorial, serve at the counter, restock,
// shop). Each turn the bot asks its skills in order of urgency; the first that acts ends the
// turn, and the next turn reads the game again.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/BotControls.h"
#include "app/autoplay/BotView.h"

namespace sup {

// What the bot remembers between turns, and what it did (for its report).
struct BotMemory {
    int level = -1;                  // the level the notes below are about
    std::set<int> customerTypesSeen;  // zero-based cart types of this level's customers
    double nextOrderLook = 0;         // game time of the next look at the stock
    double nextCartLook = 0;          // game time of the next visit to the carts tab
    // What each skill would spend now and cannot, as it last found it.
    int cashForShelf = 0;
    int cashForCarts = 0;
    int cashForStock = 0;
    int CashWanted() const { return cashForShelf + cashForCarts + cashForStock; }
    double nextRewardedTry = 0;       // game time of the next rewarded video asked for
    double adShownSince = -1;         // when the full-screen ad now shown came up
    std::string lastAction;
    bool gameCompletedAlertSeen = false;

    int taps = 0;
    int productsDragged = 0;
    int ordersPaid = 0;
    int cartsBought = 0;
    int shelvesBought = 0;
    int adsClosed = 0;
    int rewardedWatched = 0;
};

class Skill {
  public:
    virtual ~Skill() = default;
    virtual const char* Name() const = 0;
    // Does one piece of this skill's work when it is due; false when there is nothing to do.
    virtual bool Act(BotControls& controls, const BotView& view, BotMemory& memory) = 0;
};

// In order of urgency.
std::unique_ptr<Skill> MakePanelsSkill();      // ads, level-up panels, alerts, prices screen
std::unique_ptr<Skill> MakeTutorialSkill();    // the guided steps of the first two levels
std::unique_ptr<Skill> MakeServingSkill();     // the counter
std::unique_ptr<Skill> MakeShoppingSkill();    // shelves and carts
std::unique_ptr<Skill> MakeRestockingSkill();  // stock orders on the laptop
std::unique_ptr<Skill> MakeCashSkill();        // a rewarded video when cash is short

}  // namespace sup
