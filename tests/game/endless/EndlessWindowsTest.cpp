// The endless night's windows: the buff window (a free ordinary buff, a rare one for an ad, the
// room buffs left out while the user has no room) and the ready window of the endless card (one
// monster, no bots, the lent-hero offer, a count of 2 or 3 seconds), with the card's stamina.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Home/LobbyWidgets.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/StaminaHelper.h"
#include "Game/Night/Windows/PopupEndlessBuff.h"
#include "Game/Night/Windows/PopupReadyEndless.h"
#include "Popup/PopupTryCharacter.h"
#include "game/night/RoomFixture.h"
#include "game/nightwin/NightWinSupport.h"

namespace {

EndlessBuffAsset buff(EndlessBuffType type) {
    EndlessBuffAsset a;
    a.buffType = type;
    a.sprite = "Icons/Skill/" + enumName(type);
    a.effect = "endless_buff_" + enumName(type);
    return a;
}

// ---- the buff window -------------------------------------------------------------------------------

class EndlessBuffWindowTest : public roomtest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // With a single buff in each list the offer is certain. Both act on a room, so a test that
        // keeps these lists needs a user lying in one.
        assets->listEndlessBuffOrdinary = {buff(EndlessBuffType::BedLevel)};
        assets->listEndlessBuffRare = {buff(EndlessBuffType::AllBuildingLevelup)};
    }
    PopupEndlessBuff* openWindow() {
        auto* w = dynamic_cast<PopupEndlessBuff*>(global->showPopupEndlessBuff());
        // The window gets a frame before the tests look at its entries.
        frames(1);
        return w;
    }
    // Returns whether the press went through; the tests assert it wherever the tap has to count.
    static bool select(ILvEndlessBuff* item) { return nightwin::press(item, "ButtonSelect"); }
};

TEST_F(EndlessBuffWindowTest, TheFreeBuffIsAppliedOnceAndClosesTheWindow) {
    PlayerMain* user = lieDownUser(room);
    PopupEndlessBuff* w = openWindow();
    ASSERT_NE(w, nullptr);
    ILvEndlessBuff* ordinary = w->itemOrdinary.get();
    ASSERT_TRUE(ordinary && ordinary->hasBuff());
    EXPECT_EQ(ordinary->buffAsset.buffType, EndlessBuffType::BedLevel);
    EXPECT_EQ(ordinary->textEffect->text(), LocalizationHelper::getLocalizedText("endless_buff_BedLevel"));
    EXPECT_EQ(ordinary->icon->sprite().name(), "Icons/Skill/BedLevel");
    EXPECT_TRUE(w->itemRare->isRare);
    EXPECT_EQ(w->itemRare->buffAsset.buffType, EndlessBuffType::AllBuildingLevelup);

    ASSERT_TRUE(select(ordinary));
    // The result is ignored, because the button may or may not still take a press. What counts is
    // the bed's level: 1 after both taps, where a second buff would make it 2.
    select(ordinary);  // a second tap while it closes
    EXPECT_EQ(user->tileBed->level, 1) << "one level, once";
    seconds(1.f);
    EXPECT_EQ(nightwin::liveWindow<PopupEndlessBuff>(), nullptr);
    // The door would be at level 1 if the rare buff had been given along with the free one.
    EXPECT_EQ(room->tileDoor->level, 0);
}

TEST_F(EndlessBuffWindowTest, TheRareBuffWaitsForItsAdAndTheBackKeyGivesNothing) {
    PlayerMain* user = lieDownUser(room);
    // With no free ad ticket the press cannot be paid for at once; the ticket set further down is
    // what lets the same button give its buff.
    FreeAdTicketHelper::setValue(0, true);
    PopupEndlessBuff* w = openWindow();
    ASSERT_TRUE(select(w->itemRare.get()));
    seconds(0.5f);
    EXPECT_EQ(room->tileDoor->level, 0) << "no ad, no buff";
    EXPECT_EQ(nightwin::liveWindow<PopupEndlessBuff>(), w) << "the window stays";
    FreeAdTicketHelper::setValue(1, true);
    ASSERT_TRUE(select(w->itemRare.get()));
    // Read straight after the press, with no time passed in between: the buff is applied by the
    // press and does not wait for the window to close.
    EXPECT_EQ(room->tileDoor->level, 1);
    EXPECT_EQ(user->tileBed->level, 1);
    seconds(1.f);

    w = openWindow();
    ASSERT_NE(w, nullptr);
    backKey();
    seconds(1.f);
    EXPECT_EQ(nightwin::liveWindow<PopupEndlessBuff>(), nullptr);
    // The bed got its level from the rare buff, which raises every building. The free buff of this
    // second window would have made it 2.
    EXPECT_EQ(user->tileBed->level, 1) << "closed by the back key: no buff";
}

