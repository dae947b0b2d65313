// Pictures of the magic book page and the citadel talent tree, drawn offscreen: the run must
// produce the files. Set VESSIM_SHOT_DIR to keep them for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BookTestSupport.h"
#include "Game/Home/HomePages.h"
#include "Game/Home/PageCastle.h"
#include "Helper/GoldHelper.h"
#include "Kestrum/UI/UiBuild.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/ProgressConstants.h"
#include "Helper/StageHelper.h"
#include "Helper/TalentHelperVc.h"
#include "Game/Home/Windows/PopupMagicBook.h"
#include "Game/Home/Windows/PopupTalentVessim.h"
#include "engine/render/RenderBackend.h"
#include "support/Pictures.h"

namespace {

using namespace booktest;

class BookScreenshotTest : public BookTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the test still goes
    // on to its later pictures.
    void shoot(const char* name) {
        ASSERT_TRUE(vessim::test::drawPicture(name, 2));
    }
};

TEST_F(BookScreenshotTest, TheMagicBookAndTheTalentTree) {
    // The fixture installs a small database made for tests. Its skills are replaced with the
    // shipped ones, so that the picture shows the game's real content.
    database->listSkill = PersistenceAsset::load(ProgressText::PATH_GAME_DATABASE)->listSkill;
    MagicBookHelper::setMagicBookLevel(HeroSkillId::ArcaneMissile, 4);
    MagicBookHelper::setMagicRune(HeroSkillId::ArcaneMissile, 200);
    GoldHelper::setValue(3000, true);
    global->showPopupMagicBook(skill(0));
    seconds(0.6f);
    shoot("book_magic_book.png");
    // The book is closed and given time to go, so that it does not stand over the talent tree in
    // the next picture.
    if (PopupMagicBook* w = window<PopupMagicBook>()) w->Close();
    seconds(0.5f);

    // The shipped tree, two talents owned.
    database->listTalentVessim = PersistenceAsset::load(ProgressText::PATH_GAME_DATABASE)->listTalentVessim;
    // Both talents of the first row and the left one of the second are owned, so the picture holds
    // owned and unowned talents together.
    TalentHelperVc::setOwnedTalent(database->listTalentVessim[0].talentLeft.id);
    TalentHelperVc::setOwnedTalent(database->listTalentVessim[0].talentRight.id);
    TalentHelperVc::setOwnedTalent(database->listTalentVessim[1].talentLeft.id);
    StageHelper::setReached(GameMode::Night, 2);
    global->showPopupTalentVessim();
    seconds(0.6f);
    shoot("book_talent_tree.png");
}

TEST_F(BookScreenshotTest, TheCastlePageInBothModes) {
    database->listSkill = PersistenceAsset::load(ProgressText::PATH_GAME_DATABASE)->listSkill;
    database->listTalentVessim = PersistenceAsset::load(ProgressText::PATH_GAME_DATABASE)->listTalentVessim;
    StageHelper::setReached(GameMode::Day, 5);
    MagicBookHelper::setMagicBookLevel(HeroSkillId::ArcaneMissile, 3);
    // The mode is chosen before the page is built, because the page picks its panel from the
    // selected mode.
    StageHelper::setSelectingGameMode(GameMode::Day);
    engine::GameObject* page = UiBuild::element("PageCastle", local->gameObject(), {1080, 1490});
    auto* castle = static_cast<PageCastle*>(HomeLobby::buildCastlePage(page));
    // The book grid adds one item a frame, so a picture taken too early would show it half filled.
    frames(20);
    shoot("book_castle_day.png");
    StageHelper::setSelectingGameMode(GameMode::Night);
    // An open page swaps its panels when this event comes, so the event has to follow the new
    // selection.
    OnGameModeChangedEvent::trigger();
    frames(3);
    // The picture's own check does not look at which panel was drawn. Without this line a picture
    // of the day panel could pass for the night one.
    ASSERT_TRUE(castle->panelNight->gameObject()->activeSelf());
    shoot("book_castle_night.png");
}

}  // namespace
