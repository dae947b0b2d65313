// The sound manager, its small companions, the scene music players and the playlist, heard through
// the recording audio backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Helper/GameSetting.h"
#include "Kestrum/Utility/ButtonSoundAgent.h"
#include "Kestrum/Utility/DelayAudioPlayer.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/SoundPlayer.h"
#include "Kestrum/Utility/SoundVolumeDispatcher.h"
#include "Meta/BgmMeta.h"
#include "Meta/MusicPlayer.h"
#include "engine/audio/Audio.h"
#include "support/Headless.h"

namespace {

using Recorder = engine::RecordingAudioBackend;

engine::AudioClipRef clip(const char* name) { return engine::AudioClip::find(name); }

class SoundTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        // The settings come before the manager, whose volumes follow them.
        GameSetting::init();
        manager = SoundManager::build()->getComponent<SoundManager>();
        // Cleared last, so that only what a test itself plays is counted.
        recorder().clear();
    }
    // The pointer is followed without a check, so this needs the recording backend to be the one
    // in use.
    static Recorder& recorder() { return *engine::Audio::recorder(); }
    // The sources that started `clipName`, oldest first.
    static std::vector<std::string> sourcesOf(const std::string& clipName) {
        std::vector<std::string> out;
        for (const auto& e : recorder().plays(clipName)) out.push_back(e.source);
        return out;
    }
    static const Recorder::Voice* voiceOn(const std::string& source) {
        // One-shots are passed over, leaving the clip the source itself is playing. The pointer
        // leads into the recorder's list, so look it up again after sounds start or stop.
        for (const auto& v : recorder().voices())
            if (v.source == source && !v.oneShot) return &v;
        return nullptr;
    }
    SoundManager* manager = nullptr;
};

TEST_F(SoundTest, OneShotsGoRoundTheSourcesAtTheEffectVolume) {
    GameSetting::setSoundFxVolume(0.5f);
    // Four plays over three sources, so the fourth comes back to OneShot0. Each is heard at 0.5 x
    // 0.8 = 0.4.
    for (int i = 0; i < 4; ++i) manager->playClip(clip("place"), 0.8f);
    EXPECT_EQ(sourcesOf("place"), (std::vector<std::string>{"OneShot0", "OneShot1", "OneShot2", "OneShot0"}));
    for (const auto& e : recorder().plays("place")) EXPECT_FLOAT_EQ(e.volume, 0.4f);  // setting x factor

    manager->playClip(nullptr, 1.f);
    manager->playClip(SoundBuilder{});
    EXPECT_EQ(recorder().plays().size(), 4u);  // no clip, no sound, and the ring does not move
    manager->playClip(clip("swipe"));
    // After 0, 1, 2, 0 the next source is 1. Had the two empty requests each taken a turn, this
    // would be OneShot0.
    EXPECT_EQ(sourcesOf("swipe"), (std::vector<std::string>{"OneShot1"}));
}

TEST_F(SoundTest, OncePerFrameDropsRepeatsOfAClipWithinTheFrame) {
    manager->playOnceInFrame(clip("bossHit"));
    // A different volume doesn't make it a new sound: the repeat is judged by the clip alone.
    manager->playOnceInFrame(SoundBuilder(clip("bossHit"), 0.5f));
    manager->playOnceInFrame(clip("turretShoot"));
    EXPECT_EQ(recorder().plays("bossHit").size(), 1u);
    EXPECT_EQ(recorder().plays("turretShoot").size(), 1u);
    // A new frame forgets what was played, so the same clip is heard again.
    frames(1);
    manager->playOnceInFrame(clip("bossHit"));
    EXPECT_EQ(recorder().plays("bossHit").size(), 2u);
}

