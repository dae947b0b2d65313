// The first-run windows (the intro story, the nickname and its validity, the tutorial stage
// choice), the value packs, and the lobby widgets with their timing.
#include "Game/Home/ILvWorkshopReward.h"
#include "Game/Home/LobbyWidgets.h"
#include "Game/Home/UiStageDayNight.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/ClientUser.h"
#include "Helper/DateTimeHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "HomeTestSupport.h"
#include "Game/Home/Windows/PopupNickName.h"
#include "Popup/PopupStory.h"
#include "Game/Home/Windows/PopupTutorialSelectStage.h"
#include "Game/Home/Windows/PopupValuePack.h"
#include "Kestrum/UI/ItemSprite.h"

namespace {

using hometest::HomeTest;

// A name is 3 to 20 characters as a reader counts them: a letter with the marks written on it is
// one, a spacing vowel sign one more; letters and digits are those of every script by category.
TEST(NicknameRule, ThreeToTwentyLettersOrDigitsOfAnyScriptCountedAsReadersSeeThem) {
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"ab", false},
        {"abc", true},
        {std::string(20, 'x'), true},
        {std::string(21, 'x'), false},
        {"ab cd", false},          // a space
        {"abc!", false},           // punctuation
        {"ab_c", false},
        {"Zoë", true},             // accented letters: three code points, four bytes
        {"Émilie", true},
        {"Юлия", true},            // another script
        {"山田太郎", true},
        {"ñ9", false},             // two code points however many bytes
        {"Player007", true},
        {"", false},
        {std::string("ab\xff"), false},  // not UTF-8
        {"日本語の名前は二十文字までです日本語の名前は", false},  // 21 code points
        {"ルーク", true},          // katakana with its long-vowel mark (a letter, Lm)
        {"สมชาย", true},           // Thai
        {"राम", true},             // Devanagari: a spacing vowel sign counts as a character
        {"தமிழ்", true},           // Tamil: the virama sits on its letter
        {"ab\u094D", false},  // a Devanagari virama adds no character
        {"\u1100\u1161\u1102\u1161", false},  // two conjoined Hangul syllables
        {"a b", false},
        {"Zoe\u0308", true},      // e with a combining diaeresis is one character
        {"ab\u0308", false},      // two characters however many marks
        {"a\u0308b\u0308c\u0308", true},
        {"\u0308ab", false},      // a mark with no letter to carry it
        {"ab\u200Dc", false},  // a zero-width joiner is neither letter nor digit
        {"\u0661\u0662\u0663", true},  // Arabic-Indic digits
        {"Ⅻab", false},            // a Roman numeral is a number but not a decimal digit
        {"abc\U0001F600", false},  // an emoji
        {"ab\xc0\xaf", false},      // an overlong sequence
        {"ab\xed\xa0\x80", false},  // an encoded surrogate
        {std::string(20, 'e') + "\u0301", true},  // twenty characters, twenty-one code points
    };
    for (const Case& c : cases) EXPECT_EQ(PopupNickName::isInputFieldValid(c.name), c.valid) << c.name;
}

class FirstRunTest : public HomeTest {};

TEST_F(FirstRunTest, TheNicknameWindowKeepsAnInvalidNameAndStoresAValidOne) {
    auto* window = dynamic_cast<PopupNickName*>(CanvasGlobal::instance()->showPopupNickName());
    ASSERT_NE(window, nullptr);
    frames(2);
    EXPECT_FALSE(window->notiInvalid->activeSelf());
    window->inputField->setText("ab");
    window->onClickButtonSave();
    EXPECT_TRUE(window->notiInvalid->activeSelf());
    window->inputField->setText("abc");  // editing hides the notice
    EXPECT_FALSE(window->notiInvalid->activeSelf());
    EXPECT_FALSE(window->onBackPress());
    engine::Ref<PopupNickName> ref(window);
    window->onClickButtonSave();
    EXPECT_TRUE(ClientUser::hasStoredUserName());
    seconds(1.f);
    EXPECT_FALSE(ref);  // closed once the name is stored
    h.restart();
    EXPECT_TRUE(ClientUser::hasStoredUserName());
}

