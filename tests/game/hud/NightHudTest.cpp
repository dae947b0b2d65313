// The night's HUD as the night scene builds it: the preparation countdown, the time to dawn, the
// monster toasts, the wallet counters, the prop buttons, the survivor list, the endless door bar
// and the support id, each in the kinds of night it belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../nightlook/NightLookSupport.h"
#include "../ui/WindowRequests.h"
#include "App/GameContent.h"
#include "Game/Night/CameraGlide.h"
#include "Game/Night/Hud/HudTemplates.h"
#include "Game/Night/Hud/ILvPlayerShortcut.h"
#include "Game/Night/Hud/UiDirectorCooldownBoss.h"
#include "Game/Night/Hud/UiDirectorDoorHpEndless.h"
#include "Game/Shared/UiDirectorIngameEnergy.h"
#include "Game/Shared/UiDirectorIngameGold.h"
#include "Game/Night/Hud/UiDirectorPlayerProfile.h"
#include "Game/Night/Hud/UiDirectorPlayerShortcut.h"
#include "Game/Shared/HudPlayer.h"
#include "Game/Shared/UiDirectorPropRepair.h"
#include "Game/Night/Hud/UiDirectorPropShield.h"
#include "Game/Night/Hud/UiDirectorPropStun.h"
#include "Game/Night/Hud/UiDirectorReaperLevel.h"
#include "Game/Night/Hud/UiGameInformer.h"
#include "Game/Night/Hud/UiInformToast.h"
#include "Game/Night/Hud/UiSurvivalMapTimer.h"
#include "Game/Night/Player.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomBed.h"
#include "Game/Night/RoomTile.h"
#include "Game/TowerDefense/TutorialTdMeta.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Game/Night/VessimMap.h"
#include "Game/Night/RoomDoor.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/BossHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GameSetting.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/TalentHelperVc.h"
#include "Game/Night/Hud/HudTexts.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "support/Headless.h"

namespace {

// Runs the real night and tower-defence scenes headless and checks what the HUD puts on screen.
// The fixture prepares content, saved flags, a session and a recording audio backend, and a case
// then loads a scene, waits on simulated time, and finds the HUD pieces by object name or
// singleton. Input arrives as game events or button clicks, and results are read back from public
// texts, fills and markers. Setup has to come before the scene load, and a survivor has to exist
// before its wallet, props or room are touched. Pieces that may remove themselves are held through
// engine::Ref, not a bare pointer.
constexpr int FPS = 60;
// The citadel talent that offers the stun prop.
constexpr int32_t STUN_TALENT = 18;

// Gives null both when no object has that name and when the object lacks the component. Cases that
// expect a piece to be absent rely on this, so a renamed object would make such a check pass
// without testing anything. Keep the strings in step with the HUD's object names.
template <class T>
T* find(const char* name) {
    engine::GameObject* go = engine::GameObject::find(name);
    return go ? go->getComponent<T>() : nullptr;
}

// Emits the click signal straight on the button, so no pointer position or hit test takes part.
// The Button has to sit on the same object as the piece. A failed ASSERT here leaves only this
// helper, and the calling test carries on.
void tap(engine::Behaviour* piece) {
    auto* button = piece->getComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << piece->gameObject()->name();
    button->onClick().emit();
}

class NightHudTest : public vessim::test::HeadlessTest {
protected:
    // Everything here has to be in place before a case loads its scene. The session and the sound
    // manager are marked to survive loading, since a scene change would otherwise take them away,
    // and some cases load several nights in a row.
    void SetUp() override {
        vessim::registerGameContent();
        windowtest::placeGlobalCanvas();
        engine::Prefs::setInt(TutorialVessimMeta::RESOURCE_NAME, 1);  // a returning player: the first night's overlay was seen
        engine::GameObject* session = engine::GameObject::create("Session");
        session->addComponent<SessionRecorder>();
        engine::dontDestroyOnLoad(session);
        engine::dontDestroyOnLoad(SoundManager::build(nullptr));
        recorder = &engine::Audio::useRecordingBackend();
        // One main survivor (5) and two bots (1 and 2) make the three survivors that the survivor
        // list case counts.
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 5;
        RunEntry::nightBotPlayerIds = {1, 2};
    }

