/*
 * Builds the lobby's challenge page from cards of fixed size, placed by hand around the page's
 * centre. buildChallengePage adds the page component, lays out the endless and reaper cards
 * itself, then calls one helper for each of the two wide cards and places the boss row last.
 * Handlers that open a canvas window look the canvas up at the moment of the tap and do nothing
 * when there is none.
 */
#include "Game/Home/PageChallenge.h"

#include "Helper/CharacterHelperSvv.h"
#include "Game/Home/ILvPanelCharacterSvv.h"
#include "Game/Home/HomePages.h"
#include "Game/Home/CardChallengeSoulReaper.h"
#include "Game/Home/CardEndlessChallenge.h"
#include "Game/Home/ILvBossHome.h"
#include "Game/Home/LobbyBuild.h"
#include "Game/Home/PanelCharacterTd.h"
#include "Game/Home/UiDirectorTalent.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"

namespace HomeLobby {
namespace {

// The challenge page stacks its cards (endless and reaper side by side, survivor, tower defence).
constexpr engine::Vector2 kChallengeCardSize{900, 300};

// Centres the heroes' cells by its own arithmetic, where the tower-defence card leaves that to a
// layout group.
void buildSurvivorCard(engine::GameObject* page, engine::Vector2 pos) {
    engine::GameObject* card = UiBuild::element("CardSurvivor", page, kChallengeCardSize, pos);
    UiBuild::image(card, "Home/Card/Survivor");
    UiBuild::label("Title", card, "Survivor", {800, 70}, {0, 105}, style(50, UiBuild::titleColor(), true));
    const auto& roster = CharacterHelperSvv::listPlayerInfo();
    const float cell = 100, gap = 14;
    // n cells have n - 1 gaps: five heroes take 5 * 114 - 14 = 556 units. Eight take 898 and just
    // fit the 900-wide card; a ninth would stick out. For an empty roster the value is -14, but
    // the loop that uses it does not run.
    const float width = static_cast<float>(roster.size()) * (cell + gap) - gap;
    for (size_t i = 0; i < roster.size(); ++i) {
        // The centre of cell i, counted from the row's left edge: with five heroes the first is at
        // -278 + 50 = -228 and the last at -228 + 4 * 114 = 228.
        const float x = -width / 2 + cell / 2 + static_cast<float>(i) * (cell + gap);
        engine::GameObject* go = UiBuild::element("ILvPanelCharacterSvv" + std::to_string(i), card, {cell, cell}, {x, 10});
        auto* item = go->addComponent<ILvPanelCharacterSvv>();
        item->imageCharacter = UiBuild::image(go, "Icons/Hero/" + std::to_string(roster[i].id));
        // The mark hangs below its cell. The cell is centred at 10, so the mark's lower edge is at
        // 10 - 60 - 6 = -56 in the card, 21 above the buttons' top edge at -77.
        engine::GameObject* mark = UiBuild::element("NodeActive", go, {cell, 12}, {0, -cell / 2 - 10});
        UiBuild::image(mark, "UI/White", engine::Palette::get("buttonPrimary"), false);
        item->nodeActive = mark->addComponent<ItemNode>();
        item->setData(&roster[i]);
        // The window is opened with the position in the roster, not with the hero's id. The
        // handler keeps its own copy, as i is gone by the time of a tap.
        const auto index = static_cast<int32_t>(i);
        go->addComponent<engine::Button>()->onClick().add([index] {
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupCharacterInfoSvv(index);
        });
    }
    ButtonText* talents = UiBuild::textButton("ButtonTalentSurvivor", card, "UI/Button", "Talents", {280, 70}, {-200, -112});
    talents->onClick().add([] {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupTalentSurvivor();
    });
    ButtonText* play = UiBuild::textButton("ButtonPlaySurvivor", card, "UI/ButtonGreen", "Play", {280, 70}, {200, -112});
    play->onClick().add([] {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupSelectLevelSvv();
    });
}

// The tower-defence card: the mode's hero list (a tap opens the hero's card), the talent tree and
// the level list that starts a run.
void buildTowerDefenseCard(engine::GameObject* page, engine::Vector2 pos) {
    engine::GameObject* card = UiBuild::element("CardTowerDefense", page, kChallengeCardSize, pos);
    UiBuild::image(card, "Home/Card/TowerDefense");
    UiBuild::label("Title", card, "Tower defence", {800, 70}, {0, 105}, style(50, UiBuild::titleColor(), true));
    engine::GameObject* list = UiBuild::element("CharacterLayout", card, {820, 120}, {0, 10});
    auto* row = list->addComponent<engine::HorizontalLayoutGroup>();
    row->setSpacing(14);
    row->setChildAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and expansion off, the group only positions the cells: they keep their own
    // size and stand 14 apart around the middle.
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    // The cell template is registered before the panel that fills the row is added.
    PanelCharacterTd::registerTemplate();
    card->addComponent<PanelCharacterTd>()->characterLayout = list->transform();
    ButtonText* talents = UiBuild::textButton("ButtonTalentTd", card, "UI/Button", "Talents", {280, 70}, {-200, -112});
    talents->onClick().add([] { UiDirectorTalent::openTalentTree(GameModeKind::TowerDefense); });
    ButtonText* play = UiBuild::textButton("ButtonPlayTd", card, "UI/ButtonGreen", "Play", {280, 70}, {200, -112});
    play->onClick().add([] {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupSelectLevelTd();
    });
}

// The challenge page, top to bottom: the endless and reaper nights side by side, the survivor-style
// card, the tower-defence card, then the reapers to play.
}  // namespace

MenuPageView* buildChallengePage(engine::GameObject* page) {
    auto* challenge = page->addComponent<PageChallenge>();
    page->addComponent<NotificationNode>();
    pageTitle(page, "Challenge");
    // Two halves and a gap of 20 make up one full card: (900 - 20) / 2 = 440 each. Their centres
    // at -230 and 230 give spans of -450 to -10 and 10 to 450, in line with the wide cards below.
    const engine::Vector2 half{(kChallengeCardSize.x - 20) / 2, kChallengeCardSize.y};
    const float halfX = (half.x + 20) / 2;
    engine::GameObject* endless = UiBuild::element("CardEndlessChallenge", page, half, {-halfX, 470});
    UiBuild::image(endless, "Home/Card/Endless");
    tapCalls(endless, endless->addComponent<CardEndlessChallenge>(), &CardEndlessChallenge::onClick);
    UiBuild::label("Title", endless, "Endless night", {half.x - 20, 70}, {0, 105}, style(46, UiBuild::titleColor(), true));
    UiBuild::label("Cost", endless, "-7", {300, 60}, {0, -100}, style(44, engine::Palette::get("stamina"), true));

    // The reaper's picture takes the band between the title and the Enter button, never under it.
    engine::GameObject* reaper = UiBuild::element("CardChallengeSoulReaper", page, half, {halfX, 470});
    UiBuild::image(reaper, "UI/PanelLight");
    // Spans -63 to 67, between the button's top edge at -70 and the title's lower edge at 70.
    UiBuild::image(UiBuild::element("Picture", reaper, {half.x - 40, 130}, {0, 2}), "Home/Card/Reaper")->setRaycastTarget(false);
    auto* card = reaper->addComponent<CardChallengeSoulReaper>();
    UiBuild::label("Title", reaper, "Play the reaper", {half.x - 20, 70}, {0, 105}, style(46, UiBuild::titleColor(), true));
    // Lies in the same band as the picture, so it is added after it to be drawn on top.
    card->textUnlock = UiBuild::label("TextUnlock", reaper, "", {half.x - 20, 60}, {0, 10}, style(34, engine::Palette::get("warning")));
    card->buttonEnter = UiBuild::textButton("ButtonEnter", reaper, "UI/ButtonRed", "Enter", {280, 70}, {0, -105});
    card->buttonEnter.get()->onClick().add([c = engine::Ref<CardChallengeSoulReaper>(card)] {
        if (c) c->onClick();
    });

    // Down the page, the top pair spans 620 to 320, this card 300 to 0 and the next one -20 to
    // -320, with gaps of 20. The reapers' row spans -360 to -620, so a taller card means moving
    // all that follows it.
    buildSurvivorCard(page, {0, 150});  // their buttons sit low, below the heroes' marks and prices
    buildTowerDefenseCard(page, {0, -170});
    ILvBossHome::placeAll(UiBuild::element("Reapers", page, {900, 260}, {0, -490}));
    return challenge;
}

}  // namespace HomeLobby
