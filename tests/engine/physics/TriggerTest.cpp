/*
 * Follows trigger events through a pair's whole life: Enter on the first step of overlap, Stay on
 * later ones, Exit once when the overlap ends, then nothing. Events are produced by stepping the
 * world, so each test changes poses or bodies first, steps, and then reads the events of that
 * step. The suites vary what meets the trigger, which side moves, and how a body goes away. They
 * also check that an Exit can still name a body or character that has already been destroyed, and
 * that triggers do not push anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace sup::test {
namespace {

class TriggerTest : public PhysicsFixture {
  protected:
    // The phase reported this step for the pair, if any.
    std::optional<TriggerPhase> PhaseOf(BodyId trigger, BodyId other) const {
        // Stays empty when the pair has no event. The loop does not stop at the first match, so a
        // second event for the same pair is noticed. Handles are only compared, not looked up,
        // which lets callers ask about bodies already destroyed.
        std::optional<TriggerPhase> found;
        for (const TriggerEvent& e : world->TriggerEvents()) {
            if (e.trigger == trigger && e.otherBody == other) {
                EXPECT_FALSE(found.has_value()) << "one event per pair and step";
                found = e.phase;
            }
        }
        return found;
    }
};

TEST_F(TriggerTest, KinematicBoxPassingThroughEntersStaysAndLeavesOnce) {
    world->SetGravity({0, 0, 0});
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1}, 100);
    // 0.25 half width: overlapping while |x| < 1.25. Steps of 0.3 from -4.05 never land on the
    // exact touching distance.
    const BodyId box = Box(BodyType::Kinematic, {-4.05f, 0, 0}, {0.25f, 0.25f, 0.25f}, 7);
    int enters = 0, stays = 0, exits = 0;
    for (int step = 0; step < 28; ++step) {
        // Computed from the step number instead of being summed up, so rounding errors do not
        // build up. The walk runs from -4.05 to 4.05; the positions next to the overlap are -1.35
        // and 1.35.
        const float x = -4.05f + 0.3f * static_cast<float>(step);
        world->SetPose(box, {x, 0, 0}, Quat{});
        world->Step(kDt);
        const bool inside = std::abs(x) < 1.25f;
        const std::optional<TriggerPhase> phase = PhaseOf(trigger, box);
        SCOPED_TRACE("x = " + std::to_string(x));
        if (inside) {
            ASSERT_TRUE(phase.has_value());
            // Must come before the counters change: enters is still 0 on the first step inside, so
            // that step expects Enter and the later ones Stay.
            EXPECT_EQ(*phase, enters == 0 ? TriggerPhase::Enter : TriggerPhase::Stay);
            enters += *phase == TriggerPhase::Enter;
            stays += *phase == TriggerPhase::Stay;
        } else if (enters > 0 && exits == 0) {
            // The first step outside after an Enter, at x = 1.35, must report Exit. Counting it
            // sends all later steps to the last branch, where no event is allowed.
            ASSERT_EQ(phase, TriggerPhase::Exit);
            ++exits;
        } else {
            EXPECT_FALSE(phase.has_value());
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(stays, 8 - 1);  // x = -1.05 .. 1.05 is 8 steps inside
    EXPECT_EQ(exits, 1);
}

TEST_F(TriggerTest, EventsCarryBothSidesUserData) {
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1}, 100);
    // Neither body moves, and the box is static: being created inside the trigger is enough for an
    // Enter on the first step.
    const BodyId box = Box(BodyType::Static, {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 7);
    world->Step(kDt);
    ASSERT_EQ(world->TriggerEvents().size(), 1u);
    const TriggerEvent& e = world->TriggerEvents()[0];
    EXPECT_EQ(e.phase, TriggerPhase::Enter);
    EXPECT_EQ(e.trigger, trigger);
    EXPECT_EQ(e.triggerUserData, 100u);
    EXPECT_EQ(e.otherBody, box);
    EXPECT_FALSE(e.otherCharacter.IsValid());
    EXPECT_EQ(e.otherUserData, 7u);
}

// Pairs that did not move keep their last answer; a body put in the place of a destroyed one
// must be tested afresh, not inherit the old one's overlap.
TEST_F(TriggerTest, RestingPairsStayAndAReplacedBodyIsTestedAfresh) {
    world->SetGravity({0, 0, 0});
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1}, 100);
    // Reaches from x = 0.5 to 4.5 and so overlaps the trigger, which ends at x = 1, although its
    // centre lies outside.
    const BodyId big = Box(BodyType::Static, {2.5f, 0, 0}, {2, 2, 2}, 7);
    Steps(1);
    ASSERT_EQ(PhaseOf(trigger, big), TriggerPhase::Enter);
    for (int i = 0; i < 5; ++i) {
        world->Step(kDt);
        ASSERT_EQ(PhaseOf(trigger, big), TriggerPhase::Stay);
    }

    // No step runs between destroying the old body and creating the new one at the same centre.
    // The next step therefore has to tell them apart: Exit for the old handle, and nothing for the
    // small box, which begins at x = 2.3.
    world->DestroyBody(big);
    const BodyId small = Box(BodyType::Static, {2.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, 8);
    world->Step(kDt);
    EXPECT_EQ(PhaseOf(trigger, big), TriggerPhase::Exit);
    EXPECT_FALSE(PhaseOf(trigger, small).has_value());

    // Moving the small box in and out again shows that its first answer, no overlap, is not kept
    // after its pose changes.
    world->SetPose(small, {0.5f, 0, 0}, Quat{});
    world->Step(kDt);
    EXPECT_EQ(PhaseOf(trigger, small), TriggerPhase::Enter);
    world->SetPose(small, {2.5f, 0, 0}, Quat{});
    world->Step(kDt);
    EXPECT_EQ(PhaseOf(trigger, small), TriggerPhase::Exit);
}

enum class Other { Static, Kinematic, Dynamic, Character, Trigger };

// The flag says whether the large trigger should report this kind; it is false only for another
// trigger.
struct DetectCase {
    const char* name;
    Other other;
    bool detected;
};

class TriggerDetectsTest : public TriggerTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(TriggerDetectsTest, EveryKindButTriggersIsDetected) {
    world->SetGravity({0, 0, 0});
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1}, 100);
    // Every kind is created with this user data, so one check below serves bodies and characters
    // alike.
    std::uint64_t expectedUser = 55;
    switch (GetParam().other) {
        case Other::Static:
            Box(BodyType::Static, {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, 55);
            break;
        case Other::Kinematic:
            Box(BodyType::Kinematic, {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, 55);
            break;
        case Other::Dynamic:
            Box(BodyType::Dynamic, {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, 55);
            break;
        case Other::Trigger:
            Trigger({0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, 55);
            break;
        case Other::Character: {
            CharacterDesc c;
            c.position = {0.5f, 0, 0};
            c.radius = 0.3f;
            c.height = 1.0f;
            c.userData = 55;
            ASSERT_TRUE(world->CreateCharacter(c).IsValid());
            break;
        }
    }
    world->Step(kDt);
    std::vector<TriggerEvent> seen;
    for (const TriggerEvent& e : world->TriggerEvents()) {
        // Keeps only the large trigger's events. In the Trigger case the other object is a trigger
        // too, and anything reported under its own handle is not what this test asks about.
        if (e.trigger == trigger) seen.push_back(e);
    }
    if (!GetParam().detected) {
        EXPECT_TRUE(seen.empty());
        return;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(seen[0].otherUserData, expectedUser);
    // An event names its other side by one handle: the character's for a character, the body's for
    // the rest.
    EXPECT_EQ(seen[0].otherCharacter.IsValid(), GetParam().other == Other::Character);
    EXPECT_EQ(seen[0].otherBody.IsValid(), GetParam().other != Other::Character);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerDetectsTest,
                         ::testing::Values(DetectCase{"Static", Other::Static, true},
                                           DetectCase{"Kinematic", Other::Kinematic, true},
                                           DetectCase{"Dynamic", Other::Dynamic, true},
                                           DetectCase{"Character", Other::Character, true},
                                           DetectCase{"Trigger", Other::Trigger, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which side changes place, and by which call: SetPose on the other body, SetPose on the trigger,
// or Move on a character.
enum class Mover { OtherTeleports, TriggerTeleports, CharacterWalks };

struct MeetCase {
    const char* name;
    Mover mover;
    // Triggers far away: past a few, a moved body's pairs are found by the broadphase's own walk.
    int otherTriggers = 0;
};

class TriggerMeetTest : public TriggerTest, public ::testing::WithParamInterface<MeetCase> {};

// The broadphase, not a query, finds pairs: whichever side moves, a pair that parts and meets
// again must be found again, also after resting apart for a while.
TEST_P(TriggerMeetTest, PairsMeetPartAndMeetAgainWhicheverSideMoves) {
    world->SetGravity({0, 0, 0});
    const Mover mover = GetParam().mover;
    // The extra triggers stand in a column from y = 50 upwards. A spacing of 3 with half extents
    // of 1 leaves gaps of 1 between them, and none comes near the walk at y = 0.
    for (int i = 0; i < GetParam().otherTriggers; ++i) Trigger({0, 50.0f + 3.0f * float(i), 0}, {1, 1, 1});
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1}, 100);
    BodyId box;
    CharacterId character;
    if (mover == Mover::CharacterWalks) {
        CharacterDesc c;
        c.position = {6, 0, 0};
        c.radius = 0.3f;
        c.height = 1.0f;
        character = world->CreateCharacter(c);
        ASSERT_TRUE(character.IsValid());
    } else {
        box = Box(BodyType::Static, {6, 0, 0}, {0.2f, 0.2f, 0.2f}, 7);
    }
    // Puts the other object at x relative to the trigger.
    auto place = [&](float x) {
        // When the trigger is the one to move, the box stays at 6 and the trigger goes to 6 - x:
        // for x = 0.5 it stands at 5.5, which puts the box 0.5 to its right. Move takes a
        // displacement, not a target, so the character's current position is subtracted first.
        switch (mover) {
            case Mover::OtherTeleports: world->SetPose(box, {x, 0, 0}, Quat{}); break;
            case Mover::TriggerTeleports: world->SetPose(trigger, {6 - x, 0, 0}, Quat{}); break;
            case Mover::CharacterWalks:
                world->Move(character, Vec3{x, 0, 0} - world->Position(character), kDt);
                break;
        }
    };
    // Matches on the trigger alone, because the other side may be a body or a character. PhaseOf
    // compares body handles and could not single out a character.
    auto phase = [&]() {
        std::optional<TriggerPhase> found;
        for (const TriggerEvent& e : world->TriggerEvents()) {
            if (e.trigger != trigger) continue;
            EXPECT_FALSE(found.has_value()) << "one event per pair and step";
            found = e.phase;
        }
        return found;
    };
    if (mover == Mover::TriggerTeleports) place(6);
    world->Step(kDt);
    EXPECT_FALSE(phase().has_value());

    // Each leg is placed once and then stepped, with the same result expected on each of its
    // steps. The 40 steps at 6 let the pair rest apart before it meets again at 0.6. Jumping from
    // there to -0.4 stays inside the trigger, so it must give Stay, not an Exit and a new Enter.
    const struct {
        float x;
        std::optional<TriggerPhase> expected;
        int steps;
    } walk[] = {
        {0.5f, TriggerPhase::Enter, 1}, {0.5f, TriggerPhase::Stay, 1},
        {6.0f, TriggerPhase::Exit, 1},  {6.0f, std::nullopt, 40},
        {0.6f, TriggerPhase::Enter, 1}, {-0.4f, TriggerPhase::Stay, 1},
        {-6.0f, TriggerPhase::Exit, 1},
    };
    for (const auto& leg : walk) {
        place(leg.x);
        for (int i = 0; i < leg.steps; ++i) {
            world->Step(kDt);
            SCOPED_TRACE("x = " + std::to_string(leg.x));
            EXPECT_EQ(phase(), leg.expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerMeetTest,
                         ::testing::Values(MeetCase{"OtherTeleports", Mover::OtherTeleports},
                                           MeetCase{"OtherTeleportsAmongManyTriggers", Mover::OtherTeleports, 70},
                                           MeetCase{"TriggerTeleports", Mover::TriggerTeleports},
                                           MeetCase{"CharacterWalks", Mover::CharacterWalks}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Removal { Destroy, Disable };

class TriggerRemovalTest : public TriggerTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(TriggerRemovalTest, RemovingTheInsideBodyReportsExitOnceWithItsHandle) {
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1}, 100);
    const BodyId box = Box(BodyType::Static, {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 7);
    // The first step gives Enter and the second Stay, so the pair is well established before the
    // body goes.
    Steps(2);
    ASSERT_EQ(PhaseOf(trigger, box), TriggerPhase::Stay);

    if (GetParam() == Removal::Destroy) {
        world->DestroyBody(box);
    } else {
        world->SetBodyEnabled(box, false);
    }
    world->Step(kDt);
    ASSERT_EQ(PhaseOf(trigger, box), TriggerPhase::Exit);
    const TriggerEvent& exit = world->TriggerEvents()[0];
    // The Exit comes a step after the body was removed, so its user data has to outlive the body.
    EXPECT_EQ(exit.otherUserData, 7u) << "the game still learns which object left";
    world->Step(kDt);
    EXPECT_TRUE(world->TriggerEvents().empty());

    // Only a disabled body can come back, since a destroyed handle stays dead. Its return counts
    // as a new Enter, even though the box has not moved.
    if (GetParam() == Removal::Disable) {
        world->SetBodyEnabled(box, true);
        world->Step(kDt);
        EXPECT_EQ(PhaseOf(trigger, box), TriggerPhase::Enter);
    }
}

// The reverse of the test above: the trigger itself goes. The next step must still report Exit
// under the trigger's old handle, and the step after that nothing.
TEST_P(TriggerRemovalTest, RemovingTheTriggerReportsExitForWhatWasInside) {
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1}, 100);
    const BodyId box = Box(BodyType::Static, {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 7);
    world->Step(kDt);
    if (GetParam() == Removal::Destroy) {
        world->DestroyBody(trigger);
    } else {
        world->SetBodyEnabled(trigger, false);
    }
    world->Step(kDt);
    EXPECT_EQ(PhaseOf(trigger, box), TriggerPhase::Exit);
    world->Step(kDt);
    EXPECT_TRUE(world->TriggerEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerRemovalTest,
                         ::testing::Values(Removal::Destroy, Removal::Disable),
                         [](const auto& info) {
                             // The parameter is a bare enum value without a name of its own, so
                             // the test names are spelled out here.
                             return std::string(info.param == Removal::Destroy ? "Destroy"
                                                                               : "Disable");
                         });

TEST_F(TriggerTest, DestroyedCharacterReportsExit) {
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1}, 100);
    CharacterDesc c;
    c.radius = 0.3f;
    c.height = 1.0f;
    const CharacterId character = world->CreateCharacter(c);
    world->Step(kDt);
    // The character was inside for one step. Its Exit must carry the handle that was destroyed
    // here, with no other event beside it.
    world->DestroyCharacter(character);
    world->Step(kDt);
    ASSERT_EQ(world->TriggerEvents().size(), 1u);
    EXPECT_EQ(world->TriggerEvents()[0].phase, TriggerPhase::Exit);
    EXPECT_EQ(world->TriggerEvents()[0].otherCharacter, character);
    EXPECT_EQ(world->TriggerEvents()[0].trigger, trigger);
}

TEST_F(TriggerTest, SwitchingASolidBodyToTriggerLetsThingsThroughAndReportsThem) {
    const BodyId shelf = Box(BodyType::Static, {0, 0, 0}, {1, 0.1f, 1}, 100);
    const BodyId box = Box(BodyType::Dynamic, {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, 7);
    // 150 steps of 0.02 are 3 seconds, enough for the box to land and fall asleep. It rests at y =
    // 0.3: the shelf's top at 0.1 plus its own half height of 0.2.
    Steps(150);
    ASSERT_NEAR(world->Position(box).y, 0.3f, 0.01f) << "resting on the solid shelf";
    ASSERT_TRUE(world->IsSleeping(box));
    EXPECT_TRUE(world->TriggerEvents().empty());

    // The box is asleep at this point, so the switch has to get it moving again; a box left
    // sleeping would hang in the air where the shelf was solid.
    world->SetTrigger(shelf, true);
    world->Step(kDt);
    EXPECT_EQ(PhaseOf(shelf, box), TriggerPhase::Enter);
    Steps(30);
    EXPECT_LT(world->Position(box).y, -0.5f);
    world->SetTrigger(shelf, false);
    EXPECT_FALSE(world->IsTrigger(shelf));
}

TEST_F(TriggerTest, TriggersNeverPush) {
    Trigger({0, 0.5f, 0}, {2, 0.5f, 2});  // a slab standing on nothing
    const BodyId falling = Box(BodyType::Dynamic, {0, 3, 0}, {0.2f, 0.2f, 0.2f});
    Steps(60);
    EXPECT_LT(world->Position(falling).y, -1.0f) << "fell straight through the trigger";

    // The second half needs gravity off, so that any movement of the resting box could only come
    // from the sweeping trigger.
    world->SetGravity({0, 0, 0});
    const BodyId resting = Box(BodyType::Dynamic, {5, 0, 0}, {0.2f, 0.2f, 0.2f});
    BodyDesc sweeper;
    sweeper.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
    sweeper.type = BodyType::Kinematic;
    // A solid kinematic body on this path would shove the box aside; as a trigger it has to pass
    // through.
    sweeper.isTrigger = true;
    sweeper.position = {3, 0, 0};
    const BodyId moving = world->CreateBody(sweeper);
    for (int i = 0; i < 20; ++i) {
        // Goes from x = 3 to 6.8 in steps of 0.2. The resting box spans 4.8 to 5.2, so the
        // sweeper, 0.5 to each side, enters it, covers it and leaves it behind.
        world->SetPose(moving, {3.0f + 0.2f * static_cast<float>(i), 0, 0}, Quat{});
        world->Step(kDt);
    }
    EXPECT_NEAR(world->Position(resting).x, 5.0f, 1e-4f);
    EXPECT_NEAR(world->LinearVelocity(resting).Length(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace sup::test