    // The night scene of `mode`, without monsters unless asked: the HUD is what is under test.
    VessimCitadelController* loadNight(PlayMode mode, bool monsters = false) {
        VessimCitadelController* night = nightlook::loadNight(mode);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The null result is still handed back, hence the guard below.
        EXPECT_NE(night, nullptr);
        if (night && !monsters) {
            frames(1);
            // Replaced by an empty function after the night's first frame, so that monsters do not
            // disturb door health, room state or toasts while a case is measuring them.
            night->spawnCheck = [] {};
        }
        return night;
    }

    // Steps the simulation until the condition holds and tells whether it did within the limit in
    // seconds. Callers assert on the result, so a condition that never comes fails the case and
    // does not hang it.
    bool runUntil(const std::function<bool()>& done, float limit) { return nightlook::runUntil(done, limit); }
    Room* bedUser() { return nightlook::bedUser(); }

    // Points at the backend installed in SetUp and does not own it. Its list of plays grows from
    // the start of the test, so a case that counts sounds clears it first.
    engine::RecordingAudioBackend* recorder = nullptr;
};

// ---- timers ------------------------------------------------------------------------------------

TEST_F(NightHudTest, AReaperCountdownShowsEachSecondFrom24AndTicksTheLastTenThenGoes) {
    loadNight(PlayMode::Reaper);
    auto* countdown = find<UiDirectorCooldownBoss>("CooldownBoss");
    ASSERT_NE(countdown, nullptr);
    // The countdown object disappears during the wait. The Ref turns false when that happens,
    // while the bare pointer would be left dangling.
    const engine::Ref<UiDirectorCooldownBoss> live(countdown);
    std::vector<std::string> shown;
    recorder->clear();
    ASSERT_TRUE(runUntil(
        [&] {
            if (!live) return true;
            const std::string text = live->textCooldown->text();
            // A text is stored only when it differs from the last one, which reduces some 60
            // frames a second to one entry per displayed value. Entry i therefore reads 24 - i:
            // entry 14 shows 10 and entry 23 shows 1.
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            return false;
        },
        40.f));
    // The 0 is written on the frame the countdown goes, so it is never seen after a frame.
    ASSERT_EQ(shown.size(), 24u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown.front(), "The night begins in 24");
    EXPECT_EQ(shown[14], "The night begins in 10");
    EXPECT_EQ(shown.back(), "The night begins in 1");
    const auto ticks = recorder->plays("countdownTick");
    ASSERT_EQ(ticks.size(), 11u) << "10, 9, ..., 1 and 0";
    // runUntil stops on the very frame the Ref went false, so the current frame count is still
    // that of the countdown's end. Running a further frame before this check would break it.
    EXPECT_EQ(ticks.back().frame, engine::Time::frameCount()) << "the last tick on the frame it went away";
    // The tolerance of 0.05 s is three frames at 60 frames a second, which leaves room for a tick
    // landing on the next whole frame.
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i].time - ticks[i - 1].time, 1.0, 0.05);
    EXPECT_LE(VessimCitadelController::instance()->prepairationTime(), 0.f);
}

TEST_F(NightHudTest, TheDawnTimerMovesToItsPlaceAt30SecondsAndStopsAtDawn) {
    VessimCitadelController* night = loadNight(PlayMode::Suvival);
    auto* timer = find<UiSurvivalMapTimer>("SurvivalMapTimer");
    ASSERT_NE(timer, nullptr);
    // Both positions are read before the night runs, since the timer's own transform is what moves
    // later on.
    const engine::Vector3 home = timer->transform()->localPosition();
    const engine::Vector3 place = timer->endingPoint->localPosition();
    ASSERT_TRUE(runUntil([&] { return night->elapsedTime() > 0.f; }, 40.f));
    EXPECT_EQ(timer->textTime->text(), "04:00");

    // Stops with just under 31.5 s left, safely ahead of the 30 s mark. The 2.5 s that follow use
    // about 1.5 s to reach the mark and leave about 1 s for the move and the scaling, ending near
    // 29 s. That is why only the prefix 00:2 is compared.
    ASSERT_TRUE(runUntil([&] { return night->timeleftForDawn() < 31.5f; }, 260.f));
    EXPECT_EQ(timer->transform()->localPosition().y, home.y) << "not before 30 s are left";
    EXPECT_FLOAT_EQ(timer->transform()->localScale().x, 1.f);
    seconds(2.5f);
    EXPECT_NEAR(timer->transform()->localPosition().y, place.y, 0.01f);
    EXPECT_NEAR(timer->transform()->localScale().x, UiSurvivalMapTimer::EMPHASIS_SCALE, 1e-4f);
    EXPECT_EQ(timer->textTime->text().substr(0, 4), "00:2");

    ASSERT_TRUE(runUntil([&] { return night->timeleftForDawn() <= 0.f; }, 40.f));
    seconds(1.5f);
    // Taken 1.5 s after dawn and compared again 5 s later, so a timer that kept counting or began
    // to wrap would show a different text.
    const std::string atDawn = timer->textTime->text();
    EXPECT_EQ(atDawn, "00:00");
    seconds(5.f);
    EXPECT_EQ(timer->textTime->text(), atDawn) << "no update after dawn";
    EXPECT_NEAR(timer->transform()->localPosition().y, place.y, 0.01f) << "it stays at its place";
}

