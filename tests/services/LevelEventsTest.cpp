// The start panel's play and the level-complete panel's tap to continue, in the whole game: the
// level events with the shown level numbers, none past the last level.

#include "services/EventsGame.h"

namespace sup::test {
namespace {

using LevelEvents = EventsGame;

// Every case runs through this one body. An EventCase holds a name, a preparation (null when a
// fresh game is enough), the trigger and the event names expected from it, in order.
TEST_P(LevelEvents, SendsItsNamesAtItsTrigger) { RunCase(); }

INSTANTIATE_TEST_SUITE_P(
    Hud, LevelEvents,
    ::testing::Values(
        EventCase{"PlayOnAFreshGameStartsTheTutorialFirst", nullptr,
                  [](EventsGame& g) { g.Play(); }, {"T_Started", "GP_Lvl_1_Started"}},
        EventCase{"PlayPastTheTutorial", [](EventsGame& g) { g.Records(4, 3, 5, true); },
                  [](EventsGame& g) { g.Play(); }, {"GP_Lvl_5_Started"}},
        EventCase{"PlayOnACompletedGame",
                  [](EventsGame& g) {
                      // The first number is a level index and the event shows it plus one, so 12
                      // gives GP_Lvl_13_Started even on a completed game.
                      g.Records(12, 3, 5, true);
                      g.Economy().isGameCompleted = true;
                      GameEconomy::Instance->UpdateJsonFile();
                  },
                  [](EventsGame& g) { g.Play(); }, {"GP_Lvl_13_Started"}},
        EventCase{"FirstLevelCompletedInTheTutorial",
                  [](EventsGame& g) {
                      // Play belongs to the preparation here, so the start events it sends are not
                      // in the expected list, which covers the trigger alone: index 0 completes as
                      // level 1 and level 2 starts.
                      g.Records(0, 0, 0, false, 5);
                      g.Play();
                      g.NoCustomers();
                  },
                  [](EventsGame& g) { g.CompleteTheLevel(); }, {"GP_Lvl_1_Completed", "GP_Lvl_2_Started"}},
        EventCase{"SixthLevelCompleted", [](EventsGame& g) { g.PlayingAt(5); },
                  [](EventsGame& g) { g.CompleteTheLevel(); }, {"GP_Lvl_6_Completed", "GP_Lvl_7_Started"}},
        EventCase{"LastLevelCompletedSendsNothing", [](EventsGame& g) { g.PlayingAt(12); },
                  [](EventsGame& g) { g.CompleteTheLevel(); }, {}}),
    CaseNameOf);

}  // namespace
}  // namespace sup::test