TEST_F(SoundTest, HitsSoundAtMostEveryTenthOfASecond) {
    frames(30);  // away from the start, where the last hit counts as time 0
    std::vector<int64_t> heardAt;
    // A hit is asked for in each of 60 frames, far more often than the limit lets through.
    for (int i = 0; i < 60; ++i) {
        manager->playHit();
        frames(1);
    }
    for (const auto& e : recorder().plays("monsterGetHit")) heardAt.push_back(e.frame);
    ASSERT_GE(heardAt.size(), 8u);
    // A tenth of a second is 6 frames, or 7 when the sum of frame times falls just short. Over 60
    // frames that makes 10 hits at a spacing of 6 and 9 at a spacing of 7.
    ASSERT_LE(heardAt.size(), 10u);
    for (size_t i = 1; i < heardAt.size(); ++i) {
        EXPECT_GE(heardAt[i] - heardAt[i - 1], 6);
        EXPECT_LE(heardAt[i] - heardAt[i - 1], 7);
    }
}

TEST_F(SoundTest, DelayedRequestsSoundLaterEachOnItsOwn) {
    // The third value is the delay. The longer one is asked for first, so the test shows that the
    // second request neither replaces it nor waits behind it.
    manager->playClip(SoundBuilder(clip("doorClose"), 1.f, 0.5f));
    manager->playClip(SoundBuilder(clip("doorClose"), 1.f, 0.25f));
    manager->playClip(clip("swipe"));
    EXPECT_TRUE(recorder().plays("doorClose").empty());
    seconds(0.3f);
    EXPECT_EQ(recorder().plays("doorClose").size(), 1u);
    seconds(0.25f);
    ASSERT_EQ(recorder().plays("doorClose").size(), 2u);
    // Plays are listed as they are heard, so the second entry is the 0.5 s request although it was
    // made first. It may come up to one frame late.
    EXPECT_NEAR(recorder().plays("doorClose")[1].time, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(SoundTest, AStoppableRequestTakesOverTheSourceItComesRoundTo) {
    // Half volume, no delay, looping.
    const SoundBuilder run(clip("playerRun"), 0.5f, 0.f, true);
    GameSetting::setSoundFxVolume(0.8f);
    engine::Ref<engine::AudioSource> first(manager->playClipStoppable(run));
    engine::AudioSource* second = manager->playClipStoppable(SoundBuilder(clip("propRepair")));
    engine::AudioSource* third = manager->playClipStoppable(SoundBuilder(clip("heartBeat")));
    ASSERT_TRUE(first);
    EXPECT_NE(second, first.get());
    // There are two stoppable sources, so the third request lands on the first again and cuts off
    // its sound. A caller that keeps the returned pointer may end up holding someone else's sound.
    EXPECT_EQ(third, first.get());
    EXPECT_EQ(first->clip()->name, "heartBeat");
    // The looping run used this source before, so the flag must be set anew by each request or the
    // heartbeat would go on for ever.
    EXPECT_FALSE(third->loop());
    frames(1);
    ASSERT_NE(voiceOn("Stoppable0"), nullptr);
    EXPECT_EQ(voiceOn("Stoppable0")->clip, "heartBeat");
    first->stop();  // the first caller stops "its" sound: the third one goes silent
    EXPECT_EQ(voiceOn("Stoppable0"), nullptr);
    EXPECT_NE(voiceOn("Stoppable1"), nullptr);

    // The effect volume is taken at the start only.
    auto* looping = manager->playClipStoppable(run);
    // 0.8 x 0.5. The later change to 0.2 would give 0.1 if this source followed the setting as the
    // music does.
    EXPECT_FLOAT_EQ(looping->volume(), 0.4f);
    GameSetting::setSoundFxVolume(0.2f);
    EXPECT_FLOAT_EQ(looping->volume(), 0.4f);
    // An empty request gives nullptr, so callers have to check before they stop or adjust the
    // source.
    EXPECT_EQ(manager->playClipStoppable(SoundBuilder{}), nullptr);
}

TEST_F(SoundTest, MusicPlaysAtTheMusicVolumeAndFollowsIt) {
    GameSetting::setMusicVolume(0.6f);
    manager->playMusic(clip("musicHome"), 0.5f, true);
    engine::AudioSource* music = manager->musicSource.get();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);  // the factor does not change the music volume
    GameSetting::setMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
}

TEST_F(SoundTest, APlayDuringAFadeOutKillsTheFadeAndItsCallback) {
    manager->playMusic(clip("musicHome"), 1.f, true);
    int called = 0;
    // The callback belongs to the end of the fade, 2 s away, and the new music starts after only
    // 0.5 s.
    manager->fadeOutMusic(2.f, [&] { ++called; });
    seconds(0.5f);
    EXPECT_LT(manager->musicSource->volume(), 1.f);
    manager->playMusic(clip("musicNight"), 1.f, true);
    // Longer than the 1.5 s the old fade had left, so a callback that survived would have run by
    // now.
    seconds(3.f);
    EXPECT_EQ(called, 0);
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 1.f);
    EXPECT_EQ(manager->musicSource->clip()->name, "musicNight");

    manager->fadeOutMusic(1.f, [&] { ++called; });
    seconds(1.2f);
    // Left alone, a fade runs to its end and calls back exactly once.
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 0.f);
    EXPECT_TRUE(manager->musicSource->isPlaying());  // silent, not stopped
    // The music was never stopped, so fading in only has to bring the volume back up to the
    // setting.
    manager->fadeInMusic(0.5f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 1.f);
    manager->stopMusic();
    EXPECT_FALSE(manager->musicSource->isPlaying());
}