TEST_F(NightHudTest, EachPieceKeepsToTheNightsItBelongsTo) {
    // One row per kind of night, with a flag for each piece whose presence depends on it. The
    // pieces checked without a flag in the loop are expected in all three.
    struct Case {
        PlayMode mode;
        bool dawnTimer, wallet, shortcuts, doorBar, props;
    };
    // The nights are loaded one after another in the same engine, so the false flags also prove
    // that nothing is left over. The endless night must not find the survival night's dawn timer,
    // and the reaper night must find both wallet singletons empty after the endless night had
    // them.
    for (const Case& c : {Case{PlayMode::Suvival, true, true, true, false, true},
                          Case{PlayMode::Endless, false, true, false, true, true},
                          Case{PlayMode::Reaper, false, false, true, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        loadNight(c.mode);
        frames(2);
        EXPECT_EQ(find<UiSurvivalMapTimer>("SurvivalMapTimer") != nullptr, c.dawnTimer);
        EXPECT_EQ(UiDirectorIngameGold::instance().get() != nullptr, c.wallet);
        EXPECT_EQ(UiDirectorIngameEnergy::instance().get() != nullptr, c.wallet);
        EXPECT_EQ(find<UiDirectorPlayerShortcut>("PlayerShortcut") != nullptr, c.shortcuts);
        EXPECT_EQ(find<UiDirectorDoorHpEndless>("DoorHpEndless") != nullptr, c.doorBar);
        EXPECT_EQ(find<UiDirectorPropRepair>("PropRepair") != nullptr, c.props) << "no user survivor, no props";
        EXPECT_EQ(find<UiDirectorPropShield>("PropShield") != nullptr, c.props);
        EXPECT_NE(find<UiDirectorCooldownBoss>("CooldownBoss"), nullptr);
        EXPECT_NE(find<UiGameInformer>("GameInformer"), nullptr);
        auto* profile = find<UiDirectorPlayerProfile>("PlayerProfile");
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->textPlayerId->text(), std::to_string(GameSetting::supportUUID()));
    }
    EXPECT_EQ(h.exceptions(), 0);
}

// The reaper's level bar scatters its blood seeds with the HUD's own draws: a night plays the same
// however many seeds fly.
TEST_F(NightHudTest, TheReaperBarsSeedsNeverDrawFromTheSharedGenerator) {
    loadNight(PlayMode::Reaper);
    frames(2);
    engine::GameObject* levelGo = engine::GameObject::find("ReaperLevel");
    ASSERT_NE(levelGo, nullptr);
    auto* level = levelGo->getComponent<UiDirectorReaperLevel>();
    ASSERT_NE(level, nullptr);
    // This has to be a copy. Comparing the generator's whole state shows even a single draw, and a
    // reference would only compare the generator with itself.
    const std::mt19937_64 before = engine::Random::generator();
    // The handler is called directly and no frame runs before the comparison, so draws made by the
    // night itself cannot blur the result.
    level->OnEvent(OnReaperXpUpdatedEvent{12});
    int seeds = 0;
    // Counts active objects whose name starts with BloodSeed. The pool's own name starts the same
    // way and is left out, and idle seeds waiting in the pool are inactive and not counted.
    for (engine::Transform* t : levelGo->getComponentsInChildren<engine::Transform>())
        seeds += t->gameObject()->name().rfind("BloodSeed", 0) == 0 && t->gameObject()->name() != "BloodSeedPool" &&
                 t->gameObject()->activeInHierarchy();
    EXPECT_EQ(seeds, 12) << "one seed a point";
    EXPECT_TRUE(before == engine::Random::generator()) << "the scatter comes from the HUD's own draws";
}

// ---- monster toasts ----------------------------------------------------------------------------

TEST_F(NightHudTest, MonsterInformsRiseAsToastsAndAnUnknownKindShowsNone) {
    loadNight(PlayMode::Suvival);
    auto* informer = find<UiGameInformer>("GameInformer");
    ASSERT_NE(informer, nullptr);
    ObjectPoolerInactive* pool = informer->toastPooler.get();
    ASSERT_NE(pool, nullptr);
    // The pool keeps its finished toasts as inactive objects, so the active ones are those on
    // screen. The list is built anew on each call because toasts come and go between checks.
    const auto activeToasts = [pool] {
        std::vector<UiInformToast*> out;
        for (const auto& go : pool->pooled())
            if (go && go->activeSelf()) out.push_back(go->getComponent<UiInformToast>());
        return out;
    };
    // A value cast from outside the handled kinds must be ignored and must not bring up an empty
    // toast.
    GameInformEvent::trigger(static_cast<InformType>(7));
    frames(1);
    EXPECT_TRUE(activeToasts().empty());

    GameInformEvent::trigger(InformType::BossEscape);
    GameInformEvent::trigger(InformType::BossUpgrade, 4, "");
    GameInformEvent::trigger(InformType::BossSkill, 0, "Frenzy");
    frames(1);
    std::vector<UiInformToast*> toasts = activeToasts();
    ASSERT_EQ(toasts.size(), 3u) << "several toasts at once";
    // Collected in a set because the pool's order says nothing about the order in which the events
    // were sent. Three distinct texts also show that no toast overwrote another.
    std::set<std::string> texts;
    for (UiInformToast* t : toasts) texts.insert(t->textInform->text());
    EXPECT_EQ(texts, (std::set<std::string>{
                         LocalizationHelper::getLocalizedText(HudTexts::TERM_BOSS_ESCAPE),
                         LocalizationHelper::getLocalizedText(HudTexts::TERM_BOSS_UPGRADE, {"4"}),
                         LocalizationHelper::getLocalizedText(HudTexts::TERM_BOSS_SKILL, {"Frenzy"}),
                     }));

    // The checks follow one toast through its life: at 1 s it has risen and is still opaque, at
    // 1.7 s it is 0.3 s into its fade, and at 2.2 s it has gone back to the pool.
    seconds(1.f);
    EXPECT_GT(toasts[0]->transform()->localPosition().y, 40.f);
    EXPECT_FLOAT_EQ(toasts[0]->canvasGroup->alpha(), 1.f) << "full until 1.4 s";
    seconds(0.7f);
    EXPECT_LT(toasts[0]->canvasGroup->alpha(), 0.8f);
    seconds(0.5f);
    EXPECT_TRUE(activeToasts().empty()) << "back in the pool after 2 s";
    GameInformEvent::trigger(InformType::BossEscape);
    frames(1);
    ASSERT_EQ(activeToasts().size(), 1u);
    EXPECT_FLOAT_EQ(activeToasts()[0]->canvasGroup->alpha(), 1.f) << "a reused toast starts over";
    EXPECT_LT(activeToasts()[0]->transform()->localPosition().y, 5.f);
}

// ---- wallet counters ---------------------------------------------------------------------------

TEST_F(NightHudTest, TheWalletCountersShowTheUsersBalanceOnEveryResourceNotice) {
    loadNight(PlayMode::Suvival);
    // The survivors are placed some time after the scene has loaded, so Player::main() is null at
    // first and has to be waited for.
    ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
    UiDirectorIngameGold* gold = UiDirectorIngameGold::instance().get();
    UiDirectorIngameEnergy* energy = UiDirectorIngameEnergy::instance().get();
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(energy, nullptr);
    // The values sit on both sides of the short form: 999,999 is written in full, 1,000,000
    // becomes 1M without decimals, and 1,234,567 is shown as 1.23M. Writing the fields changes no
    // label; the notice does, and it is handled at once, so no frame is needed before reading.
    Player::main()->gold = 999999;
    Player::main()->energy = 1234567;
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_EQ(gold->textValueUI->text(), "999,999");
    EXPECT_EQ(energy->textValueUI->text(), "1.23M");
    Player::main()->gold = 1000000;
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_EQ(gold->textValueUI->text(), "1M");
}

// The counters hold no pointer of their own to the player they show: once the survivor is gone they
// read nothing (never a freed survivor), and the repair prop does nothing.
TEST_F(NightHudTest, OnceTheUsersSurvivorIsGoneTheWalletReadsZeroAndTheRepairDoesNothing) {
    loadNight(PlayMode::Suvival);
    ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
    EXPECT_EQ(HudPlayer::main(ControlledMode::VessimCitadel), static_cast<HudPlayer*>(Player::main()));
    EXPECT_EQ(HudPlayer::main(ControlledMode::TowerDefense), nullptr) << "no tower-defence hero in a night";
    UiDirectorIngameGold* gold = UiDirectorIngameGold::instance().get();
    ASSERT_NE(gold, nullptr);
    // A balance other than zero is shown first, so that the later 0 proves the counter was
    // rewritten and had not simply been empty all along.
    Player::main()->gold = 4321;
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_EQ(gold->textValueUI->text(), "4,321");

    engine::destroy(Player::main()->gameObject());
    // Gives the destruction time to take effect before Player::main() is expected to be null.
    seconds(0.1f);
    ASSERT_EQ(Player::main(), nullptr);
    EXPECT_EQ(HudPlayer::main(ControlledMode::VessimCitadel), nullptr);
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_EQ(gold->textValueUI->text(), "0");
    auto* repair = find<UiDirectorPropRepair>("PropRepair");
    ASSERT_NE(repair, nullptr);
    tap(repair);
    EXPECT_FLOAT_EQ(repair->cooldownFill->fillAmount(), 0.f) << "nothing to repair with";
}

// ---- prop buttons ------------------------------------------------------------------------------

TEST_F(NightHudTest, RepairFiresOnceAndItsFillStepsDownEachSecond) {
    loadNight(PlayMode::Suvival);
    ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
    auto* repair = find<UiDirectorPropRepair>("PropRepair");
    ASSERT_NE(repair, nullptr);
    Room* room = bedUser();
    ASSERT_NE(room, nullptr);
    frames(1);
    EXPECT_FLOAT_EQ(repair->cooldownFill->fillAmount(), 0.f);
    tap(repair);
    EXPECT_FLOAT_EQ(repair->cooldownFill->fillAmount(), 1.f);
    // The second tap comes in the same frame, so the stored cooldown must stay exactly equal. A
    // repair that fired again would be free to rewrite it.
    const float afterTap = Player::main()->propRepairCooldownTime;
    tap(repair);
    EXPECT_EQ(Player::main()->propRepairCooldownTime, afterTap) << "a tap during the cooldown does nothing";

    // The fill changes only on whole-second steps.
    std::vector<float> fills{repair->cooldownFill->fillAmount()};
    // Covers 33 s, or 1980 frames, so the 30 s cooldown ends inside the loop. A full run gives 31
    // values, from 1 through 29/30 down to 0, and the bounds of 30 and 32 allow one step either
    // way. A fill that moved smoothly would add a value on nearly every frame and break the upper
    // bound.
    for (int i = 0; i < 33 * FPS; ++i) {
        frames(1);
        if (repair->cooldownFill->fillAmount() != fills.back()) fills.push_back(repair->cooldownFill->fillAmount());
    }
    ASSERT_GE(fills.size(), 30u);
    EXPECT_NEAR(fills[1], 29.f / 30.f, 0.01f);
    EXPECT_FLOAT_EQ(fills.back(), 0.f);
    EXPECT_LE(fills.size(), 32u) << "about one change a second";
    EXPECT_TRUE(Player::main()->canUsePropRepair());
}

TEST_F(NightHudTest, TheShieldIsRaisedOnlyThroughASucceedingAdGate) {
    loadNight(PlayMode::Suvival);
    ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
    auto* shield = find<UiDirectorPropShield>("PropShield");
    ASSERT_NE(shield, nullptr);
    Room* room = bedUser();
    ASSERT_NE(room, nullptr);
    frames(1);

    // No ticket, no ad ready: the gate does not succeed.
    FreeAdTicketHelper::setValue(0, false);
    tap(shield);
    // Leaves the gate time to finish without success, so a shield granted late would be caught as
    // well.
    seconds(1.5f);
    EXPECT_FALSE(room->isDoorInvincible());
    EXPECT_FLOAT_EQ(shield->cooldownFill->fillAmount(), 0.f);
    EXPECT_TRUE(Player::main()->canUsePropShield());

    // A free-ad ticket pays for it at once.
    FreeAdTicketHelper::setValue(1, false);
    tap(shield);
    EXPECT_EQ(FreeAdTicketHelper::value(), 0);
    EXPECT_TRUE(room->isDoorInvincible());
    EXPECT_FLOAT_EQ(shield->cooldownFill->fillAmount(), 1.f);
    seconds(1.05f);
    // One step of the 180 s cooldown is about 0.0056, so a tolerance of 0.002 tells 179/180 from
    // both a full fill and the next step.
    EXPECT_NEAR(shield->cooldownFill->fillAmount(), 179.f / 180.f, 0.002f);
}

TEST_F(NightHudTest, ABrokenRoomAsksNoAdForTheShield) {
    loadNight(PlayMode::Suvival);
    ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
    auto* shield = find<UiDirectorPropShield>("PropShield");
    Room* room = bedUser();
    ASSERT_NE(room, nullptr);
    frames(1);
    // The ticket is there on purpose: had the gate been asked, it would have been paid with and
    // the value would have dropped to 0. A remaining 1 shows that the broken room stopped the tap
    // earlier.
    FreeAdTicketHelper::setValue(1, false);
    room->setBroken();
    tap(shield);
    EXPECT_EQ(FreeAdTicketHelper::value(), 1) << "a broken room cannot ask for the shield";
    EXPECT_FALSE(room->isDoorInvincible());
    EXPECT_FLOAT_EQ(shield->cooldownFill->fillAmount(), 0.f);
}

TEST_F(NightHudTest, TheStunButtonExistsOnlyWithItsBuffDecidedWhenTheSurvivorsArePlaced) {
    // The night without the talent has to come first, because the talent is granted during the
    // second pass and nothing here takes it away again.
    for (const bool buff : {false, true}) {
        SCOPED_TRACE(buff);
        // Granted before the scene loads, so that the survivor already has the buff when it is
        // placed and the button decides whether to stay.
        if (buff) TalentHelperVc::setOwnedTalent(STUN_TALENT);
        loadNight(PlayMode::Suvival);
        auto* stun = find<UiDirectorPropStun>("PropStun");
        ASSERT_NE(stun, nullptr);
        EXPECT_FALSE(stun->content->activeSelf()) << "nothing shows before the survivors exist";
        // Without the buff the button's object is destroyed, and only the Ref can be asked about
        // it afterwards.
        const engine::Ref<UiDirectorPropStun> live(stun);
        ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
        EXPECT_EQ(Player::main()->persistentBuff.hasSkillStun, buff);
        frames(2);
        if (!buff) {
            EXPECT_FALSE(live) << "no buff: no button for the whole night";
            continue;
        }
        ASSERT_TRUE(live);
        EXPECT_TRUE(live->content->activeSelf());
        ASSERT_NE(bedUser(), nullptr);
        frames(1);
        tap(live.get());
        EXPECT_FLOAT_EQ(live->cooldownFill->fillAmount(), 1.f);
        EXPECT_FALSE(Player::main()->canUsePropStun());
    }
}

// ---- survivor list -----------------------------------------------------------------------------

TEST_F(NightHudTest, TheSurvivorListPutsTheUserFirstBlinksUnderAttackAndMarksTheDead) {
    VessimCitadelController* night = loadNight(PlayMode::Suvival);
    auto* list = find<UiDirectorPlayerShortcut>("PlayerShortcut");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(runUntil([&] { return night->listPlayer().size() == 3u; }, 5.f));
    frames(1);
    std::vector<ILvPlayerShortcut*> items;
    // Inactive children of the list are skipped, so the items line up with the survivors on show.
    for (engine::Transform* child : list->transform()->children())
        if (child->gameObject()->activeSelf()) items.push_back(child->gameObject()->getComponent<ILvPlayerShortcut>());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->player.get(), Player::main()) << "the user first, though the night lists it last";
    EXPECT_TRUE(items[0]->mainPlayerMarker->activeSelf());
    EXPECT_FALSE(items[1]->mainPlayerMarker->activeSelf());
    // The user is moved to the front and the night's first survivor follows, so item 1 belongs to
    // entry 0 of the night's list.
    EXPECT_EQ(items[1]->player.get(), night->listPlayer()[0].get());

    // A bot's room is attacked: its item blinks; a second monster changes nothing; both leave.
    Player* bot = items[1]->player.get();
    ASSERT_NE(bedUser(), nullptr);
    Room* botRoom = nullptr;
    // Takes a room other than the user's, since an attack on the user's room would make the wrong
    // item blink.
    for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom)
        if (room && room.get() != Player::main()->room.get()) botRoom = room.get();
    ASSERT_NE(botRoom, nullptr);
    // The event names a room and not a survivor, so the bot needs to hold this room before its
    // item can react.
    bot->room = botRoom;
    // The number tells how many monsters are at the room. Below, a leave with 1 keeps the item
    // blinking and a leave with 0 ends it.
    OnBossInteractRoomEvent::trigger(BossInteraction::Attack, 1, botRoom);
    EXPECT_TRUE(items[1]->isBlinking);
    EXPECT_FALSE(items[0]->isBlinking);
    seconds(0.35f);
    // The marker is already above 0.2 here, so a fade that restarted on the second attack would
    // fall to near 0 and miss the later bound of midway - 0.05.
    const float midway = items[1]->hitMarker->color().a;
    EXPECT_GT(midway, 0.2f);
    OnBossInteractRoomEvent::trigger(BossInteraction::Attack, 2, botRoom);
    frames(1);
    EXPECT_GE(items[1]->hitMarker->color().a, midway - 0.05f) << "no restart from 0";
    OnBossInteractRoomEvent::trigger(BossInteraction::Leave, 1, botRoom);
    EXPECT_TRUE(items[1]->isBlinking);
    OnBossInteractRoomEvent::trigger(BossInteraction::Leave, 0, botRoom);
    EXPECT_FALSE(items[1]->isBlinking);
    EXPECT_FLOAT_EQ(items[1]->hitMarker->color().a, 0.f);
    seconds(1.f);
    EXPECT_FLOAT_EQ(items[1]->hitMarker->color().a, 0.f) << "the fade is stopped, not paused";

    // Dies under attack: the blinking stops and the killed mark shows, on its item only.
    OnBossInteractRoomEvent::trigger(BossInteraction::Attack, 1, botRoom);
    // Only the event is sent and the bot itself is not killed, which shows that the list marks the
    // dead from the event alone.
    EventManager::TriggerEvent(OnPlayerDie(engine::Ref<Player>(bot)));
    EXPECT_FALSE(items[1]->isBlinking);
    EXPECT_FLOAT_EQ(items[1]->hitMarker->color().a, 0.f);
    EXPECT_TRUE(items[1]->killedMarker->activeSelf());
    EXPECT_FALSE(items[0]->killedMarker->activeSelf());
    EXPECT_FALSE(items[2]->killedMarker->activeSelf());

    // A tap carries the camera to the survivor (as near as its limits let it), keeping its depth.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float z = camera->transform()->position().z;
    night->setUiDragging();
    // Read before the tap as the target of the glide. A survivor near the edge of the map cannot
    // be centred, so the expected point is this position after the camera's own limiter has
    // clamped it.
    const engine::Vector3 at = items[2]->player->transform()->position();
    tap(items[2]);
    engine::Engine::runSeconds(CameraGlide::SECONDS + 0.1f);
    const auto* limiter = camera->getComponent<CameraAreaLimiter>();
    ASSERT_NE(limiter, nullptr);
    const engine::Vector2 there = limiter->clampPoint({at.x, at.y});
    EXPECT_FLOAT_EQ(camera->transform()->position().x, there.x);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, there.y);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, z);
}

