// The ready window of a night: its line-up, the lent-hero offer, the reveal, the count and the
// night scene it loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Helper/FreeAdTicketHelper.h"
#include "NightWinSupport.h"
#include "Game/Night/Windows/PopupReady.h"
#include "Popup/PopupTryCharacter.h"
#include "engine/core/Scene.h"

namespace {

using namespace nightwin;

int nightScenesLoaded = 0;

class ReadyTest : public NightWindowsTest {
protected:
    void SetUp() override {
        NightWindowsTest::SetUp();
        // The scene is registered by the first test that runs and stays for the later ones. Its
        // builder therefore uses only the file-wide counter and no member of a fixture that would
        // be gone by then.
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::SceneManager::registerScene(SceneHelper::SCENE_GAME_NIGHT, [] {
                ++nightScenesLoaded;
                engine::GameObject::create("NightStandIn");
            });
        }
        // The counter outlives each test, so a load from an earlier one must not be counted here.
        nightScenesLoaded = 0;
    }
    PopupReady* openReady() {
        auto* window = dynamic_cast<PopupReady*>(global->showPopupReady());
        frames(1);
        return window;
    }
    static std::vector<int32_t> bossIds(const PopupReady* w) {
        std::vector<int32_t> ids;
        // A missing entry becomes -1, so the comparison of lists fails instead of the test reading
        // through an empty reference.
        for (const auto& e : w->listItemBoss) ids.push_back(e ? e->bossId : -1);
        return ids;
    }
    bool isHero(int32_t id) const { return std::find(heroIds.begin(), heroIds.end(), id) != heroIds.end(); }
};

TEST_F(ReadyTest, TheLineUpShowsEachMonsterOnceInOrderOfComingAndOneHiddenBotPerOtherSurvivor) {
    // The second 3 is dropped and the first keeps its place, which gives 3, 1, 2. Four survivors
    // are the user and three bots.
    authorStage({3, 1, 3, 2}, 4);
    PopupReady* w = openReady();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(bossIds(w), (std::vector<int32_t>{3, 1, 2}));
    ASSERT_EQ(w->listItemBot.size(), 3u);
    ASSERT_EQ(RunEntry::nightBotPlayerIds.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(isHero(RunEntry::nightBotPlayerIds[i]));
        // The bot entries and the ids kept for the night run in parallel: entry i must show id i,
        // or the night would hold other bots than the window showed.
        EXPECT_EQ(w->listItemBot[i]->heroId, RunEntry::nightBotPlayerIds[i]);
        EXPECT_TRUE(w->listItemBot[i]->isHidden());
        // A hidden bot has its model in place but scaled to nothing.
        EXPECT_FLOAT_EQ(w->listItemBot[i]->modelPreview->transform()->localScale().x, 0.f);
    }
    for (const auto& boss : w->listItemBoss) {
        EXPECT_TRUE(boss->isHidden());
        EXPECT_GT(boss->modelContainer->childCount(), 0) << "the monster's preview is placed";
    }
    ASSERT_TRUE(w->itemMainCharacter);
    EXPECT_EQ(w->itemMainCharacter->heroId, HeroHelper::DEFAULT_HERO_ID);
    EXPECT_FALSE(w->itemMainCharacter->isHidden());
    EXPECT_TRUE(w->itemMainCharacter->iconPositioning->activeSelf());
    EXPECT_FALSE(w->itemMainCharacter->textName->gameObject()->activeSelf()) << "the user's own entry shows no name";
    EXPECT_EQ(RunEntry::nightMainPlayerId, HeroHelper::DEFAULT_HERO_ID);
    EXPECT_FALSE(w->onBackPress()) << "the back key does nothing";
}