TEST_F(EndlessBuffWindowTest, WithoutARoomTheRoomBuffsAreNotOfferedAndAnEntryWithNothingHides) {
    // One buff needs a room and one does not, so without a room SleepRevX3 is the only ordinary
    // one left to offer.
    assets->listEndlessBuffOrdinary = {buff(EndlessBuffType::BedLevel), buff(EndlessBuffType::SleepRevX3)};
    auto* user = engine::GameObject::create("User")->addComponent<PlayerMain>();
    // A pick over both entries could hit SleepRevX3 once by chance; opening the window five times
    // makes that unlikely to go unnoticed.
    for (int opening = 0; opening < 5; ++opening) {
        PopupEndlessBuff* w = openWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->itemOrdinary->buffAsset.buffType, EndlessBuffType::SleepRevX3);
        EXPECT_FALSE(w->itemRare->gameObject()->activeSelf()) << "its only buff acts on a room";
        EXPECT_FALSE(w->itemRare->hasBuff());
        // Called directly because the entry is hidden. It must do nothing, and the exception count
        // below shows that it did not fail either.
        w->itemRare->onClick();  // nothing to give
        w->Close();
        seconds(1.f);
    }
    // Five windows offered the tripled income and each was closed without a choice, so none of it
    // may have been applied.
    EXPECT_EQ(user->goldRevMultiply, 1);
    EXPECT_EQ(h.exceptions(), 0);

    // Nothing at all to offer: the window does not stay over the night.
    assets->listEndlessBuffOrdinary = {buff(EndlessBuffType::BedLevel), buff(EndlessBuffType::RecoverDoorHp)};
    // The window is still created and returned, and then goes by itself within the second that
    // follows.
    ASSERT_NE(openWindow(), nullptr);
    seconds(1.f);
    EXPECT_EQ(nightwin::liveWindow<PopupEndlessBuff>(), nullptr);
    EXPECT_EQ(user->goldRevMultiply, 1);
}

// ---- the ready window and the card -------------------------------------------------------------------

int nightScenesLoaded = 0;

class EndlessReadyTest : public nightwin::NightWindowsTest {
protected:
    void SetUp() override {
        NightWindowsTest::SetUp();
        // The scene is registered once for the whole test process, so the flag has to outlive the
        // fixture, which is built anew for each test.
        static bool registered = false;
        if (!registered) {
            registered = true;
            // The callback stays registered after the test that added it. It therefore captures
            // nothing and counts in a variable at namespace scope.
            engine::SceneManager::registerScene(SceneHelper::SCENE_GAME_NIGHT, [] {
                ++nightScenesLoaded;
                engine::GameObject::create("NightStandIn");
            });
        }
        nightScenesLoaded = 0;
        // Opening the window has to clear this list; an empty one here would prove nothing.
        RunEntry::nightBotPlayerIds = {2, 3, 5};  // left by a survival night
    }
    PopupReadyEndless* openReady() {
        auto* w = dynamic_cast<PopupReadyEndless*>(global->showPopupReadyEndless());
        frames(1);
        return w;
    }
    // The offer of a lent hero, answered by its close button.
    void decline() {
        // The offer is looked for a little over a second after the press, not right away.
        seconds(1.1f);
        PopupTryCharacter* offer = nightwin::liveWindow<PopupTryCharacter>();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(nightwin::press(offer, std::string(PopupTryCharacter::BUTTON_CLOSE)));
        seconds(0.5f);
    }
};

TEST_F(EndlessReadyTest, OneHiddenMonsterTheUserAloneAndNoBots) {
    PopupReadyEndless* w = openReady();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->listItemBoss.size(), 1u);
    EXPECT_EQ(w->listItemBoss[0]->bossId, PopupReadyEndless::MONSTER_ID);
    EXPECT_TRUE(w->listItemBoss[0]->isHidden());
    ASSERT_TRUE(w->itemMainCharacter);
    EXPECT_EQ(w->itemMainCharacter->heroId, HeroHelper::DEFAULT_HERO_ID);
    EXPECT_FALSE(w->itemMainCharacter->isHidden());
    // The user's own entry is the single child, although three bots were still listed when the
    // window opened.
    EXPECT_EQ(w->layoutCharacter->childCount(), 1) << "no bot entries";
    EXPECT_TRUE(RunEntry::nightBotPlayerIds.empty());
    EXPECT_EQ(RunEntry::nightMainPlayerId, HeroHelper::DEFAULT_HERO_ID);
    // The back key is not taken by this window.
    EXPECT_FALSE(w->onBackPress());
}