// ---- endless door bar ----------------------------------------------------------------------------

TEST_F(NightHudTest, TheEndlessDoorBarShowsNothingUntilTheUserLiesDownThenItsDoorsShare) {
    loadNight(PlayMode::Endless);
    auto* bar = find<UiDirectorDoorHpEndless>("DoorHpEndless");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(runUntil([] { return Player::main() != nullptr; }, 5.f));
    // The survivor exists by now but has no room, so a full second must pass without the bar
    // showing anything.
    seconds(1.f);
    EXPECT_FALSE(bar->content->activeSelf());
    EXPECT_FALSE(bar->room);
    Room* room = bedUser();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->door.get(), nullptr);
    seconds(0.15f);
    EXPECT_TRUE(bar->content->activeSelf());
    EXPECT_EQ(bar->room.get(), room);
    EXPECT_EQ(bar->textPercent->text(), "100%");
    const double max = static_cast<double>(room->door->maxHp());
    // changeHp takes a difference, so this removes all but 1234/5000 of the maximum. With a
    // maximum of 5000 it would be -3766, leaving 1234. The share of 24.68% is written as 24%,
    // where rounding would give 25%, while the bar itself keeps the fraction 0.2468.
    room->door->changeHp(-(max - max * 1234.0 / 5000.0));
    seconds(0.15f);
    EXPECT_EQ(bar->textPercent->text(), "24%") << "24.68 cut down";
    EXPECT_NEAR(bar->progressBar->value(), 0.2468f, 0.001f);
}

