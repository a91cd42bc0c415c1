// Playing, looping, stopping, pausing and one-shots, on the Capture and Null devices.
#include <string>
#include <utility>

#include "engine/audio/AudioTestSupport.h"
#include "platform/core/Log.h"

using namespace sup;
using namespace sup::test;

namespace {

// Drives one source through playing, looping, pausing, stopping and one-shots, and judges the
// outcome by IsPlaying, the one-shot count and the RMS level of rendered frames. On a Capture
// engine the tests move time on by calling Render, so each picks exactly how far into a clip it
// looks; on a Null engine they do it by calling Update. The fixture adds a 0.2 s clip and an idle
// source to the one-second tone of its base.
class AudioPlayback : public CaptureTest {
  protected:
    void SetUp() override {
        // Has to come first: it makes the engine, and until it has run rate is 0, which would give
        // the short clip no samples.
        CaptureTest::SetUp();
        shortClip = engine->CreateClip(SineWave(440, 0.2f, rate), rate, "short");
        ASSERT_TRUE(shortClip.IsValid());
        source = engine->CreateSource();
        ASSERT_TRUE(source.IsValid());
    }

    // Rounds down to whole frames: at 44100 per second, 0.1 s is 4410 frames, which Render returns
    // as 8820 interleaved samples.
    int Frames(float seconds) const { return static_cast<int>(seconds * rate); }

    ClipId shortClip;
    SourceId source;
};

TEST_F(AudioPlayback, NonLoopingSourceStopsAfterItsLengthLoopingOneKeepsGoing) {
    // Both passes share one source, so the Stop at the end of the first is what the second starts
    // from.
    for (const bool loop : {false, true}) {
        engine->SetClip(source, shortClip);
        engine->SetLoop(source, loop);
        engine->Play(source);
        EXPECT_TRUE(engine->IsPlaying(source));
        engine->Render(Frames(0.1f));
        EXPECT_TRUE(engine->IsPlaying(source)) << "halfway, loop " << loop;
        // Together with the 0.1 s above this makes 1.0 s, five lengths of the 0.2 s clip, so a
        // source that does not loop ended long ago.
        engine->Render(Frames(0.9f));
        EXPECT_EQ(engine->IsPlaying(source), loop) << "after five clip lengths";
        // A sine of amplitude 0.5 has an RMS near 0.35, so 0.05 tells sound from silence with
        // plenty of room.
        const float tail = Rms(engine->Render(Frames(0.1f)));
        if (loop) {
            EXPECT_GT(tail, 0.05f);
        } else {
            EXPECT_LT(tail, 1e-4f);
        }
        engine->Stop(source);
        EXPECT_FALSE(engine->IsPlaying(source));
    }
}

TEST_F(AudioPlayback, PauseHoldsThePlaceAndPlayResumes) {
    engine->SetClip(source, shortClip);
    engine->Play(source);
    engine->Render(Frames(0.15f));
    engine->Pause(source);
    EXPECT_FALSE(engine->IsPlaying(source));
    // The pause outlasts the whole 0.2 s clip, so if its time still ran while paused there would
    // be nothing left to resume.
    EXPECT_LT(Rms(engine->Render(Frames(0.5f))), 1e-4f) << "silent while paused";
    engine->Play(source);
    EXPECT_TRUE(engine->IsPlaying(source));
    // 0.1 s lies between the 0.05 s left and the full 0.2 s: a resumed clip ends within it, a
    // restarted one would still be playing.
    engine->Render(Frames(0.1f));
    EXPECT_FALSE(engine->IsPlaying(source)) << "resumed with 0.05 s left, not from the start";
}

TEST_F(AudioPlayback, OneShotsOverlapEachOtherAndTheSourcesOwnClip) {
    engine->PlayOneShot(source, toneClip);
    // The level of a single voice, which both later comparisons are measured against.
    const float one = Rms(Settled());
    engine->Stop(source);
    // Lets the stopped voice fade out, so that it does not add to the next measurement.
    engine->Render(512);

    engine->PlayOneShot(source, toneClip);
    engine->PlayOneShot(source, toneClip);
    // The two start with no Render between them, so equal samples line up and the level about
    // doubles; 1.8 leaves some margin.
    EXPECT_GT(Rms(Settled()), 1.8f * one) << "two at once are louder than one";
    engine->Stop(source);
    engine->Render(512);

    engine->SetClip(source, toneClip);
    engine->SetLoop(source, true);
    engine->Play(source);
    engine->PlayOneShot(source, toneClip);
    EXPECT_GT(Rms(Settled()), 1.8f * one) << "a one-shot plays on top of the source's clip";
}

TEST_F(AudioPlayback, OneShotsFollowTheSourceAndStopWithIt) {
    engine->PlayOneShot(source, toneClip, 0.5f);
    const float half = Rms(Settled());
    engine->SetVolume(source, 0.5f);
    // The four Settled calls render about 21700 frames, roughly half a second at 44100, so the
    // one-second shot is still sounding at the last of them.
    EXPECT_NEAR(Rms(Settled()) / half, 0.5f, 0.02f) << "source volume reaches the voice";
    engine->SetSpatialBlend(source, 1);
    engine->SetMinMaxDistance(source, 1, 5);
    // With full spatial blend, a distance of 8 lies beyond the maximum of 5, where the gain is
    // zero.
    engine->SetPosition(source, {0, 0, 8});
    EXPECT_LT(Rms(Settled()), 1e-4f) << "and so do its spatial settings";
    engine->SetPosition(source, {});
    // Hearing it again shows that zero gain had muted the voice, not ended it.
    EXPECT_GT(Rms(Settled()), 0.01f);
    engine->Stop(source);
    engine->Render(512);
    EXPECT_LT(Rms(engine->Render(2048)), 1e-4f);
    // Silence could also come from a gain of zero; the count shows that the voice itself was given
    // up.
    EXPECT_EQ(static_cast<OpenAlAudioEngine&>(*engine).ActiveOneShotCount(), 0u);
}

TEST_F(AudioPlayback, FinishedOneShotsAreRecycledAndAFullPoolTakesOverTheOldest) {
    auto& openAl = static_cast<OpenAlAudioEngine&>(*engine);
    ScopedLogCapture log;
    // Works as a test of a full pool while 40 is more than kOneShotVoices; a larger pool would
    // need more shots here.
    for (int i = 0; i < 40; ++i) engine->PlayOneShot(source, shortClip);
    EXPECT_EQ(openAl.ActiveOneShotCount(), OpenAlAudioEngine::kOneShotVoices);
    EXPECT_TRUE(log.sink().Lines(LogLevel::Warning).empty()) << "taking over is not an error";
    // 0.3 s outlasts the 0.2 s clip, so every voice has run out before the count is read.
    engine->Render(Frames(0.3f));
    engine->Update(0);
    EXPECT_EQ(openAl.ActiveOneShotCount(), 0u);
}

TEST_F(AudioPlayback, ChangingTheClipStopsTheSource) {
    engine->SetClip(source, toneClip);
    engine->Play(source);
    engine->SetClip(source, shortClip);
    // Nothing was rendered since Play, so the tone cannot have ended by itself: it was SetClip
    // that stopped it.
    EXPECT_FALSE(engine->IsPlaying(source));
    EXPECT_EQ(engine->Settings(source).clip, shortClip);
}

// Own source, one-shot, or both: each alone must keep the mixing going, and the silent time
// before them is not spent on them.
class NullAudioDevicePlayback : public ::testing::TestWithParam<std::pair<bool, bool>> {};

TEST_P(NullAudioDevicePlayback, PlaybackKeepsTimeWithUpdate) {
    const auto [ownSource, oneShot] = GetParam();
    auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Null);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->Kind(), AudioDeviceKind::Null);
    const int rate = engine->OutputSampleRate();
    const ClipId clip = engine->CreateClip(SineWave(440, 0.5f, rate), rate, "half second");
    const SourceId source = engine->CreateSource();
    engine->SetClip(source, clip);
    // If this second were charged to the sounds started after it, the half-second clip would be
    // over at the first check.
    for (int frame = 0; frame < 60; ++frame) engine->Update(1.0f / 60);  // a silent second
    if (ownSource) engine->Play(source);
    if (oneShot) engine->PlayOneShot(source, clip);
    for (int frame = 0; frame < 24; ++frame) engine->Update(1.0f / 60);  // 0.4 s
    // A one-shot alone leaves IsPlaying false, since that speaks for the source's own clip.
    EXPECT_EQ(engine->IsPlaying(source), ownSource);
    EXPECT_EQ(static_cast<OpenAlAudioEngine&>(*engine).ActiveOneShotCount(), oneShot ? 1u : 0u);
    // 24 + 12 updates make 0.6 s, past the end of the 0.5 s clip.
    for (int frame = 0; frame < 12; ++frame) engine->Update(1.0f / 60);  // 0.6 s
    EXPECT_FALSE(engine->IsPlaying(source));
    EXPECT_EQ(static_cast<OpenAlAudioEngine&>(*engine).ActiveOneShotCount(), 0u);
}

