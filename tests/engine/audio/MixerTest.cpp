// The window's backend, on SDL's "disk" audio driver: what would reach the loudspeaker is written to
// a file, so the test hears the sound without a sound card and without making a noise.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerBackend.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class MixerTest : public vessim::test::HeadlessTest {
protected:
    std::filesystem::path out = h.dataDir() / "speaker.raw";

    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        if (!Audio::useMixerBackend()) GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    void TearDown() override { Audio::useRecordingBackend(); }

    // The loudest 16-bit sample written to the speaker file so far.
    int loudest() const {
        std::ifstream in(out, std::ios::binary);
        int peak = 0;
        int16_t s = 0;
        while (in.read(reinterpret_cast<char*>(&s), sizeof s)) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }
    static void waitRealTime(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

}  // namespace

TEST_F(MixerTest, TheWindowBuildPlaysSynthesisedClips) {
    auto* mixer = dynamic_cast<MixerBackend*>(&Audio::backend());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(Audio::recorder(), nullptr);
    EXPECT_EQ(mixer->chunkCount(), AudioClip::all().size());  // every clip made at start-up

    waitRealTime(0.15);
    EXPECT_LT(loudest(), 50) << "silence before anything plays";

    auto* s = GameObject::create("Speaker")->addComponent<AudioSource>();
    s->setPlayOnAwake(false);
    s->setClip(AudioClip::find("musicHome"));
    s->setLoop(true);
    s->play();
    s->playOneShot(AudioClip::find("buttonClick"), 0.5f);
    s->setPitch(1.5f);
    s->playOneShot(AudioClip::find("buttonClick"));  // another pitch: made when first asked for
    EXPECT_EQ(mixer->chunkCount(), AudioClip::all().size() + 1);
    waitRealTime(0.4);
    frames(2);
    EXPECT_GT(loudest(), 1000) << "the speaker heard nothing";

    s->pause();
    s->unPause();
    s->setVolume(0.2f);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
}
