// Handle bookkeeping and bad input: every unknown handle and bad value logs one clear error,
// changes nothing and never crashes.
#include <functional>
#include <limits>
#include <string>

#include "engine/audio/AudioTestSupport.h"
#include "platform/core/Log.h"

using namespace sup;
using namespace sup::test;

namespace {

// The fixture brings the engine, its sample rate and one clip named "tone", so a test here starts
// with one live handle.
class AudioHandles : public CaptureTest {};

TEST_F(AudioHandles, LiveHandleCountReturnsToZeroAfterDestroying) {
    EXPECT_EQ(engine->LiveHandleCount(), 1u) << "the fixture's tone clip";
    const SourceId a = engine->CreateSource();
    const SourceId b = engine->CreateSource();
    const ClipId extra = engine->CreateClip(SineWave(300, 0.1f, rate), rate, "extra");
    // Sources and clips share one count: the tone, two sources and the extra clip make 4.
    EXPECT_EQ(engine->LiveHandleCount(), 4u);
    engine->SetClip(a, extra);
    engine->Play(a);
    engine->PlayOneShot(b, toneClip);
    // Both sources are destroyed right after being started, one with its own clip and one with a
    // one-shot, so a started sound must not keep a handle alive.
    engine->DestroySource(a);
    engine->DestroySource(b);
    engine->DestroyClip(extra);
    engine->DestroyClip(toneClip);
    EXPECT_EQ(engine->LiveHandleCount(), 0u);
    EXPECT_FALSE(engine->FindClip("tone").IsValid());
}

TEST_F(AudioHandles, DestroyingAClipInUseSilencesAndClearsItsSources) {
    const SourceId s = LoopingTone(0, {});
    // The two sources use the clip in different ways: the first has it as its setting, this one
    // only as a one-shot. Destroying the clip has to silence both.
    const SourceId other = engine->CreateSource();
    engine->PlayOneShot(other, toneClip);
    // Some frames are rendered first so that both sounds are already running when their clip goes
    // away.
    engine->Render(1024);
    engine->DestroyClip(toneClip);
    EXPECT_FALSE(engine->IsPlaying(s));
    EXPECT_FALSE(engine->Settings(s).clip.IsValid());
    // The result of these 512 frames is dropped, so the silence is measured only on what follows
    // them.
    engine->Render(512);
    EXPECT_LT(Rms(engine->Render(2048)), 1e-4f);
}

TEST_F(AudioHandles, ClipsAreFoundByNameAndKnowTheirLength) {
    EXPECT_EQ(engine->FindClip("tone"), toneClip);
    EXPECT_FLOAT_EQ(engine->ClipLength(toneClip), 1.0f);
    // Half a second at 22050 Hz is 11025 samples; the length has to come from the clip's own rate
    // to give 0.5.
    const ClipId slow = engine->CreateClip(SineWave(300, 0.5f, 22050), 22050, "slow");
    EXPECT_FLOAT_EQ(engine->ClipLength(slow), 0.5f);
    EXPECT_FALSE(engine->FindClip("nothing by this name").IsValid());
}

struct BadCall {
    // Also becomes the test's name once the spaces are removed, so it must stay unique among the
    // cases and hold only letters, digits and spaces.
    const char* what;
    // Called with an unknown source, an unknown clip and a real source.
    std::function<void(AudioEngine&, SourceId, ClipId, SourceId)> call;
    // A part of the expected error text, looked up with find, so it need not be the whole message.
    const char* logged;
};

class UnknownHandles : public CaptureTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(UnknownHandles, LogOneErrorAndChangeNothing) {
    // This source has no clip. The check at the end that it still has none catches a call that
    // stores the unknown clip on it.
    const SourceId real = engine->CreateSource();
    const std::size_t live = engine->LiveHandleCount();
    // The ids are far above the few that this test has created, and the messages are expected to
    // repeat them.
    const SourceId ghost{9999, 1};
    const ClipId ghostClip{8888, 1};
    // Capture starts after the setup, so the count of errors covers the tested call alone.
    ScopedLogCapture log;
    GetParam().call(*engine, ghost, ghostClip, real);
    const auto errors = log.sink().Lines(LogLevel::Error);
    // Must be an ASSERT, because the next line reads errors[0], which does not exist if nothing
    // was logged.
    ASSERT_EQ(errors.size(), 1u) << GetParam().what;
    EXPECT_NE(errors[0].text.find(GetParam().logged), std::string::npos) << errors[0].text;
    EXPECT_EQ(engine->LiveHandleCount(), live);
    EXPECT_EQ(engine->Settings(real).clip, ClipId{});
}

// The lambdas share one signature and each uses only the arguments it needs. To cover another
// operation that takes a handle, add a BadCall with the text it should log.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, UnknownHandles,
    ::testing::Values(
        BadCall{"DestroySource",
                [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.DestroySource(s); },
                "no source with id 9999"},
        BadCall{"SetClip", [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.SetClip(s, {}); },
                "SetClip: no source with id 9999"},
        BadCall{"SetLoop", [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.SetLoop(s, true); },
                "SetLoop: no source"},
        BadCall{"SetVolume",
                [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.SetVolume(s, 1); },
                "SetVolume: no source"},
        BadCall{"SetPitch", [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.SetPitch(s, 1); },
                "SetPitch: no source"},
        BadCall{"SetSpatialBlend",
                [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.SetSpatialBlend(s, 1); },
                "SetSpatialBlend: no source"},
        BadCall{"SetMinMaxDistance",
                [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.SetMinMaxDistance(s, 1, 2); },
                "SetMinMaxDistance: no source"},
        BadCall{"SetPosition",
                [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.SetPosition(s, {}); },
                "SetPosition: no source"},
        BadCall{"Play", [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.Play(s); },
                "Play: no source"},
        BadCall{"Stop", [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.Stop(s); },
                "Stop: no source"},
        BadCall{"Pause", [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.Pause(s); },
                "Pause: no source"},
        BadCall{"IsPlaying",
                [](AudioEngine& e, SourceId s, ClipId, SourceId) { EXPECT_FALSE(e.IsPlaying(s)); },
                "IsPlaying: no source"},
        BadCall{"Settings", [](AudioEngine& e, SourceId s, ClipId, SourceId) { e.Settings(s); },
                "Settings: no source"},
        BadCall{"PlayOneShot on no source",
                [](AudioEngine& e, SourceId s, ClipId, SourceId) {
                    // The clip is a real one, so the source is the only thing wrong and the error
                    // must be about it. The case after this turns that round, with a real source
                    // and an unknown clip.
                    e.PlayOneShot(s, e.FindClip("tone"));
                },
                "PlayOneShot: no source"},
        BadCall{"PlayOneShot of no clip",
                [](AudioEngine& e, SourceId, ClipId c, SourceId real) { e.PlayOneShot(real, c); },
                "PlayOneShot: no clip with id 8888"},
        BadCall{"SetClip of no clip",
                [](AudioEngine& e, SourceId, ClipId c, SourceId real) { e.SetClip(real, c); },
                "SetClip: no clip with id 8888"},
        BadCall{"DestroyClip",
                [](AudioEngine& e, SourceId, ClipId c, SourceId) { e.DestroyClip(c); },
                "DestroyClip: no clip with id 8888"},
        BadCall{"ClipLength",
                [](AudioEngine& e, SourceId, ClipId c, SourceId) { EXPECT_EQ(e.ClipLength(c), 0); },
                "ClipLength: no clip"}),
    [](const ::testing::TestParamInfo<BadCall>& info) {
        // GoogleTest does not accept spaces in the name of a parameterised test, so "SetClip of no
        // clip" becomes "SetClipofnoclip".
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(AudioHandles, BadValuesAreRefusedAndTheOldSettingsKept) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const SourceId s = engine->CreateSource();
    engine->SetVolume(s, 0.4f);
    engine->SetPitch(s, 1.5f);
    engine->SetSpatialBlend(s, 0.3f);
    engine->SetMinMaxDistance(s, 2, 8);
    engine->SetPosition(s, {1, 2, 3});
    // This snapshot of valid settings is what the refused calls below must leave as it is.
    const AudioSourceSettings before = engine->Settings(s);

    ScopedLogCapture log;
    engine->SetVolume(s, nan);
    engine->SetPitch(s, 0);
    engine->SetPitch(s, -1);
    engine->SetSpatialBlend(s, nan);
    // Equal distances are refused as well as a negative minimum, so the minimum has to be below
    // the maximum.
    engine->SetMinMaxDistance(s, 5, 5);
    engine->SetMinMaxDistance(s, -1, 5);
    engine->SetPosition(s, {nan, 0, 0});
    engine->PlayOneShot(s, toneClip, -1);
    engine->SetListener({nan, 0, 0}, Quat::Identity());
    engine->Update(-1);
    // Ten bad calls were made since the capture began, and each must log exactly one error. Adding
    // or removing a call above changes this number.
    EXPECT_EQ(log.sink().Lines(LogLevel::Error).size(), 10u);

    const AudioSourceSettings after = engine->Settings(s);
    EXPECT_EQ(after.volume, before.volume);
    EXPECT_EQ(after.pitch, before.pitch);
    EXPECT_EQ(after.spatialBlend, before.spatialBlend);
    EXPECT_EQ(after.minDistance, before.minDistance);
    EXPECT_EQ(after.maxDistance, before.maxDistance);
    EXPECT_EQ(after.position, before.position);

    // Finite volumes and blends outside the range are not refused but pulled to the nearest limit:
    // 3 becomes 1 and -2 becomes 0. Pitch differs, since 0 and -1 were refused above.
    engine->SetVolume(s, 3);
    engine->SetSpatialBlend(s, -2);
    EXPECT_EQ(engine->Settings(s).volume, 1) << "volume is clamped to 0..1";
    EXPECT_EQ(engine->Settings(s).spatialBlend, 0) << "blend is clamped to 0..1";
}

TEST_F(AudioHandles, BadClipsAreRefusedWithAReason) {
    struct Case {
        std::vector<float> samples;
        int rate;
        std::string name;
        const char* logged;
    };
    // Each case breaks one rule and is valid otherwise, so the logged reason is clear. The last
    // one is refused only because the fixture already owns the name "tone".
    const std::vector<Case> cases = {
        {{}, 44100, "empty", "has no samples"},
        {{0.1f, 0.2f}, 0, "no rate", "sample rate of 0 Hz"},
        {{0.1f, std::numeric_limits<float>::infinity()}, 44100, "inf", "not finite"},
        {{0.1f, 0.2f}, 44100, "tone", "a clip named \"tone\" already exists"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a message from an earlier one from satisfying this
        // check.
        ScopedLogCapture log;
        EXPECT_FALSE(engine->CreateClip(c.samples, c.rate, c.name).IsValid()) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
    // Only the fixture's clip is counted, so a refused clip leaves no handle behind.
    EXPECT_EQ(engine->LiveHandleCount(), 1u);
    EXPECT_FLOAT_EQ(engine->ClipLength(engine->FindClip("tone")), 1.0f)
        << "the clip that owned the name is untouched";
}

TEST_F(AudioHandles, RenderRefusesBadFrameCountsAndPlayWithoutClipWarns) {
    ScopedLogCapture log;
    EXPECT_TRUE(engine->Render(0).empty());
    // A negative count has to be caught before it can turn into a huge buffer size; like 0, it
    // gives an empty result.
    EXPECT_TRUE(engine->Render(-5).empty());
    EXPECT_TRUE(log.Contains("frame count must be"));
    engine->Play(engine->CreateSource());
    EXPECT_TRUE(log.Contains("has no clip"));
    // Two samples per frame make 10 * 2 = 20 values. The engine still renders normally after the
    // refused calls.
    EXPECT_EQ(engine->Render(10).size(), 20u) << "stereo, interleaved";
}

}  // namespace
