// The sound-effect player: one-shots by enumeration value, music at half the slider.

#include <gtest/gtest.h>

#include <string>

#include "boot/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace sup {
namespace {

// Builds a SoundManager with one source for effects and another for music, then checks which
// source a call reaches and at what volume. The tests count the one-shots requested instead of
// listening to any output.
struct Sound : ::testing::Test {
    World world;
    SoundManager* sound = nullptr;
    void SetUp() override {
        world.BeginBatch();
        GameObject& root = world.CreateObject("SoundManager");
        sound = &root.AddComponent<SoundManager>();
        sound->buttonAudioSound = world.CreateObject("effects", &root).AddComponent<AudioSource>();
        sound->backGroundMusic = world.CreateObject("music", &root).AddComponent<AudioSource>();
        // PlaySound uses the enumeration value as an index into this list, so there has to be one
        // name for each value.
        for (int i = 0; i < kSelectSoundCount; ++i)
            sound->audioClips.push_back("clip" + std::to_string(i));
        world.EndBatch();
    }
};

TEST_F(Sound, EachPlayIsOneShotOnTheEffectsSourceAndTheyOverlap) {
    sound->PlaySound(SelectSound::LevelUp);
    sound->PlaySound(SelectSound::CashAdditionSound);
    sound->PlaySound(SelectSound::LevelUp);
    EXPECT_EQ(sound->buttonAudioSound->oneShotCount(), 3);
    EXPECT_EQ(sound->backGroundMusic->oneShotCount(), 0);
}

TEST_F(Sound, ASceneWithTooFewClipsLogsInsteadOfPlaying) {
    // Five clips cover the values 0 to 4. CashAdditionSound is 13, past the end, so it must be
    // logged and must not reach the source.
    sound->audioClips.resize(5);
    ScopedLogCapture logs;
    sound->PlaySound(SelectSound::CashAdditionSound);
    EXPECT_TRUE(logs.Contains("no clip for sound 13"));
    EXPECT_EQ(sound->buttonAudioSound->oneShotCount(), 0);
}

TEST_F(Sound, MusicPlaysAtHalfTheSlider) {
    // The slider is multiplied by 0.5. The first pair spells out its type, and the other braces
    // take theirs from it.
    for (const auto& [slider, music] : {std::pair{1.0f, 0.5f}, {0.5f, 0.25f}, {0.0f, 0.0f}}) {
        sound->SetGamePlayMusic(slider);
        EXPECT_FLOAT_EQ(sound->backGroundMusic->volume(), music) << slider;
    }
}

}  // namespace
}  // namespace sup
