// The slide fader (slides in and out by a screen width, a slide cutting into another, music on the
// way in) and the intro director's groups.
#include <vector>

#include "Game/Shared/ControllerFader.h"
#include "Game/Shared/UiDirectorScene.h"
#include "Helper/GameSetting.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/audio/Audio.h"
#include "support/Headless.h"

namespace {

// Runs slides and fades in simulated time. A slide moves the local x of the screen between 0 and
// 1080 on either side, and the tests stop part way or just past its end to check position,
// callbacks and music.
class FaderTest : public vessim::test::HeadlessTest {
protected:
    ControllerFader* fader() {
        auto* go = engine::createUiObject("Screen");
        auto* f = go->addComponent<ControllerFader>();
        f->listBgm = {SoundBuilder(engine::AudioClip::find("musicHome")), SoundBuilder(engine::AudioClip::find("musicNight"))};
        // Left inactive so that the tests show that a slide in switches the screen on by itself.
        go->setActive(false);
        return f;
    }
    static float x(const ControllerFader* f) { return f->transform()->localPosition().x; }
};

TEST_F(FaderTest, SlideInComesFromItsSideAndStartsAMusicTrack) {
    GameSetting::init();
    SoundManager::build();
    engine::Audio::recorder()->clear();
    ControllerFader* f = fader();
    int done = 0;
    f->fadeInFromRight([&] { ++done; });
    EXPECT_TRUE(f->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(x(f), 1080.f);
    const auto homes = engine::Audio::recorder()->plays("musicHome").size();
    const auto nights = engine::Audio::recorder()->plays("musicNight").size();
    // Either track may be picked, so the plays of both are added up: exactly one must have
    // started.
    EXPECT_EQ(homes + nights, 1u) << "one of its tracks, with the slide";
    seconds(0.25f);
    EXPECT_GT(x(f), 0.f);
    EXPECT_LT(x(f), 1080.f);
    // 0.25 + 0.3 = 0.55 s, just past the end of the slide, so x is exactly 0 and the callback has
    // run once.
    seconds(0.3f);
    EXPECT_FLOAT_EQ(x(f), 0.f);
    EXPECT_EQ(done, 1);

    f->fadeOutToLeft([&] { ++done; });
    seconds(0.55f);
    EXPECT_FLOAT_EQ(x(f), -1080.f);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(f->gameObject()->activeSelf()) << "it waits off screen";
}

TEST_F(FaderTest, ASlideInDuringASlideOutEndsTheSlideOutFirst) {
    ControllerFader* f = fader();
    f->fadeInFromLeft(nullptr);
    seconds(0.6f);
    std::vector<std::string> order;
    f->fadeOutToLeft([&] { order.push_back("out"); });
    seconds(0.2f);
    f->fadeInFromRight([&] { order.push_back("in"); });
    // No time has passed since the call, so the slide-out must finish, callback included, inside
    // fadeInFromRight itself.
    EXPECT_EQ(order, std::vector<std::string>{"out"}) << "the slide-out jumped to its end";
    EXPECT_FLOAT_EQ(x(f), 1080.f) << "and the slide-in starts from its own side";
    seconds(0.55f);
    EXPECT_EQ(order, (std::vector<std::string>{"out", "in"}));
    EXPECT_FLOAT_EQ(x(f), 0.f);
}

TEST_F(FaderTest, DestroyingTheScreenDuringASlideDropsItsCompletion) {
    ControllerFader* f = fader();
    int done = 0;
    f->fadeInFromRight([&] { ++done; });
    seconds(0.2f);
    f->destroy();
    // 0.7 s in all, longer than a full slide, so a callback that outlived the screen would have
    // run by now.
    seconds(0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(FaderTest, IntroGroupsStartHiddenAndFadeInTogetherEvenWithOneGone) {
    auto* go = engine::createUiObject("Intro");
    auto* a = engine::createUiObject("A", go)->addComponent<engine::CanvasGroup>();
    auto* b = engine::createUiObject("B", go)->addComponent<engine::CanvasGroup>();
    auto* c = engine::createUiObject("C", go)->addComponent<engine::CanvasGroup>();
    UiDirectorScene* director = nullptr;
    {
        engine::Engine::BuildScope build;
        director = go->addComponent<UiDirectorScene>();
        // The list is filled after addComponent but inside the build scope. The groups must read 0
        // as soon as the scope closes, so the director has to hide them with the list already in
        // place.
        director->listToBeFade = {a, b, c};
    }
    EXPECT_FLOAT_EQ(a->alpha(), 0.f);
    EXPECT_FLOAT_EQ(c->alpha(), 0.f);
    // The director still lists b, so the fade must pass over the missing group and bring a and c
    // to 1.
    engine::destroy(b->gameObject());
    frames(1);
    director->onTextFaded();
    seconds(0.55f);
    EXPECT_FLOAT_EQ(a->alpha(), 1.f);
    EXPECT_FLOAT_EQ(c->alpha(), 1.f);
    director->destroyDelayed();
    // go may not be used once it is destroyed; the Ref can still be asked. The checks at 0.9 s and
    // 1.1 s put the delay between the two.
    engine::Ref<engine::GameObject> ref(go);
    seconds(0.9f);
    EXPECT_TRUE(ref);
    seconds(0.2f);
    EXPECT_FALSE(ref);
}

}  // namespace
