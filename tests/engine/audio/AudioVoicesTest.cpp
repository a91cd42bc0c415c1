// A few voices speak for many sources: the nearest playing ones sound, the others keep their
// place in the clip, and voices change hands as the listener moves, with no source ever refused.
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/SpeakerChoice.h"
#include "platform/core/Log.h"

using namespace sup;
using namespace sup::test;

namespace {

class AudioVoices : public CaptureTest {
  protected:
    OpenAlAudioEngine& openAl() { return static_cast<OpenAlAudioEngine&>(*engine); }
    int Frames(float seconds) const { return static_cast<int>(seconds * rate); }

    // Fully 3D, audible out to 50 m.
    SourceId Voice(ClipId clip, bool loop, Vec3 at) {
        const SourceId s = engine->CreateSource();
        engine->SetClip(s, clip);
        engine->SetLoop(s, loop);
        engine->SetSpatialBlend(s, 1);
        engine->SetMinMaxDistance(s, 1, 50);
        engine->SetPosition(s, at);
        engine->Play(s);
        return s;
    }
};

// More sources than OpenAL has (256): every one plays, the nearest speak, and walking to the
// other end of the row hands the voices over.
TEST_F(AudioVoices, ManySourcesAllPlayAndTheNearestSpeak) {
    ScopedLogCapture log;
    constexpr int kCount = 600;
    std::vector<SourceId> row;
    for (int i = 0; i < kCount; ++i) row.push_back(Voice(toneClip, true, {float(i) * 0.05f, 0, 0}));
    engine->Update(0);
    EXPECT_TRUE(log.sink().Lines(LogLevel::Error).empty()) << "no source is refused";
    EXPECT_EQ(openAl().SpeakingCount(), OpenAlAudioEngine::kSpeakingVoices);
    const int voices = static_cast<int>(OpenAlAudioEngine::kSpeakingVoices);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_TRUE(engine->IsPlaying(row[i])) << i;
        EXPECT_EQ(openAl().IsSpeaking(row[i]), i < voices) << i << " near the listener at 0";
    }
    EXPECT_GT(Rms(engine->Render(2048)), 0.05f);

    engine->SetListener({float(kCount) * 0.05f, 0, 0}, Quat::Identity());
    engine->Update(1.0f / 60);
    EXPECT_EQ(openAl().SpeakingCount(), OpenAlAudioEngine::kSpeakingVoices);
    for (int i = 0; i < kCount; ++i)
        EXPECT_EQ(openAl().IsSpeaking(row[i]), i >= kCount - voices) << i << " near the far end";
    EXPECT_TRUE(log.sink().Lines(LogLevel::Error).empty());
}

// A source that waited silent picks its clip up where it would be, not from the start.
TEST_F(AudioVoices, AHandedOverVoiceKeepsThePlaceInTheClip) {
    std::vector<SourceId> near;
    for (std::size_t i = 0; i < OpenAlAudioEngine::kSpeakingVoices; ++i)
        near.push_back(Voice(toneClip, true, {0, 0, 1 + float(i) * 0.1f}));
    const SourceId waiting = Voice(toneClip, false, {0, 0, 20});  // the one-second tone, once
    engine->Update(0);
    EXPECT_FALSE(openAl().IsSpeaking(waiting));
    engine->Render(Frames(0.6f));
    EXPECT_TRUE(engine->IsPlaying(waiting)) << "silent, it still plays";
    for (const SourceId s : near) engine->Stop(s);
    engine->Update(0);
    EXPECT_TRUE(openAl().IsSpeaking(waiting));
    EXPECT_GT(Rms(engine->Render(Frames(0.3f))), 0.01f);
    EXPECT_TRUE(engine->IsPlaying(waiting));
    engine->Render(Frames(0.2f));
    EXPECT_FALSE(engine->IsPlaying(waiting)) << "it went on from 0.6 s, not from the start";
}

// Out of earshot a source takes no voice but keeps its time, and speaks once it is near.
TEST_F(AudioVoices, OutOfEarshotPlaysSilentlyUntilNear) {
    const SourceId far = Voice(toneClip, true, {0, 0, 80});
    engine->Update(0);
    EXPECT_TRUE(engine->IsPlaying(far));
    EXPECT_FALSE(openAl().IsSpeaking(far));
    EXPECT_LT(Rms(engine->Render(2048)), 1e-4f);
    engine->SetPosition(far, {0, 0, 2});
    engine->Update(0);
    EXPECT_TRUE(openAl().IsSpeaking(far));
    engine->Render(1024);
    EXPECT_GT(Rms(engine->Render(2048)), 0.05f);
    engine->Pause(far);
    EXPECT_FALSE(openAl().IsSpeaking(far)) << "a paused source gives its voice back";
    EXPECT_FALSE(engine->IsPlaying(far));
}

struct ChoiceCase {
    const char* what;
    std::vector<speakers::Candidate> candidates;
    std::size_t voices;
    std::vector<std::size_t> chosen;
};

TEST(SpeakerChoice, NearestFirstSpeakersKeptWithinTheMargin) {
    const std::vector<ChoiceCase> cases = {
        {"nearest first", {{0, 9, true, false}, {1, 3, true, false}, {2, 6, true, false}}, 2, {1, 2}},
        {"a 2D source before any 3D one", {{0, 0.5f, true, false}, {1, 0, true, false}}, 1, {1}},
        {"out of earshot never", {{0, 1, false, false}, {1, 30, true, false}}, 2, {1}},
        {"a speaker keeps its voice against one a little nearer",
         {{0, 10, true, true}, {1, 9.5f, true, false}}, 1, {0}},
        {"a clearly nearer one takes it", {{0, 10, true, true}, {1, 8.9f, true, false}}, 1, {1}},
        {"ties go to the lower index", {{3, 4, true, false}, {1, 4, true, false}}, 1, {1}},
        {"fewer candidates than voices", {{0, 4, true, false}}, 16, {0}},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(speakers::Choose(c.candidates, c.voices), c.chosen) << c.what;
}

}  // namespace