TEST_F(SoundTest, ADelayedMusicStartEndsAFadeIn) {
    manager->playMusic(clip("musicHome"), 1.f, true);
    // This start is still waiting when the fade-in begins, and comes due at 0.5 s, inside the 2 s
    // fade.
    manager->playMusic(SoundBuilder(clip("musicDay"), 1.f, 0.5f, true));
    manager->fadeInMusic(2.f);
    seconds(0.6f);
    EXPECT_EQ(manager->musicSource->clip()->name, "musicDay");
    // At 0.6 s a fade still running would be near 0.3; full volume shows that the start ended it.
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 1.f);
    // Past the point where the fade would have finished, to see that nothing moves the volume
    // afterwards.
    seconds(2.f);
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 1.f);
}

TEST_F(SoundTest, ASecondManagerDestroysItselfAndTheFirstPlaysOn) {
    // Held by reference because the object goes away during the next frame; a raw pointer would
    // dangle and couldn't be tested.
    engine::Ref<engine::GameObject> second(SoundManager::build());
    frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::instance().get(), manager);
    manager->playButtonClick();
    // A second manager still alive and answering would add another play.
    EXPECT_EQ(sourcesOf("buttonClick").size(), 1u);
    GameSetting::setMusicVolume(0.5f);  // only the first listens
    manager->playMusic(clip("musicHome"), 1.f, true);
    GameSetting::setMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 0.4f);
}

TEST_F(SoundTest, NamedSoundsPlayTheirAuthoredClips) {
    // Pointers to member functions, so one loop can call each method and compare it with its clip.
    // A new named sound needs just another pair here.
    const std::vector<std::pair<void (SoundManager::*)(), std::string>> named = {
        {&SoundManager::playButtonClick, "buttonClick"}, {&SoundManager::playDoorDestroy, "doorDestroy"},
        {&SoundManager::playUpgrade, "heroUpgrade"},     {&SoundManager::playEvilHit, "evilGeneralHit"},
        {&SoundManager::playClickStartGame, "clickStartGame"}, {&SoundManager::playResultNegative, "resultNegative"},
    };
    SoundManager* const m = manager;
    for (const auto& entry : named) {
        (m->*entry.first)();
        // Exactly one play: none means the clip isn't assigned, more than one that two names share
        // it.
        EXPECT_EQ(recorder().plays(entry.second).size(), 1u) << entry.second;
    }
    // Which of the three is drawn is left to chance, so only the sum is checked: six calls, six
    // plays.
    for (int i = 0; i < 6; ++i) manager->playFearRandom();
    int fears = 0;
    for (const char* f : {"fear1", "fear2", "fear3"}) fears += static_cast<int>(recorder().plays(f).size());
    EXPECT_EQ(fears, 6);
    manager->listFear.clear();
    manager->playFearRandom();
    // The 6 named sounds and 6 fears make 12; the call on the empty list adds nothing and doesn't
    // fail.
    EXPECT_EQ(recorder().plays().size(), named.size() + 6);
}