TEST_F(ReadyTest, ReadyWaitsForTheOfferAndTheNightLoadsFiveSecondsAfterADecline) {
    authorStage({1, 2}, 3);
    PopupReady* w = openReady();
    ASSERT_NE(w, nullptr);
    // The button itself accepts the tap; it is the window's lock that ignores it, so the press is
    // true and still no count starts.
    EXPECT_TRUE(press(w, "NodeReadyWaiting/ButtonReady"));
    EXPECT_FALSE(w->isCounting()) << "a tap before the offer is lost";
    // With the one frame of openReady this is about 0.92 s, just short of the offer's second; the
    // next wait carries it to about 1.07 s.
    seconds(0.9f);
    EXPECT_EQ(liveWindow<PopupTryCharacter>(), nullptr);
    seconds(0.15f);
    PopupTryCharacter* offer = liveWindow<PopupTryCharacter>();
    ASSERT_NE(offer, nullptr) << "the offer opens one second after the window";
    EXPECT_NE(offer->heroId(), HeroHelper::DEFAULT_HERO_ID) << "another hero is lent";
    EXPECT_TRUE(isHero(offer->heroId()));
    EXPECT_FALSE(offer->onBackPress());
    // Whether this tap lands under the offer is left open; only that it starts no count matters.
    press(w, "NodeReadyWaiting/ButtonReady");
    EXPECT_FALSE(w->isCounting()) << "ready stays locked while the offer is open";
    seconds(0.5f);
    ASSERT_TRUE(press(offer, std::string(PopupTryCharacter::BUTTON_CLOSE)));
    seconds(0.5f);
    EXPECT_TRUE(w->isReadyUnlocked);
    EXPECT_EQ(liveWindow<PopupTryCharacter>(), nullptr);

    ASSERT_TRUE(press(w, "NodeReadyWaiting/ButtonReady"));
    // Taken in the same frame as the tap, since the load is measured from here.
    const double tapped = engine::Time::timeAsDouble();
    EXPECT_TRUE(w->isCounting());
    EXPECT_FALSE(w->nodeReadyWaiting->isPositive()) << "the count replaces the button";
    EXPECT_TRUE(w->textTimer->gameObject()->activeInHierarchy());
    const std::string first = w->textTimer->text();
    // The fixed text goes in first, so that texts.back() is valid on the first pass and only
    // changes are added.
    std::vector<std::string> texts{first};
    double loadedAt = -1;
    // Six seconds of frames at 60 a second, one more than the count needs, so a load that never
    // comes ends the loop with loadedAt at -1. Once the scene has loaded the text is no longer
    // read, and the window is looked up anew each frame because it closes with the load.
    for (int i = 0; i < 6 * 60 && loadedAt < 0; ++i) {
        frames(1);
        if (nightScenesLoaded > 0) loadedAt = engine::Time::timeAsDouble();
        else if (PopupReady* live = liveWindow<PopupReady>(); live && live->textTimer->text() != texts.back())
            texts.push_back(live->textTimer->text());
        // Half a frame to either side of 4.5 s picks out the frame nearest to it. That is before
        // the load at 5 s, so the window and its entries still exist.
        if (std::abs(engine::Time::timeAsDouble() - tapped - 4.5) < 0.5 / 60) {
            for (const auto& bot : w->listItemBot) {
                EXPECT_FALSE(bot->isHidden()) << "every entry shows before the load";
            }
        }
    }
    EXPECT_NEAR(loadedAt - tapped, 5.0, 2.0 / 60);
    // An assert, because the loop below reads texts[1] to texts[4].
    ASSERT_EQ(texts.size(), 5u) << "the fixed text, then 1, 2, 3, 4";
    // Only the digit is looked for, so the words around it are free to change.
    for (int t = 1; t <= 4; ++t) EXPECT_NE(texts[t].find(std::to_string(t)), std::string::npos) << texts[t];
    EXPECT_EQ(RunEntry::nightMainPlayerId, HeroHelper::DEFAULT_HERO_ID);
    EXPECT_FALSE(session->isCharacterFromAd());
    seconds(0.5f);
    EXPECT_EQ(liveWindow<PopupReady>(), nullptr) << "the window closes with the load";
    EXPECT_EQ(nightScenesLoaded, 1);
}