TEST_F(FirstRunTest, TheStoryFilesEachPictureAndShowsStartOnlyAfterTheLastOneSettled) {
    auto* story = dynamic_cast<PopupStory*>(CanvasGlobal::instance()->showPopupStory());
    ASSERT_NE(story, nullptr);
    frames(2);
    ASSERT_EQ(story->listUiStory.size(), 3u);
    EXPECT_TRUE(story->listUiStory[0]->gameObject()->activeSelf());
    EXPECT_FALSE(story->buttonStart->activeSelf());
    // Skipping the text shows the next button at once.
    story->listUiStory[0]->skipTextAnimation();
    EXPECT_TRUE(story->listUiStory[0]->buttonNext->activeSelf());
    for (int i = 0; i < 3; ++i) {
        story->onClickButtonNextStory();
        EXPECT_FALSE(story->buttonStart->activeSelf());
        seconds(8.f);
        EXPECT_EQ(story->currentIndex, i + 1);
        EXPECT_EQ(story->listUiStory[static_cast<size_t>(i)]->image->parent(), story->container.get());
    }
    EXPECT_TRUE(story->buttonStart->activeSelf());
    EXPECT_FALSE(story->onBackPress());
    hometest::EnterLog entries;
    story->onClickButtonStart();
    story->onClickButtonStart();  // a second tap while the window closes enters nothing more
    EXPECT_EQ(entries.heard, 1);
    EXPECT_EQ(RunEntry::nightMainPlayerId, PopupStory::FIRST_HERO_ID);
    EXPECT_EQ(RunEntry::nightMapId, 1);
    seconds(3.f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_GAME_NIGHT);
}

TEST_F(FirstRunTest, TheTutorialPickerScrollsTheNightThenTheDayListAndClosesHalfASecondLater) {
    openHome(2, 3);
    seconds(1.f);
    auto* window = dynamic_cast<PopupTutorialSelectStage*>(CanvasGlobal::instance()->showPopupTutorialSelectStage());
    ASSERT_NE(window, nullptr);
    engine::Ref<PopupTutorialSelectStage> ref(window);
    frames(1);
    UiStageDayNight* stages = UiStageDayNight::instance();
    const int nightBefore = StageHelper::selectingNightIndex();
    const int dayBefore = StageHelper::selectingDayIndex();
    window->onDragListStageNight();
    seconds(1.f);
    EXPECT_EQ(stages->listOf(GameMode::Night)->focusingContentId(), nightBefore + 1);
    // The scrolled list's stage is the selection, saved as a player's own scroll saves it.
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Night);
    EXPECT_EQ(StageHelper::selectingNightIndex(), nightBefore + 1);
    window->onClickListStageDay();
    seconds(0.4f);
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());
    seconds(1.f);
    EXPECT_EQ(engine::GameObject::find("PopupTutorialSelectStage"), nullptr);
    EXPECT_FALSE(ref);
    // The day list already stood on its selected stage: it does not move, so nothing changes.
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Night);
    EXPECT_EQ(StageHelper::selectingDayIndex(), dayBefore);
    // What the steps selected is what the next start finds.
    h.quitAndRestart();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME));
    frames(2);
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Night);
    EXPECT_EQ(StageHelper::selectingDayIndex(), dayBefore);
    EXPECT_EQ(StageHelper::selectingNightIndex(), nightBefore + 1);
}

TEST_F(FirstRunTest, AValuePackIsBoughtOncePerLocalDay) {
    CanvasGlobal::instance()->showPopupValuePack();
    auto* found = engine::GameObject::find("PopupValuePack");
    ASSERT_NE(found, nullptr);
    auto* window = found->getComponent<PopupValuePack>();
    frames(2);
    // Each price carries its currency's icon; a pack an ad pays for shows none.
    int priced = 0;
    for (ILvPopupValuePack* pack : window->gameObject()->getComponentsInChildren<ILvPopupValuePack>()) {
        ASSERT_TRUE(pack->packageAsset && pack->iconPrice);
        const CurrencyType currency = pack->packageAsset->priceCurrency;
        SCOPED_TRACE(enumName(pack->packageType));
        EXPECT_EQ(pack->iconPrice->gameObject()->activeSelf(), currency != CurrencyType::Ad);
        if (currency == CurrencyType::Ad) continue;
        ++priced;
        EXPECT_EQ(pack->iconPrice->sprite().name(), ItemSprite::of(ProductPackageHelper::currencyToPackageRewardType(currency), 0));
    }
    EXPECT_GE(priced, 1);
    auto* tile = window->transform()->find("ILvPopupValuePackValuePack1")->gameObject()->getComponent<ILvPopupValuePack>();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->nodeButtonBuy->isPositive());
    EXPECT_TRUE(tile->iconAlarm->activeSelf());
    tile->showRewardList();  // as the base does once the price is paid
    EXPECT_FALSE(tile->nodeButtonBuy->isPositive());
    EXPECT_FALSE(tile->iconAlarm->activeSelf());
    EXPECT_EQ(ProductPackageHelper::getLastDayPurchasedPackage(PackageType::ValuePack1), 20260310);
    EXPECT_FALSE(tile->isAvailable());
    engine::Clock::setLocal(2026, 3, 11, 0, 0, 1);
    EXPECT_TRUE(tile->isAvailable());
    engine::Clock::setLocal(2026, 3, 9, 12);  // a clock set back keeps it unavailable
    EXPECT_FALSE(tile->isAvailable());
}

