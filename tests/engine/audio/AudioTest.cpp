/*
 * Checks the sound clips, their synthesis and the AudioSource playback rules without a sound
 * device. A recording backend stands in for the output and keeps the started and stopped sounds as
 * events and the sounding ones as voices. The tests act on a source, run headless frames to move
 * the audio clock, and compare the source's own state with what the recorder holds. Manifest clips
 * serve where content or names matter; clips made on the spot serve where an exact length does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/Audio.h"
#include "support/Headless.h"

using namespace engine;
using Kind = RecordingAudioBackend::EventKind;

namespace {

class AudioTest : public vessim::test::HeadlessTest {
protected:
    // Installed while the fixture is built, before any test creates a source, so the first sound
    // is already recorded. After a restart, ask Audio::recorder() again, as the last test does.
    RecordingAudioBackend& rec = Audio::useRecordingBackend();

    // Play on awake is switched off so that the records hold just the sounds a test asks for.
    AudioSource* source(const char* name = "Speaker") {
        auto* s = GameObject::create(name)->addComponent<AudioSource>();
        s->setPlayOnAwake(false);
        return s;
    }
    static AudioClipRef clip(const char* name) {
        // A missing clip is reported as a failure, but the null reference is still returned to the
        // caller.
        auto c = AudioClip::find(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    // Sets a name and a length and nothing else, which is all the timing tests need; their numbers
    // then do not depend on the manifest.
    static AudioClipRef madeClip(float length, const char* name = "test") {
        AudioClip c;
        c.name = name;
        c.length = length;
        return std::make_shared<const AudioClip>(c);
    }
};

}  // namespace

TEST_F(AudioTest, EveryManifestClipReadsWithAKnownLengthAndSoundsDistinct) {
    const auto clips = AudioClip::all();
    ASSERT_GE(clips.size(), 30u);
    EXPECT_FALSE(h.logged("left out")) << "a clip of assets/sounds.json is unusable";
    std::set<std::vector<int>> fingerprints;
    for (const auto& c : clips) {
        EXPECT_GT(c->length, 0.f) << c->name;
        const auto pcm = synthesize(*c, 8000);
        // The sample count is rounded up: a length that does not fill its last sample still gets
        // one.
        EXPECT_EQ(pcm.size(), static_cast<size_t>(std::ceil(c->length * 8000.0))) << c->name;
        float peak = 0;
        for (float s : pcm) {
            ASSERT_LE(std::fabs(s), 1.f) << c->name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.02f) << c->name << " is silent";
        // A coarse picture of the sound: loudness and zero crossings in 32 slices.
        std::vector<int> print;
        // The lower bound of 1 matters for sounds under 32 samples, where the division gives 0 and
        // the loop below would not advance. A remainder adds a shorter last slice: 3600 samples
        // make 32 slices of 112 and one of 16.
        const size_t slice = std::max<size_t>(1, pcm.size() / 32);
        for (size_t i = 0; i < pcm.size(); i += slice) {
            double e = 0;
            int crossings = 0;
            for (size_t j = i; j < std::min(pcm.size(), i + slice); ++j) {
                e += std::fabs(pcm[j]);
                // The previous sample may belong to the slice before, so crossings at a slice
                // border count too; just the very first sample has no predecessor.
                if (j > 0 && (pcm[j - 1] < 0) != (pcm[j] < 0)) ++crossings;
            }
            // Cutting to whole thousandths hides tiny level differences, so clips must differ
            // audibly in level, crossings or length to pass.
            print.push_back(static_cast<int>(e / static_cast<double>(slice) * 1000));
            print.push_back(crossings);
        }
        print.push_back(static_cast<int>(c->length * 1000));
        // The insert reports false when an equal picture is already in the set, which means two
        // clips came out alike.
        EXPECT_TRUE(fingerprints.insert(print).second) << c->name << " sounds like another clip";
    }
    // The same description always gives the same sound; pitch 2 is half as long.
    const auto music = clip("musicNight");
    ASSERT_TRUE(music && music->isMusic);
    EXPECT_EQ(synthesize(*music, 8000), synthesize(*music, 8000));
    EXPECT_EQ(synthesize(*clip("buttonClick"), 8000, 2.f).size(),
              static_cast<size_t>(std::ceil(clip("buttonClick")->length / 2 * 8000.0)));
}

TEST_F(AudioTest, BadManifestEntriesAreRefusedWithTheirReason) {
    using nlohmann::json;
    struct Case {
        const char* entry;
        const char* reason;  // empty: the entry is good
    } cases[] = {
        {R"({"length": 0.2})", ""},
        {R"({"length": 0.3, "wave": "saw", "notes": "C4 - Eb4 F#4"})", ""},
        {R"({"length": 4, "music": {"bpm": 90, "melody": "A4 - C5", "beat": "x-"}})", ""},
        {R"({"wave": "sine"})", "'length' is missing"},
        {R"({"length": -1})", "'length' out of range"},
        {R"({"length": "long"})", "'length' must be a number"},
        {R"({"length": 1e9})", "'length' out of range"},
        {R"({"length": 1, "wave": "organ"})", "'wave' must be sine"},
        {R"({"length": 1, "notes": "C4 H4"})", "unknown note 'H4'"},
        {R"({"length": 1, "freq": 0})", "'freq' out of range"},
        {R"({"length": 1, "gain": 2})", "'gain' out of range"},
        {R"({"length": 1, "music": {"bpm": 90}})", "needs a melody, a bass or a beat"},
        {R"({"length": 1, "music": {"bpm": 0, "melody": "A4"}})", "'bpm' out of range"},
        {R"([1, 2])", "must be an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Refusals come back as a null clip plus a text in error, not as an exception.
        const auto parsed = AudioClip::fromJson("x", json::parse(c.entry), error);
        if (*c.reason == 0) {
            EXPECT_TRUE(parsed) << c.entry << ": " << error;
        } else {
            EXPECT_FALSE(parsed) << c.entry;
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.entry << ": " << error;
        }
    }
    EXPECT_FLOAT_EQ(*AudioClip::noteFrequency("A4"), 440.f);
    // C4 lies nine semitones below A4: 440 * 2^(-9/12) is about 261.63.
    EXPECT_NEAR(*AudioClip::noteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(*AudioClip::noteFrequency("A#3"), *AudioClip::noteFrequency("Bb3"));
    // In order: nothing at all, no octave twice, two accidentals, an octave out of range, an
    // unknown letter and a two-digit octave.
    for (const char* bad : {"", "C", "C#", "Cb#4", "C9", "Z4", "C44"}) EXPECT_FALSE(AudioClip::noteFrequency(bad)) << bad;
}

TEST_F(AudioTest, ClipsAreNamedInRecordsAndAMissingOneIsNone) {
    const auto c = nlohmann::json::parse(R"("doorClose")").get<AudioClipRef>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "doorClose");
    EXPECT_EQ(nlohmann::json(c), "doorClose");
    EXPECT_FALSE(nlohmann::json(nullptr).get<AudioClipRef>());
    EXPECT_FALSE(AudioClip::find("noSuchClip"));
    // The repeated lookup is deliberate: the count below shows that a missing name is warned about
    // once, not at each request.
    EXPECT_FALSE(AudioClip::find("noSuchClip"));
    int warnings = 0;
    for (const auto& l : h.logLines()) warnings += l.find("no sound clip named 'noSuchClip'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Null stands for no clip, but a value that is neither a name nor null is an error.
    EXPECT_THROW(nlohmann::json(5).get<AudioClipRef>(), nlohmann::json::type_error);
}

TEST_F(AudioTest, OneShotsOverlapOnOneSourceEachAtItsOwnFactor) {
    AudioSource* s = source("Effects");
    s->setVolume(0.8f);
    const auto hit = madeClip(0.5f, "hit");
    s->playOneShot(hit, 1.f);
    frames(6);  // 0.1 s later, the first still sounds
    s->playOneShot(hit, 0.5f);
    s->playOneShot(clip("doorClose"), 2.f);  // heard level is capped at full

    const auto plays = rec.plays();
    ASSERT_EQ(plays.size(), 3u);
    for (const auto& p : plays) {
        EXPECT_EQ(p.kind, Kind::OneShot);
        EXPECT_EQ(p.source, "Effects");
        EXPECT_EQ(p.sourceId, s->instanceId());
    }
    EXPECT_EQ(plays[0].clip, "hit");
    // The heard level is the source volume times the shot's own factor: 0.8 * 1 = 0.8, then 0.8 *
    // 0.5 = 0.4, and 0.8 * 2 = 1.6, which is cut to 1.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[2].volume, 1.f);
    EXPECT_NEAR(plays[1].time - plays[0].time, 0.1, 1e-6);
    EXPECT_EQ(rec.voices().size(), 3u);
    EXPECT_EQ(s->oneShotCount(), 3u);
    EXPECT_FALSE(s->isPlaying());  // one-shots are not the source's main sound

    // Each runs to its own end: the door at 0.45 s, the first hit at 0.5 s, the second at 0.6 s.
    frames(25);  // t = 0.52 s
    EXPECT_EQ(s->oneShotCount(), 1u);
    seconds(0.15f);
    EXPECT_EQ(s->oneShotCount(), 0u);
    EXPECT_TRUE(rec.voices().empty());
    // None was stopped: they ended.
    for (const auto& e : rec.events()) EXPECT_NE(e.kind, Kind::Stop);
}

TEST_F(AudioTest, DelayedPlayStartsAfterItsDelayAndCountsAsPlayingMeanwhile) {
    AudioSource* s = source("Music");
    s->setClip(madeClip(1.f, "tune"));
    frames(3);
    // Some frames have passed already, so the due time is measured from this reading and not from
    // zero.
    const double asked = AudioSource::now();
    s->playDelayed(0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.f);
    // At 0.45 s the sound is still waiting; the next 0.1 s take the clock past the 0.5 s delay.
    seconds(0.45f);
    EXPECT_TRUE(rec.plays().empty());
    seconds(0.1f);
    const auto plays = rec.plays("tune");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].kind, Kind::Play);
    EXPECT_GE(plays[0].time, asked + 0.5 - 1e-6);
    EXPECT_LT(plays[0].time, asked + 0.5 + 1.0 / 60 + 1e-6);  // within the frame it fell due
    // The position counts from the exact due time, even though the start is noticed up to one
    // frame later, so delayed sounds do not drift by the frame length.
    EXPECT_NEAR(s->time(), AudioSource::now() - (asked + 0.5), 1e-4);

    // A time scale of 0 does not hold sounds back: the audio clock is unscaled.
    Time::setTimeScale(0);
    s->playDelayed(0.25f);
    seconds(0.3f);
    EXPECT_EQ(rec.plays("tune").size(), 2u);
    Time::setTimeScale(1);
}

TEST_F(AudioTest, MainSoundEndsAfterItsLengthUnlessItLoops) {
    AudioSource* s = source();
    s->setClip(madeClip(0.5f));
    s->play();
    EXPECT_TRUE(s->isPlaying());
    seconds(0.25f);
    EXPECT_NEAR(s->time(), 0.25f, 1e-3);
    // 0.25 s and 0.3 s add up to 0.55 s, just past the 0.5 s clip.
    seconds(0.3f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(rec.voices().empty());

    s->setLoop(true);
    s->play();
    // 1.2 s are two full passes of 0.5 s and 0.2 s of the third, which is the position expected
    // below.
    seconds(1.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 1e-3);
    EXPECT_EQ(rec.plays().size(), 2u);  // one voice loops on its own

    // Looping switched off while it sounds: this pass is the last.
    s->setLoop(false);
    // The third pass goes on from 0.2 s to 0.45 s and is still heard; another 0.1 s takes it over
    // its end.
    seconds(0.25f);
    EXPECT_TRUE(s->isPlaying());
    seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(rec.voices().empty());

    // Pitch 2 runs through the clip twice as fast.
    s->setPitch(2.f);
    s->play();
    EXPECT_FLOAT_EQ(rec.plays().back().pitch, 2.f);
    // The position is in clip time: 0.2 s at pitch 2 are 0.4 s of the clip, and 0.1 s more passes
    // its 0.5 s.
    seconds(0.2f);
    EXPECT_NEAR(s->time(), 0.4f, 1e-3);
    seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, StopPauseAndVolumeReachEverythingTheSourcePlays) {
    AudioSource* s = source();
    s->setClip(madeClip(1.f, "main"));
    s->play();
    s->playOneShot(madeClip(1.f, "extra"));
    seconds(0.3f);

    // The new volume has to reach voices that already sound, the one-shot as well as the main
    // clip.
    s->setVolume(0.25f);
    ASSERT_EQ(rec.voices().size(), 2u);
    EXPECT_FLOAT_EQ(rec.voices()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(rec.voices()[1].volume, 0.25f);

    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    const float heldAt = s->time();
    seconds(2.f);  // longer than the clips: paused sounds do not run out
    EXPECT_FLOAT_EQ(s->time(), heldAt);
    EXPECT_EQ(rec.voices().size(), 2u);
    EXPECT_TRUE(rec.voices()[0].paused && rec.voices()[1].paused);
    s->unPause();
    EXPECT_TRUE(s->isPlaying());
    // 0.3 s before the pause and 0.6 s after it make 0.9 s of a 1 s clip. Had the 2 s pause
    // counted, both sounds would be over.
    seconds(0.6f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 1u);

    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 0u);
    EXPECT_TRUE(rec.voices().empty());
    int stops = 0;
    for (const auto& e : rec.events()) stops += e.kind == Kind::Stop;
    // One stop for the main clip and one for the one-shot. A sound that runs out by itself records
    // none, as the one-shot test above shows.
    EXPECT_EQ(stops, 2);
}

// A one-shot started on a paused source waits with it: the time before the resume does not count,
// and after the resume it sounds for its clip's length, like one started at the resume.
TEST_F(AudioTest, OneShotStartedWhilePausedEndsOneClipLengthAfterTheResume) {
    AudioSource* s = source();
    s->setClip(madeClip(5.f, "main"));
    s->play();
    seconds(0.2f);
    s->pause();
    seconds(1.f);
    s->playOneShot(madeClip(0.5f, "extra"));
    // Voices are listed in the order they started, so index 1 is the new one-shot.
    ASSERT_EQ(rec.voices().size(), 2u);
    EXPECT_TRUE(rec.voices()[1].paused) << "a paused source holds a new one-shot at once";
    seconds(1.f);
    EXPECT_EQ(s->oneShotCount(), 1u);

    s->unPause();
    // Counted from the resume, 0.4 s is short of the 0.5 s clip and 0.6 s is past it. The main
    // clip has played about 0.8 s of its 5 s by then and must remain.
    seconds(0.4f);
    EXPECT_EQ(s->oneShotCount(), 1u);
    seconds(0.2f);
    EXPECT_EQ(s->oneShotCount(), 0u);
    ASSERT_EQ(rec.voices().size(), 1u);
    EXPECT_EQ(rec.voices()[0].clip, "main");
}

TEST_F(AudioTest, DisabledSourcesStayQuietAndPlayOnAwakeStartsOnEnable) {
    auto* go = GameObject::create("Ambience");
    // Added directly, not through source(), because this test needs play on awake left on.
    auto* s = go->addComponent<AudioSource>();
    s->setClip(madeClip(1.f, "wind"));  // play on awake is on by default, but the clip came after
    EXPECT_TRUE(rec.plays().empty());

    s->play();
    go->setActive(false);  // disabling stops it
    EXPECT_FALSE(s->isPlaying());
    // Both kinds of start are refused while the object is inactive: the count stays at the one
    // play from before, and a warning names the source.
    s->play();
    s->playOneShot(madeClip(0.1f));
    EXPECT_EQ(rec.plays().size(), 1u);
    EXPECT_TRUE(h.logged("cannot play on a disabled audio source ('Ambience')"));

    go->setActive(true);  // enabled again with play on awake: the clip starts
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(rec.plays().size(), 2u);

    s->setClip(nullptr);  // no clip: nothing to play, no error
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec.plays().size(), 2u);

    // A destroyed source silences what it played.
    s->setClip(madeClip(1.f, "wind"));
    s->play();
    // The check comes one frame after destroy, so silence is required by then and not inside the
    // call itself.
    destroy(go);
    frames(1);
    EXPECT_TRUE(rec.voices().empty());
}

TEST_F(AudioTest, EveryRunStartsWithAFreshRecorder) {
    source()->playOneShot(clip("buttonClick"));
    EXPECT_EQ(Audio::recorder()->plays().size(), 1u);
    // The new run must have a recorder without a test asking for it again, and the click from the
    // old run must not show up in it.
    h.restart();
    ASSERT_NE(Audio::recorder(), nullptr);
    EXPECT_TRUE(Audio::recorder()->events().empty());
}