// The pair with neither is left out, as nothing would play in it.
INSTANTIATE_TEST_SUITE_P(Plays, NullAudioDevicePlayback,
                         ::testing::Values(std::pair{true, true}, std::pair{true, false},
                                           std::pair{false, true}),
                         [](const auto& info) {
                             return std::string(info.param.first && info.param.second ? "Both"
                                                : info.param.first                    ? "OwnSource"
                                                                                      : "OneShot");
                         });

TEST(CaptureAudioDevice, UpdateDoesNotMixOnItsOwn) {
    auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Capture);
    ASSERT_NE(engine, nullptr);
    const int rate = engine->OutputSampleRate();
    const ClipId clip = engine->CreateClip(SineWave(440, 0.1f, rate), rate, "");
    const SourceId source = engine->CreateSource();
    engine->SetClip(source, clip);
    engine->Play(source);
    // A full second of updates, ten times the clip's 0.1 s.
    for (int frame = 0; frame < 60; ++frame) engine->Update(1.0f / 60);
    EXPECT_TRUE(engine->IsPlaying(source)) << "only Render moves a Capture device on";
    // rate / 20 is 0.05 s, half the clip, so the tone fills the whole window if it starts from its
    // beginning.
    EXPECT_GT(Rms(engine->Render(rate / 20)), 0.05f);
}

TEST(TwoAudioEngines, EachKeepsItsOwnContext) {
    auto a = CreateOpenAlAudioEngine(AudioDeviceKind::Capture);
    auto b = CreateOpenAlAudioEngine(AudioDeviceKind::Capture);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const int rate = a->OutputSampleRate();
    const ClipId clip = a->CreateClip(SineWave(440, 1, rate), rate, "a");
    const SourceId source = a->CreateSource();
    a->SetClip(source, clip);
    b->CreateSource();  // makes b's context current in between
    a->Play(source);
    EXPECT_GT(Rms(a->Render(2048)), 0.05f);
    // Silence here shows that a's source does not sound in b's mix.
    EXPECT_LT(Rms(b->Render(2048)), 1e-4f);
}

}  // namespace