TEST_F(FirstRunTest, AWorkshopSlotShowsItsStateAndCountsDownToTheOwnersRefresh) {
    WorkshopInfo info;
    info.stepLimit = 2;
    info.cooldownMinutes = 10;
    info.rewardAmount = 200;
    std::vector<ILvWorkshopReward*> slots;
    for (int i = 0; i < 3; ++i) {
        auto* go = engine::createUiObject("Slot" + std::to_string(i));
        auto* slot = go->addComponent<ILvWorkshopReward>();
        for (auto* group : {&slot->groupReward, &slot->groupLocked, &slot->groupCooldown})
            *group = engine::createUiObject("Group", go);
        slots.push_back(slot);
    }
    int ended = 0;
    slots[1]->setRewardCountdownEndedCallback([&] { ++ended; });
    const RewardSnapshot snapshot{1, 90};
    for (int i = 0; i < 3; ++i) slots[static_cast<size_t>(i)]->setData(info, i, snapshot);
    EXPECT_TRUE(slots[0]->groupReward->activeSelf());
    EXPECT_FALSE(slots[0]->groupCooldown->activeSelf());
    EXPECT_TRUE(slots[1]->groupReward->activeSelf());
    EXPECT_TRUE(slots[1]->groupCooldown->activeSelf());
    EXPECT_TRUE(slots[2]->groupLocked->activeSelf());
    EXPECT_FALSE(slots[2]->groupReward->activeSelf());
    seconds(90.5f);
    EXPECT_EQ(ended, 0);
    seconds(1.f);
    EXPECT_EQ(ended, 1);
}

TEST_F(FirstRunTest, TheSidebarAndTheBubbleIgnoreRequestsTheyCannotTake) {
    auto* root = engine::createUiObject("Sidebar");
    auto* column = engine::createUiObject("Column", root);
    engine::RectTransform::cast(column->transform())->setSizeDelta({100, 400});
    auto* sidebar = root->addComponent<UiSidebar>();
    sidebar->layoutButton = engine::RectTransform::cast(column->transform());
    frames(1);
    sidebar->onClickButtonSidebar();  // expanded: collapses
    EXPECT_TRUE(sidebar->isCollapsed);
    seconds(0.5f);
    EXPECT_NEAR(sidebar->layoutButton->anchoredPosition().y, sidebar->collapsedHeight, 0.5f);
    sidebar->onClickButtonCollapse();  // collapsed already: nothing
    EXPECT_TRUE(sidebar->isCollapsed);
    sidebar->onClickButtonSidebar();
    EXPECT_FALSE(sidebar->isCollapsed);

    auto* bubbleGo = engine::createUiObject("Bubble");
    auto* bubble = bubbleGo->addComponent<FloatingMiniPopup>();
    bubble->hide();
    seconds(0.1f);
    bubble->show();  // during the hide: ignored
    seconds(0.5f);
    EXPECT_FALSE(bubbleGo->activeSelf());
}

TEST_F(FirstRunTest, TheReaperCardOpensFromTheEighthNight) {
    for (int night : {6, 7}) {
        StageHelper::setReached(GameMode::Night, night);
        auto* go = engine::createUiObject("Card");
        go->setActive(false);
        auto* card = go->addComponent<CardChallengeSoulReaper>();
        card->textUnlock = engine::createUiObject("Text", go)->addComponent<engine::Text>();
        card->buttonEnter = engine::createUiObject("Button", go)->addComponent<ButtonText>();
        go->setActive(true);
        EXPECT_EQ(card->buttonEnter->interactable(), night == 7) << night;
        EXPECT_EQ(card->textUnlock->gameObject()->activeSelf(), night < 7) << night;
    }
}

}  // namespace