// ---- tower defence ------------------------------------------------------------------------------

TEST_F(NightHudTest, InTowerDefenceTheWalletAndTheRepairFollowTheTowerDefencePlayer) {
    // The session's mode is set before the scene loads, so the HUD pieces shared with the night
    // find the tower-defence player and not a survivor.
    if (SessionRecorder* session = SessionRecorder::instance().get()) session->setLastGameMode(GameplayType::TowerDefense);
    engine::Prefs::setInt(TutorialTdMeta::RESOURCE_NAME, 1);  // a returning player: the first run's overlay was seen
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_TOWER_DEFENSE));
    // Waits for more than the hero's existence: the repair also has to be usable, or the tap
    // further down would do nothing.
    ASSERT_TRUE(runUntil([] { return TdPlayer::main() && TdPlayer::main()->canUsePropRepair(); }, 40.f));
    TdPlayer* hero = TdPlayer::main();
    UiDirectorIngameGold* gold = UiDirectorIngameGold::instance().get();
    ASSERT_NE(gold, nullptr);
    // updateGold adds to the balance, so the present gold is subtracted to land on exactly
    // 1,234,567 whatever the run started with.
    hero->updateGold(1234567 - hero->gold());
    PlayerResourceUpdatedEvent::trigger();
    EXPECT_EQ(gold->textValueUI->text(), "1.23M");
    auto* repair = find<UiDirectorPropRepair>("PropRepair");
    ASSERT_NE(repair, nullptr);
    tap(repair);
    EXPECT_FLOAT_EQ(hero->propRepairCooldownTime(), TdPlayer::PROP_REPAIR_COOLDOWN);
    EXPECT_FLOAT_EQ(repair->cooldownFill->fillAmount(), 1.f);
    // Just over one second gives a single step of the 30 s cooldown, from 1 to 29/30. The
    // tolerance of 0.01 is well below the step of about 0.033.
    seconds(1.02f);
    EXPECT_NEAR(repair->cooldownFill->fillAmount(), 29.f / 30.f, 0.01f);
    EXPECT_FALSE(hero->canUsePropRepair());
}

// ---- keys --------------------------------------------------------------------------------------

TEST_F(NightHudTest, TheBackKeyDoesNothingInTheNightItself) {
    VessimCitadelController* night = loadNight(PlayMode::Suvival);
    // Waits until the preparation is over, so the key is pressed while the night itself is
    // running.
    ASSERT_TRUE(runUntil([&] { return night->elapsedTime() > 0.f; }, 40.f));
    const std::string scene = engine::SceneManager::activeSceneName();
    engine::Input::pressBackKey();
    frames(2);
    EXPECT_FALSE(night->isPausing());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), scene);
    // A reload of the same scene would keep its name, so the controller is compared as well.
    EXPECT_EQ(VessimCitadelController::instance(), night);
}

}  // namespace
