// Pictures of the loading scene, the five home pages and every window a player opens from the home
// screen, on each simulated device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../nightlook/NightLookSupport.h"
#include "GallerySupport.h"
#include "WidgetRects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "Game/Home/GearCard.h"
#include "Popup/GemItems.h"
#include "Game/Home/GemPanels.h"
#include "Game/Home/ILvStageMonster.h"
#include "Game/Home/ItemMagicBook.h"
#include "Helper/GemHelper.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/EnhancementStatDetail.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/Dialog.h"
#include "Popup/DialogConfirmUpgradeMagicBook.h"
#include "Popup/PopupAchievement.h"
#include "Game/Home/Windows/PopupAttribute.h"
#include "Popup/PopupBanners.h"
#include "Game/Home/Windows/PopupBossInfo.h"
#include "Game/Home/Windows/PopupBossPieceDetailed.h"
#include "Popup/PopupBuyStamina.h"
#include "Game/Brakkan/Windows/PopupCharacterInfoSvv.h"
#include "Popup/PopupCharacterInfoTd.h"
#include "Game/Home/Windows/PopupCharacterInfoVc.h"
#include "Popup/PopupCombineGem.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Game/Home/Windows/PopupGearInfo.h"
#include "Popup/PopupGemSupplyBox.h"
#include "Game/Home/Windows/PopupInlayGem.h"
#include "Popup/PopupListPackageReward.h"
#include "Game/Home/Windows/PopupMagicBook.h"
#include "Popup/PopupMonsterInfo.h"
#include "Game/Home/Windows/PopupNickName.h"
#include "Popup/PopupOpenGemChest.h"
#include "Game/Night/Windows/PopupPickSoulReaper.h"
#include "Game/Home/Windows/PopupPowerPoint.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupReport.h"
#include "Game/Night/Windows/PopupReady.h"
#include "Game/Night/Windows/PopupReadyEndless.h"
#include "Game/Night/Windows/PopupReadyReaper.h"
#include "Popup/PopupResearchMagicBook.h"
#include "Popup/PopupSelectLevel.h"
#include "Game/Brakkan/Windows/PopupSelectLevelSvv.h"
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"
#include "Popup/PopupSelectLanguage.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupSkillUpgradeSingle.h"
#include "Game/Night/Windows/PopupStartReaperGame.h"
#include "Popup/PopupStatDetail.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupSurvivalPass.h"
#include "Game/Brakkan/Windows/PopupTalentSurvivor.h"
#include "Game/Home/Windows/PopupTalentTowerDefense.h"
#include "Game/Home/Windows/PopupTalentVessim.h"
#include "Popup/PopupTryCharacter.h"
#include "Game/Home/Windows/PopupTutorialSelectStage.h"
#include "Game/Home/Windows/PopupUpgradedMagicBook.h"
#include "Game/Home/Windows/PopupValuePack.h"
#include "Popup/PopupWheel.h"
#include "Popup/PopupWorkshop.h"
#include "Helper/GameplayHelper.h"