TEST_F(EndlessReadyTest, ReadyWaitsForTheOfferThenRevealsTheMonsterAndLoadsTheNightAfterTwoOrThreeSeconds) {
    std::vector<int32_t> counts;
    for (int run = 0; run < 8; ++run) {
        PopupReadyEndless* w = openReady();
        ASSERT_NE(w, nullptr);
        // This first press brings up the offer and starts no count; the second press, after the
        // offer is declined, starts it.
        EXPECT_TRUE(nightwin::press(w, "NodeReadyWaiting/ButtonReady"));
        EXPECT_FALSE(w->isCounting()) << "locked until the offer is answered";
        decline();
        ASSERT_TRUE(nightwin::press(w, "NodeReadyWaiting/ButtonReady"));
        const double tapped = engine::Time::timeAsDouble();
        EXPECT_TRUE(w->textTimer->gameObject()->activeInHierarchy());
        counts.push_back(w->countSeconds());
        double revealedAt = -1, loadedAt = -1;
        const int before = nightScenesLoaded;
        // Runs for at most 300 frames, 5 s at 60 frames a second, which is more than the longest
        // count of 3 s. A time still at -1 means the event never came.
        for (int i = 0; i < 5 * 60 && loadedAt < 0; ++i) {
            frames(1);
            if (revealedAt < 0 && !w->listItemBoss[0]->isHidden()) revealedAt = engine::Time::timeAsDouble();
            if (nightScenesLoaded > before) loadedAt = engine::Time::timeAsDouble();
        }
        // The monster is revealed between 1 and 2 s after the tap, with a frame or two of slack.
        // If it never is, -1 minus the tap time is negative and fails this lower bound.
        EXPECT_GE(revealedAt - tapped, 1.0 - 1.0 / 60);
        EXPECT_LE(revealedAt - tapped, 2.0 + 2.0 / 60);
        EXPECT_NEAR(loadedAt - tapped, w->countSeconds(), 2.0 / 60);
        // Declining the offer must not leave the session marked as playing a hero lent for an ad.
        EXPECT_FALSE(session->isCharacterFromAd());
        seconds(0.5f);
        EXPECT_EQ(nightwin::liveWindow<PopupReadyEndless>(), nullptr) << "it closes with the load";
    }
    for (const int32_t c : counts) EXPECT_TRUE(c == 2 || c == 3) << c;
    // Each count has to be 2 or 3, and both lengths have to turn up among the eight runs.
    EXPECT_NE(std::count(counts.begin(), counts.end(), 2), 0);
    EXPECT_NE(std::count(counts.begin(), counts.end(), 3), 0);
}

TEST_F(EndlessReadyTest, TheCardTakesItsStaminaOnlyWhenTheWindowOpens) {
    auto* card = engine::GameObject::create("Card")->addComponent<CardEndlessChallenge>();
    RunEntry::nightPlayMode = PlayMode::Suvival;
    // Mode and map start at values an endless night does not use, so the change made by a
    // successful click shows, as does its absence after a refused one.
    RunEntry::nightMapId = 4;
    // Too little for the card: the click must leave the stamina, the windows and the play mode as
    // they were.
    StaminaHelper::setStamina(5);
    card->onClick();
    frames(1);
    EXPECT_EQ(StaminaHelper::stamina(), 5);
    EXPECT_EQ(nightwin::liveWindow<PopupReadyEndless>(), nullptr);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Suvival);

    StaminaHelper::setStamina(10);
    card->onClick();
    frames(1);
    EXPECT_NE(nightwin::liveWindow<PopupReadyEndless>(), nullptr);
    // The cost is taken once, by the click that opened the window; the refused click before it
    // took nothing.
    EXPECT_EQ(StaminaHelper::stamina(), 10 - CardEndlessChallenge::STAMINA_COST);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Endless);
    EXPECT_EQ(RunEntry::nightMapId, 1);
}

}  // namespace