TEST_F(SoundTest, CompanionsPlayThroughTheManagerAndFollowTheEffectVolume) {
    auto* holder = engine::GameObject::create("Holder");
    // Inactive while it is being built, so the clip and the once-only flag are in place before the
    // player first wakes.
    holder->setActive(false);
    auto* player = holder->addComponent<SoundPlayer>();
    player->soundBuilder = SoundBuilder(clip("equip"));
    player->playOnce = true;
    holder->setActive(true);
    EXPECT_TRUE(recorder().plays("equip").empty());  // the next frame
    frames(1);
    EXPECT_EQ(recorder().plays("equip").size(), 1u);
    EXPECT_TRUE(player->hasPlayed());
    // Off and on again would start the sound a second time if the player didn't remember that it
    // had played.
    holder->setActive(false);
    holder->setActive(true);
    frames(2);
    EXPECT_EQ(recorder().plays("equip").size(), 1u);  // only once

    auto* own = engine::GameObject::create("Ambience");
    auto* source = own->addComponent<engine::AudioSource>();
    // Keeps the source silent: this part is only about its volume following the setting.
    source->setPlayOnAwake(false);
    own->addComponent<SoundVolumeDispatcher>();
    GameSetting::setSoundFxVolume(0.7f);
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);

    auto* delayed = engine::GameObject::create("Delayed");
    delayed->setActive(false);
    auto* delayedSource = delayed->addComponent<engine::AudioSource>();
    delayedSource->setClip(clip("bannerSwish"));
    auto* delayer = delayed->addComponent<DelayAudioPlayer>();
    // Adding the delayer switches off the source's own start, even on an inactive object.
    // Otherwise the clip would sound on activation and the delay would mean nothing.
    EXPECT_FALSE(delayedSource->playOnAwake());
    delayer->delay = 0.5f;
    delayed->setActive(true);
    // Checked at 0.3 s and 0.6 s, on either side of the 0.5 s delay.
    seconds(0.3f);
    EXPECT_TRUE(recorder().plays("bannerSwish").empty());
    seconds(0.3f);
    EXPECT_EQ(recorder().plays("bannerSwish").size(), 1u);

    // Removed immediately and not at the end of the frame, so the button click just below already
    // finds no manager.
    engine::destroyImmediate(manager->gameObject());
    auto* agent = engine::GameObject::create("Button")->addComponent<ButtonSoundAgent>();
    agent->play();  // no manager: nothing, and no failure
    EXPECT_TRUE(recorder().plays("buttonClick").empty());
}

// ---- scene music --------------------------------------------------------------------------------

MusicPlayer* makeMusicPlayer(const char* name, SoundBuilder builder, bool manual) {
    auto* go = engine::GameObject::create(name);
    // The player decides whether to start by itself when it wakes, so the request and the manual
    // flag must be set while the object is inactive.
    go->setActive(false);
    go->addComponent<engine::AudioSource>();
    auto* player = go->addComponent<MusicPlayer>();
    player->soundBuilder = std::move(builder);
    player->playManually = manual;
    go->setActive(true);
    return player;
}