namespace gallery {
namespace {

// Walks the home screen through its pages and windows and writes one picture at each stop. A test
// first puts the records it needs in place, opens home, turns the panel to a page and waits for
// it. It then either shoots the page or hands an opening call to shootWindow, which closes
// everything again so that the next window starts from a bare page. The two layout tests also
// measure widget rectangles before they shoot, so an overlap or a tile outside its box fails the
// test and does not depend on someone looking at the picture.
class HomeGallery : public GalleryTest {};

TEST_P(HomeGallery, TheLoadingSceneAndTheFivePages) {
    // Has to come before openReturningHome, which replaces the loading scene with home.
    shoot("loading");
    openReturningHome();
    const char* pages[] = {"home_shop", "home_hero", "home_play", "home_castle", "home_challenge"};
    // The loop index is both the page number and the place in `pages`, so the names must stay in
    // page order: page 0 is written as home_shop, page 4 as home_challenge.
    for (int32_t i = 0; i < 5; ++i) {
        panel->goToPage(i);
        // Gives the page change a second to finish before the current page is read and drawn.
        seconds(1.f);
        // A soft check, so that a page that did not turn is still pictured and the remaining pages
        // are still tried.
        EXPECT_EQ(panel->currentPage(), i) << pages[i];
        shoot(pages[i]);
    }
}

// A returning player after the first and after the sixth night, with the next night focused as a
// win leaves it: the play page's boxes, buttons and panels stand clear of one another, and so do
// the challenge cards' parts.
TEST_P(HomeGallery, ThePlayAndChallengePagesAfterNightOneAndNightSixHaveNoOverlaps) {
    // `cleared` serves as the night record and as the focused stage index. Stage indices count
    // from 0, so with 1 night cleared index 1 is the second night, the next one to play.
    for (const int cleared : {1, 6}) {
        SCOPED_TRACE(cleared);
        // Mode and stage are chosen before openHome, so that the play page comes up on them.
        // Setting them afterwards would leave the page built for the earlier selection.
        StageHelper::setSelectingGameMode(GameMode::Night);
        StageHelper::setSelectingStageIndex(GameMode::Night, cleared);
        openHome(0, cleared, 30);
        panel->goToPage(2);
        seconds(1.f);
        // The page is reached as the parent of UiDirectorTalent, so that object has to stay a
        // direct child of the page. The paths below are all relative to it.
        engine::GameObject* page = engine::GameObject::find("UiDirectorTalent")->transform()->parent()->gameObject();
        std::vector<std::string> names = {"UiSidebar/LayoutButton/DailyReward", "UiSidebar/LayoutButton/Wheel",
                                          "UiSidebar/LayoutButton/FreeDiamond", "UiSidebar/LayoutButton/SurvivalPass",
                                          "UiSidebar/LayoutButton/Achievement",
                                          "UiDirectorTalent", "TabDayNight", "ItemStageInfo", "ButtonEnter",
                                          "ButtonRaidDay", "ButtonRaidNight"};
        // Adds ten paths, Box0 to Box4 for the night list and the same for the day list. Only one
        // tab shows at a time, and shownWidgets passes on just the widgets that are shown, so both
        // lists can be named without asking which tab is up.
        for (const char* list : {"StageLists/ListNight/Box", "StageLists/ListDay/Box"})
            for (int i = 0; i < 5; ++i) names.push_back(list + std::to_string(i));
        // The page's own rectangle is what the picture shows of it.
        const std::string shot = "home_play_after_night" + std::to_string(cleared);
        // The check and the picture share one shot name, so a reported overlap can be looked up in
        // the file of that name.
        expectApart(shownWidgets(page, names), screenRect(page), shot);
        shoot(shot);
    }
    // The challenge page (open from night 5): each card's buttons clear of its pictures and prices.
    panel->goToPage(4);
    // This part runs after the loop and uses the home its last round opened, the one with six
    // nights cleared. Changing the order of {1, 6} would change what is pictured here while the
    // shot name still said night 6.
    seconds(1.f);
    // The same way to the page as above, this time through the tower defence card.
    engine::GameObject* challenge = engine::GameObject::find("CardTowerDefense")->transform()->parent()->gameObject();
    // Cards are listed by their parts and not as a whole, because a card and a button inside it
    // would cover one another. The endless card is the exception: it is listed whole, so none of
    // its parts may be added beside it.
    const std::vector<std::string> cards = {"CardEndlessChallenge", "CardChallengeSoulReaper/Title", "CardChallengeSoulReaper/Picture",
                                            "CardChallengeSoulReaper/ButtonEnter", "CardSurvivor/Title",
                                            "CardSurvivor/ButtonTalentSurvivor", "CardSurvivor/ButtonPlaySurvivor",
                                            "CardTowerDefense/Title", "CardTowerDefense/CharacterLayout",
                                            "CardTowerDefense/ButtonTalentTd", "CardTowerDefense/ButtonPlayTd", "Reapers"};
    expectApart(shownWidgets(challenge, cards), screenRect(challenge), "home_challenge_after_night6");
    shoot("home_challenge_after_night6");
}

// The day tab's stage box holds its reward strip: every chest tile lies inside the box.
TEST_P(HomeGallery, TheDayStageBoxHoldsItsRewardStrip) {
    // Set before openHome so that the play page opens on its day tab; the strip measured below
    // belongs to the day part of the stage box.
    StageHelper::setSelectingGameMode(GameMode::Day);
    openHome(0, 6, 30);
    panel->goToPage(2);
    seconds(1.f);
    engine::GameObject* box = engine::GameObject::find("ItemStageInfo");
    ASSERT_NE(box, nullptr);
    const engine::Rect inside = screenRect(box);
    // Asked for only to prove that the strip is shown: a hidden one would be left out and the size
    // would be 0. Without this, the loop below could measure tiles that nobody sees.
    const std::vector<Widget> tiles = shownWidgets(box, {"NodeDay_Night/Day/ChestsDay"});
    ASSERT_EQ(tiles.size(), 1u) << "the day's part is shown";
    int count = 0;
    // Takes the strip's direct children as its tiles, so another object placed straight under
    // ChestsDay would be measured and counted as a chest.
    for (engine::Transform* tile : box->transform()->find("NodeDay_Night/Day/ChestsDay")->children()) {
        const engine::Rect r = screenRect(tile->gameObject());
        // Compares left and right edges only, and touching the box's edge is allowed. In a box
        // from 20 to 520, a tile from 400 to 520 passes and one from 401 to 521 fails.
        EXPECT_TRUE(r.xMin() >= inside.xMin() && r.xMax() <= inside.xMax()) << "tile " << count << ": " << r.x << ".." << r.xMax()
                                                                             << " in " << inside.x << ".." << inside.xMax();
        ++count;
    }
    // Keeps the loop from passing on an empty strip, and fails when a chest is added or lost.
    EXPECT_EQ(count, 3);
    shoot("home_play_day");
}

// The settings, the shops, the pass, the daily features, the workshop and the first-run windows.
TEST_P(HomeGallery, TheMetaWindows) {
    openReturningHome();
    GoldHelper::setValue(5000, true);
    // The class in angle brackets is what must be open after the wait, while the string only names
    // the picture and the messages. The two are independent, so a copied line needs both changed.
    shootWindow<PopupSetting>("PopupSetting", [this] { global()->showPopupSetting(); });
    shootWindow<PopupSelectLanguage>("PopupSelectLanguage", [this] { global()->showPopupSelectLanguage(); });
    shootWindow<PopupFreeAdTicket>("PopupFreeAdTicket", [this] { global()->showPopupFreeAdTicket(); });
    shootWindow<PopupBuyStamina>("PopupBuyStamina", [this] { global()->showPopupBuyStamina(); });
    shootWindow<PopupBuyHeart>("PopupBuyHeart", [this] { global()->showPopupBuyHeart(); });
    shootWindow<PopupSurvivalPass>("PopupSurvivalPass", [this] { global()->showPopupSurvivalPass(); });
    shootWindow<PopupAchievement>("PopupAchievement", [this] { global()->showPopupAchievement(); });
    shootWindow<PopupDailyReward>("PopupDailyReward", [this] { global()->showPopupDailyReward(); });
    shootWindow<PopupWheel>("PopupWheel", [this] { global()->showPopupWheel(); });
    shootWindow<PopupWorkshop>("PopupWorkshop", [this] { global()->showPopupWorkshop(); });
    shootWindow<PopupWorkshopUpgrade>("PopupWorkshopUpgrade", [this] {
        // The info must be that of the same reward type as the first argument. The callback is
        // empty because the test never presses a button in this window.
        global()->showPopupWorkshopUpgrade(PackageRewardType::Gold, WorkshopHelper::getWorkshopInfo(PackageRewardType::Gold), [] {});
    });
    shootWindow<DialogConfirmAccelerateUpgrade>("DialogConfirmAccelerateUpgrade",
                                                [this] { global()->showDialogConfirmAccelerateUpgrade(40); });
    shootWindow<PopupRating>("PopupRating", [this] { global()->showPopupRating(); });
    shootWindow<PopupReport>("PopupReport", [this] { global()->showPopupReport(); });
    shootWindow<PopupValuePack>("PopupValuePack", [this] { global()->showPopupValuePack(); });
    shootWindow<PopupListPackageReward>("PopupListPackageReward", [this] {
        // The amounts 500, 20 and 3 put labels of three, two and one digits in one picture.
        global()->showPopupListPackageReward({PackageItem(PackageRewardType::Gold, 500), PackageItem(PackageRewardType::Diamond, 20),
                                              PackageItem(PackageRewardType::BlueprintStaff, 3)},
                                             "", false);
    });
    // Both monthly pass offers are plain Dialog windows, so the class check cannot tell one from
    // the other; only the opening call and the picture's name do.
    shootWindow<Dialog>("DialogPrivilegeMonthlyPass", [this] { global()->showDialogBuyPrivilegeMonthlyPass(); });
    shootWindow<Dialog>("DialogValueMonthlyPass", [this] { global()->showDialogBuyValueMonthlyPass(); });
    shootWindow<PopupStory>("PopupStory", [this] { global()->showPopupStory(); });
    shootWindow<PopupTutorialSelectStage>("PopupTutorialSelectStage", [this] { global()->showPopupTutorialSelectStage(); });
    shootWindow<PopupNickName>("PopupNickName", [this] { global()->showPopupNickName(); });
}

// The hero page's gear, gems and hero cards, and the monster cards.
TEST_P(HomeGallery, TheHeroAndCollectionWindows) {
    using G = GemGrade;
    using R = GearType;
    using E = GemEffect;
    // Fills the staff's three gem places with an epic gem, 0 for no gem, and a rare gem, so that
    // the gear window shows filled and empty places together. This and the gems below go in before
    // home opens.
    GemHelper::setInlaidGemInGearCurrentFormation(R::Staff, {p2::gemNumber(G::Epic, R::Staff, E::CritDmg), 0,
                                                             p2::gemNumber(G::Rare, R::Staff, E::SkillDmg)});
    // Five equal gems give the combine window something to combine. They also make sure the
    // inventory is not empty, which the inlay window's front() below relies on.
    for (int i = 0; i < 5; ++i) GemHelper::addGemToCurrentInventory(p2::gemNumber(G::Rare, R::Hood, E::CritDmg));
    GemHelper::addGemToCurrentInventory(p2::gemNumber(G::Legendary, R::Ring, E::SkillCd));
    openReturningHome();
    panel->goToPage(1);
    seconds(1.f);

    // Looks for the staff's card because that is the gear given gems above. The return ends the
    // loop, so onClick runs once even if several staff cards are live. With no such card nothing
    // opens, and shootWindow's own check fails the test.
    shootWindow<PopupGearInfo>("PopupGearInfo", [] {
        for (ItemGear* gear : everyLive<ItemGear>())
            if (gear->gearType == GearType::Staff) return gear->onClick();
    });
    // Clicks the first live gem tile; front() needs at least one, which the gems added before home
    // opened provide.
    shootWindow<PopupInlayGem>("PopupInlayGem", [] { everyLive<ItemGemInventory>().front()->onClick(); });
    // Goes through the panel's own button rather than a call on global(), so the button's wiring
    // is exercised as well.
    shootWindow<PopupCombineGem>("PopupCombineGem", [] {
        nightwin::press(everyLive<PanelLobbyInventory>().front(), "ButtonQuickCombine");
    });
    shootWindow<PopupAttribute>("PopupAttribute", [this] { global()->showPopupAttribute(); });
    shootWindow<PopupPowerPoint>("PopupPowerPoint", [this] { global()->showPopupPowerPoint(); });
    shootWindow<PopupCharacterInfoVc>("PopupCharacterInfoVc", [this] { global()->showPopupCharacterInfo(1); });
    shootWindow<PopupBossInfo>("PopupBossInfo", [this] { global()->showPopupBossInfo(1); });
    shootWindow<PopupBossPieceDetailed>("PopupBossPieceDetailed", [this] { global()->showPopupBossPieceDetailed(); });
    shootWindow<PopupGemSupplyBox>("PopupGemSupplyBox", [this] { global()->showPopupGemSupplyBox(GemSupplyType::Sparkling); });
    // Waits 1 s instead of the default 0.6 s, since the class check and the picture only come
    // after that wait.
    shootWindow<PopupOpenGemChest>("PopupOpenGemChest", [this] {
        global()->showPopupOpenGemChest(GemSupplyType::Common, GemSupplyBoxHelper::getGemRewardForBox(GemSupplyType::Common, 10));
    }, 1.f);
    // The monster cards are clicked from the play page, so the panel leaves the hero page here;
    // the windows above had to be shot before this.
    panel->goToPage(2);
    seconds(1.f);
    shootWindow<PopupMonsterInfo>("PopupMonsterInfo", [] { everyLive<ILvStageMonster>().front()->onClick(); });
}

// The castle page's magic book and its research, the citadel talent tree.
TEST_P(HomeGallery, TheBookWindows) {
    openReturningHome();
    GoldHelper::setValue(5000, true);
    // Level and runes are changed while home is open but before the castle page is turned to, so
    // that the page and the book windows come up with these values.
    MagicBookHelper::setMagicBookLevel(HeroSkillId::ArcaneMissile, 4);
    MagicBookHelper::setMagicRune(HeroSkillId::ArcaneMissile, 200);
    panel->goToPage(3);
    seconds(1.f);
    const auto skill = GameplayHelper::getSkillAsset(HeroSkillId::ArcaneMissile);
    // Stops the test here, because the lambdas below copy this pointer and hand it to the windows.
    ASSERT_NE(skill, nullptr);
    shootWindow<PopupMagicBook>("PopupMagicBook", [this, skill] { global()->showPopupMagicBook(skill); });
    // Opens the book first and the stat window over it. shootWindow closed the book of the line
    // before, so it has to be opened again here, and both windows are closed together after the
    // picture.
    shootWindow<PopupStatDetail>("PopupStatDetail", [this, skill] {
        global()->showPopupMagicBook(skill);
        global()->showPopupStatDetail(EnhancementStatDetail{12.f, 6.f, 3.f, 0.1f, 0, 0.05f}, 0.f);
    });
    // Again opened over the book: the upgrade window's call takes no skill, while the book under
    // it is opened for one.
    shootWindow<PopupSkillUpgradeSingle>("PopupSkillUpgradeSingle", [this, skill] {
        global()->showPopupMagicBook(skill);
        global()->showPopupSkillUpgradeSingle();
    });
    shootWindow<DialogConfirmUpgradeMagicBook>("DialogConfirmUpgradeMagicBook", [this] {
        // The numbers 800 and 40 are handed in directly and not worked out from the level and
        // runes set above, so the picture stays the same when upgrade prices change.
        global()->showDialogConfirmUpgradeMagicBook(800, 40, HeroSkillId::ArcaneMissile);
    });
    shootWindow<PopupResearchMagicBook>("PopupResearchMagicBook", [this] { global()->showPopupResearchMagicBook(); });
    shootWindow<PopupUpgradedMagicBook>("PopupUpgradedMagicBook", [this, skill] { global()->showPopupUpgradedMagicBook(skill); });
    shootWindow<PopupTalentVessim>("PopupTalentVessim", [this] { global()->showPopupTalentVessim(); });
}

// The challenge page's entries: the level lists, hero cards and talent trees of the other modes,
// the endless and reaper preparations, and the survival night's ready window.
TEST_P(HomeGallery, TheChallengeWindows) {
    openReturningHome();
    panel->goToPage(4);
    seconds(1.f);
    // These windows are opened by calls on global() and not by tapping the cards, so the challenge
    // page is only what lies behind them.
    shootWindow<PopupSelectLevelTd>("PopupSelectLevelTd", [this] { global()->showPopupSelectLevelTd(); });
    shootWindow<PopupCharacterInfoTd>("PopupCharacterInfoTd", [this] { global()->showPopupCharacterInfoTd(1); });
    shootWindow<PopupTalentTowerDefense>("PopupTalentTowerDefense", [this] { global()->showPopupTalentTowerDefense(); });
    shootWindow<PopupSelectLevelSvv>("PopupSelectLevelSvv", [this] { global()->showPopupSelectLevelSvv(); });
    shootWindow<PopupCharacterInfoSvv>("PopupCharacterInfoSvv", [this] { global()->showPopupCharacterInfoSvv(1); });
    shootWindow<PopupTalentSurvivor>("PopupTalentSurvivor", [this] { global()->showPopupTalentSurvivor(); });
    shootWindow<PopupReadyEndless>("PopupReadyEndless", [this] { global()->showPopupReadyEndless(); });
    shootWindow<PopupPickSoulReaper>("PopupPickSoulReaper", [this] { global()->showPopupPickSoulReaper(); });
    shootWindow<PopupReadyReaper>("PopupReadyReaper", [this] { global()->showPopupReadyReaper(); });
    shootWindow<PopupStartReaperGame>("PopupStartReaperGame", [this] { global()->showPopupStartReaperGame(); });
    // The night's ready window belongs over the play page, so the page is turned once the
    // challenge windows are done.
    panel->goToPage(2);
    seconds(1.f);
    shootWindow<PopupReady>("PopupReady", [this] { global()->showPopupReady(); });
    // Opens the ready window but looks for the try-character window, which has to come up over it
    // by itself. That is why it waits 1.2 s, twice the wait of the ready window's own picture
    // above; if it does not appear in that time, the test fails.
    shootWindow<PopupTryCharacter>("PopupTryCharacter", [this] { global()->showPopupReady(); }, 1.2f);
}

// Windows no game code opens yet, opened directly.
TEST_P(HomeGallery, TheWindowsNothingOpensYet) {
    openReturningHome();
    shootWindow<PopupGameOver>("PopupGameOver", [] { PopupGameOver::show(); });
    // The text is a sample handed straight to the window, so no puzzle has to be running.
    shootWindow<PopupPuzzleTargetStatus>("PopupPuzzleTargetStatus", [] { PopupPuzzleTargetStatus::show("3 / 5"); });
    shootWindow<PopupSelectLevel>("PopupSelectLevel", [this] { global()->showPopupSelectLevel(); });
}

// Runs each test above once per simulated device. deviceName turns the dash into an underscore
// because test names may not hold one, while picture files keep it: the test for notch_phone
// writes notch-phone_loading.png.
INSTANTIATE_TEST_SUITE_P(Devices, HomeGallery, ::testing::ValuesIn(devices()), deviceName);

}  // namespace
}  // namespace gallery