TEST_F(ReadyTest, AcceptingTheOfferLendsTheHeroForThisNightOnly) {
    authorStage({1}, 2);
    PopupReady* w = openReady();
    // Past the one second after which the offer opens.
    seconds(1.1f);
    PopupTryCharacter* offer = liveWindow<PopupTryCharacter>();
    ASSERT_NE(offer, nullptr);
    // Copied now, so that the checks after the accept do not read from the offer window.
    const int32_t lent = offer->heroId();
    EXPECT_FALSE(offer->textName->text().empty());
    EXPECT_GT(offer->heroPreviewContainer->childCount(), 0) << "the hero's animated preview";
    FreeAdTicketHelper::setValue(1, true);  // pays for the rewarded ad
    ASSERT_TRUE(press(offer, std::string(PopupTryCharacter::BUTTON_GET)));
    seconds(0.5f);
    EXPECT_TRUE(w->isReadyUnlocked);
    EXPECT_TRUE(w->isCharacterFromAd);
    // The hero of this night and the user's lasting selection are held apart: accepting changes
    // the first and must leave the second and the ownership as they were.
    EXPECT_EQ(RunEntry::nightMainPlayerId, lent);
    EXPECT_EQ(w->itemMainCharacter->heroId, lent);
    EXPECT_EQ(HeroHelper::currentPlayerId(), HeroHelper::DEFAULT_HERO_ID) << "the selection stays";
    EXPECT_FALSE(HeroHelper::isOwned(lent)) << "the lent hero is not owned";
    ASSERT_TRUE(press(w, "NodeReadyWaiting/ButtonReady"));
    // The window has its own mark from the accept on; the session is checked after ready is
    // pressed.
    EXPECT_TRUE(session->isCharacterFromAd());
}

TEST_F(ReadyTest, WithoutAnAdTheOfferStaysOpenAndLendsNothing) {
    authorStage({1}, 2);
    PopupReady* w = openReady();
    seconds(1.1f);
    PopupTryCharacter* offer = liveWindow<PopupTryCharacter>();
    ASSERT_NE(offer, nullptr);
    // With no ticket and no ad, the button has nothing to pay with.
    FreeAdTicketHelper::setValue(0, true);
    press(offer, std::string(PopupTryCharacter::BUTTON_GET));
    seconds(1.f);
    // The same pointer as before: the window stayed open and was not closed and shown again.
    EXPECT_EQ(liveWindow<PopupTryCharacter>(), offer);
    EXPECT_FALSE(w->isReadyUnlocked);
    EXPECT_EQ(RunEntry::nightMainPlayerId, HeroHelper::DEFAULT_HERO_ID);
}

TEST_F(ReadyTest, WithOneHeroOnlyThereIsNoOfferAndReadyWorksAndASoloNightHasNoBots) {
    // The list is cut before the window opens. With the default hero alone there is no other hero
    // to lend, and a stage for one survivor leaves no place for a bot.
    database->listHero = {hero(HeroHelper::DEFAULT_HERO_ID)};
    authorStage({2}, 1);
    PopupReady* w = openReady();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->listItemBot.empty());
    EXPECT_TRUE(RunEntry::nightBotPlayerIds.empty());
    // Well past the moment an offer would open; by then ready must have unlocked without one.
    seconds(1.5f);
    EXPECT_EQ(liveWindow<PopupTryCharacter>(), nullptr);
    EXPECT_TRUE(w->isReadyUnlocked);
    ASSERT_TRUE(press(w, "NodeReadyWaiting/ButtonReady"));
    EXPECT_TRUE(w->isCounting());
    seconds(5.1f);
    EXPECT_EQ(nightScenesLoaded, 1);
}

TEST_F(ReadyTest, EachOpeningBuildsAFreshLineUp) {
    authorStage({1, 2}, 3);
    PopupReady* first = openReady();
    // The reference turns false once the window is destroyed, which the plain pointer could not
    // tell.
    const engine::Ref<PopupReady> gone(first);
    seconds(1.1f);
    // The offer has to be closed first, or the press on ready below would be ignored.
    press(liveWindow<PopupTryCharacter>(), std::string(PopupTryCharacter::BUTTON_CLOSE));
    seconds(0.5f);
    press(first, "NodeReadyWaiting/ButtonReady");
    // Five seconds of count and half a second for the window to close.
    seconds(5.5f);
    EXPECT_FALSE(gone) << "the window is destroyed when it closes";
    PopupReady* second = openReady();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->listItemBoss.size(), 2u);
    EXPECT_EQ(second->listItemBot.size(), 2u);
    // The lock starts again with each window; the offer settled in the first one does not carry
    // over.
    EXPECT_FALSE(second->isReadyUnlocked);
}

}  // namespace