TEST_F(SoundTest, AMusicPlayerStartsOnceFadesInAndPausesWithAFade) {
    GameSetting::setMusicVolume(0.8f);
    auto* player = makeMusicPlayer("Music", SoundBuilder(clip("musicHome"), 0.5f, 0.f, true), false);
    engine::AudioSource* source = player->audioSource.get();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isPlaying());
    frames(1);
    EXPECT_TRUE(source->isPlaying());
    // 0.8 x 0.5. Unlike the manager's music, a scene player does apply the factor of its request.
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_EQ(recorder().plays("musicHome").size(), 1u);

    player->playClip(0.5f);  // already playing: no restart, no fade
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_EQ(recorder().plays("musicHome").size(), 1u);

    player->pause(0.5f);
    // Halfway through the pause fade, so 0.4 has come down to about 0.2, and the source is still
    // running.
    seconds(0.25f);
    EXPECT_NEAR(source->volume(), 0.2f, 0.02f);
    EXPECT_FALSE(source->isPaused());
    seconds(0.3f);
    // The pause itself comes only when the fade is over, so the music isn't cut off while it can
    // be heard.
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(source->volume(), 0.f);

    player->playClip(0.5f);  // from the pause: the volume is set again and fades in from 0
    frames(1);
    EXPECT_TRUE(source->isPlaying());
    // One frame of a 0.5 s fade reaches only about 0.013 of the 0.4.
    EXPECT_LT(source->volume(), 0.1f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);

    GameSetting::setMusicVolume(0.4f);  // follows at once: 0.4 x 0.5
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    // With no fade time the pause takes effect inside the call, with no frame needed.
    player->pause(0);
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(player->getLength(), clip("musicHome")->length);
}

TEST_F(SoundTest, APlaylistPlaysItsTracksInTurnNeverTwoAtOnce) {
    // Each track's request loops: the playlist must still let it end before the next one.
    std::vector<MusicPlayer*> tracks = {
        makeMusicPlayer("Track0", SoundBuilder(clip("resultPositive"), 1.f, 0.f, true), true),
        makeMusicPlayer("Track1", SoundBuilder(clip("explosion"), 1.f, 0.3f, true), true),
        makeMusicPlayer("Track2", SoundBuilder(clip("bossSpawn"), 1.f, 0.f, true), true),
    };
    auto* go = engine::GameObject::create("Playlist");
    // The list is filled before the playlist wakes, so it finds its tracks when it starts. The
    // tracks are manual, so none starts without it.
    go->setActive(false);
    auto* playlist = go->addComponent<BgmMeta>();
    for (auto* t : tracks) playlist->listBgm.emplace_back(t);
    go->setActive(true);

    std::vector<std::string> order;
    int mostAtOnce = 0;
    // 12 s of frames, enough for a whole round and the first track again.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        frames(1);
        // Counts the sounding voices in each frame, so even a one-frame overlap of two tracks
        // raises the maximum to 2.
        int sounding = 0;
        for (const auto& v : recorder().voices())
            if (v.source.rfind("Track", 0) == 0) ++sounding;
        mostAtOnce = std::max(mostAtOnce, sounding);
    }
    for (const auto& e : recorder().plays())
        if (e.source.rfind("Track", 0) == 0) order.push_back(e.source);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"Track0", "Track1", "Track2", "Track0"}));
    EXPECT_EQ(mostAtOnce, 1);

    // Each start comes the previous track's delay, length and one second after the previous start.
    const auto plays = recorder().plays();
    std::vector<double> starts;
    for (const auto& e : plays)
        if (e.source.rfind("Track", 0) == 0) starts.push_back(e.time);
    // The first track has no delay of its own, so its length and the gap are all that comes before
    // the second one's turn.
    const double firstGap = clip("resultPositive")->length + BgmMeta::GAP_SECONDS;
    EXPECT_NEAR(starts[1] - starts[0], firstGap + 0.3, 2.0 / 60);  // Track1 waits its own delay to start
    // The index already points to the track after the last one started: after four starts, with
    // Track0 playing again, 4 % 3 = 1 is Track1.
    EXPECT_EQ(playlist->index(), static_cast<int32_t>(order.size() % 3));
}

}  // namespace
