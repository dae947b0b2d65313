/*
 * Runs the lobby's play page and builds its widget tree. buildWorldPage adds the PageWorld
 * component first, then hangs the other parts under the same page object and hands references
 * across as they come into being: the preview container and raid buttons to PageWorld, the stage
 * lists to UiStageDayNight. PageWorld::start() must come after the build, since it reads those
 * references. The chosen stage is not kept here: a tap on START asks StageHelper for the selected
 * mode and index.
 */
#include "Game/Home/PageWorld.h"

#include "Game/Home/HomeLobby.h"
#include "Game/Home/HomePages.h"
#include "Game/Home/HomeTexts.h"
#include "Game/Home/ILvBattlePlayMode.h"
#include "Game/Home/ItemStageInfo.h"
#include "Game/Home/LobbyBuild.h"
#include "Game/Home/LobbyExitAnimation.h"
#include "Game/Home/ShopTemplates.h"
#include "Game/Home/TabDayNight.h"
#include "Game/Home/UiButtonRaid.h"
#include "Game/Home/UiDirectorTalent.h"
#include "Game/Home/UiHeroPowerPoint.h"
#include "Game/Home/UiSidebar.h"
#include "Game/Home/UiStageDayNight.h"
#include "Game/Home/UiStartPrice.h"
#include "Records/StageGameOption.h"
#include "Helper/DatabaseLists.h"
#include "Helper/GameplayHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Meta/AchievementMeta.h"
#include "Meta/DailyRewardMeta.h"
#include "Meta/GetFreeDiamondMeta.h"
#include "Meta/SurvivalPassMeta.h"
#include "Meta/WheelMeta.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

engine::Ref<PageWorld> PageWorld::instance_;

// Clears the shared reference only while it still names this page. If a second page has woken and
// taken the slot, its entry survives the old page's end.
void PageWorld::onDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// A raid button shows once the reached index of its mode is above 0: with 0 it stays hidden, with
// 1 it appears. The check is made here and not repeated in onEnable, which renews just the hero
// preview.
void PageWorld::start() {
    started_ = true;
    if (engine::GameObject* raid = buttonRaidDay.get()) raid->setActive(StageHelper::reachedDayIndex() > 0);
    if (engine::GameObject* raid = buttonRaidNight.get()) raid->setActive(StageHelper::reachedNightIndex() > 0);
    refreshHeroPreview();
}

// On the first activation started_ is still false, so the preview is left to start(). Building it
// that early could find heroPreviewContainer unset, because buildWorldPage assigns it after adding
// the component. Later activations pick up a hero changed while the page was hidden.
void PageWorld::onEnable() {
    if (started_) refreshHeroPreview();
}

// Swaps the preview for the selected hero's. An unchanged id returns at once, so enabling the page
// again keeps the existing preview object.
void PageWorld::refreshHeroPreview() {
    const int32_t heroId = HeroHelper::currentPlayerId();
    if (heroId == heroPreviewId) return;
    // Stored before the template is looked up, so a hero without a template leaves the place empty
    // and is not tried again until another id comes.
    heroPreviewId = heroId;
    if (UiHeroPreview* old = heroPreview.get()) engine::destroy(old->gameObject());
    heroPreview = nullptr;
    const auto path = ResourceLoader::templateAt(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_PREVIEW_ANIMATED, heroId));
    engine::Transform* container = heroPreviewContainer.get();
    if (!path || !container) return;
    if (engine::GameObject* go = engine::Resources::instantiate(*path, container->gameObject()))
        heroPreview = go->getComponent<UiHeroPreview>();
}

// Each refusal returns before StaminaHelper::update, so a refused tap costs no stamina. The toasts
// and the popup need a canvas, but the refusal holds without one.
void PageWorld::onClickButtonEnter() {
    if (refusedForDamagedData("the stage")) return;  // before the stamina is taken
    const GameMode mode = StageHelper::selectingGameMode();
    const int32_t s = StageHelper::selectingStageIndex();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // The reached index itself may be played: with 4 reached, index 4 passes and index 5 gets the
    // toast.
    if (s > StageHelper::getReachedIndex(mode)) {
        if (canvas) canvas->showToast(HomeTexts::clearStageFirst(mode, s), TOAST_SECONDS);
        return;
    }
    const int32_t cost = StaminaHelper::getStaminaCost(s);
    // Having exactly the cost is enough: 5 stamina against a cost of 5 goes through.
    if (StaminaHelper::stamina() < cost) {
        if (canvas) {
            canvas->showPopupBuyStamina();
            canvas->showToast(HomeTexts::text(HomeTexts::NOT_ENOUGH_STAMINA), TOAST_SECONDS);
        }
        return;
    }
    StaminaHelper::update(-cost);
    StaminaHelper::refreshCounters();
    SurvivalPassHelper::onSpendStamina(cost);
    StageGameOption option;
    option.delay = ENTER_FADE_DELAY;
    GameplayHelper::enterGame(mode, s, option);
    // The clip starts after the entry has been ordered and fades over 2.5 seconds, longer than the
    // entry delay of 1 second. A missing sound manager or source skips the sound without holding
    // up the entry.
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        if (engine::AudioSource* source = sound->playClipStoppable(sound->playerRun))
            sound->fadeOutAudioSource(source, RUN_SOUND_FADE);
}

// ---- Template ----

namespace HomeLobby {
namespace {

// ---- the play page --------------------------------------------------------------------------

void buildTab(engine::GameObject* page) {
    // Tabs 310 wide at -165 and 165 reach from -320 to -10 and from 10 to 320, which leaves a gap
    // of 20 in the middle and 10 at each end of the 660 strip.
    engine::GameObject* tabGo = UiBuild::element("TabDayNight", page, {660, 110}, {0, -75}, {0.5f, 1.f});
    auto* tab = tabGo->addComponent<TabDayNight>();
    // Builds one tab with two full-size pictures for the ItemNode to choose between. The label is
    // added after both, so it is drawn over whichever is visible. The pair is returned because the
    // tap is bound to the object and the state to the node.
    auto node = [&](const char* name, const char* sprite, float x, const char* text) {
        engine::GameObject* go = UiBuild::element(name, tabGo, {310, 100}, {x, 0});
        auto* n = go->addComponent<ItemNode>();
        engine::GameObject* on = UiBuild::element("On", go, {310, 100});
        UiBuild::image(on, sprite);
        engine::GameObject* off = UiBuild::element("Off", go, {310, 100});
        UiBuild::image(off, "Home/TabOff");
        UiBuild::label("Text", go, text, {310, 100}, {0, 0}, style(44, UiBuild::textColor(), true));
        n->itemPositive = on;
        n->itemNegative = off;
        go->addComponent<engine::Button>();
        return std::pair{go, n};
    };
    auto [day, dayNode] = node("ButtonDay", "Home/TabDay", -165, "Day");
    auto [night, nightNode] = node("ButtonNight", "Home/TabNight", 165, "Night");
    tab->buttonDay = dayNode;
    tab->buttonNight = nightNode;
    tapCalls(day, tab, &TabDayNight::onClickButtonDay);
    tapCalls(night, tab, &TabDayNight::onClickButtonNight);
}

// Builds one mode's row of stage tiles and adds it to stages. The list gets five boxes and,
// separately, the stage count, so a box is not tied to one stage and its texts start empty.
ListviewPlayMode* buildStageList(engine::GameObject* parent, GameMode mode, float y, UiStageDayNight* stages) {
    const bool day = mode == GameMode::Day;
    engine::GameObject* row = UiBuild::element(day ? "ListDay" : "ListNight", parent, {kPageWidth, 190}, {0, y});
    auto* list = row->addComponent<ListviewPlayMode>();
    list->gameMode = mode;
    list->setDirection(engine::CircularScrollList::Direction::Horizontal);
    // Three boxes stay clear of the feature column on the left edge, even on the narrow page of a tablet.
    list->setBoxSpacing(250);
    UiBuild::image(row, "", engine::Color(0, 0, 0, 0), false);  // the drag area
    std::vector<engine::CircularListBox*> boxes;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* boxGo = UiBuild::element("Box" + std::to_string(i), row, {220, 170});
        auto* group = boxGo->addComponent<engine::CanvasGroup>();
        engine::Image* image = UiBuild::image(boxGo, day ? "Home/StageBox/Day" : "Home/StageBox/Night");
        auto* box = boxGo->addComponent<ILvBattlePlayMode>();
        box->canvasGroup = group;
        box->imageStage = image;
        box->textStage = UiBuild::label("TextStage", boxGo, "", {210, 60}, {0, -50}, style(38, UiBuild::textColor(), true));
        engine::GameObject* frame = UiBuild::element("FocusFrame", boxGo, {200, 10}, {0, -98});
        // Decorations on a tile take no touches, so a tap or drag that lands on them reaches what
        // lies beneath.
        UiBuild::image(frame, "UI/White", engine::Palette::get("selected"))->setRaycastTarget(false);
        box->focusFrame = frame;
        engine::GameObject* lockGo = UiBuild::element("MarkerLocked", boxGo, {210, 50}, {0, 55});
        auto* lock = lockGo->addComponent<ItemText>();
        lock->textContent = UiBuild::label("Text", lockGo, "", {210, 50}, {0, 0}, style(22, engine::Palette::get("warning")));
        box->markerLocked = lock;
        engine::GameObject* clear = UiBuild::element("MarkerClear", boxGo, {56, 56}, {-30, -30}, {1, 1});
        UiBuild::image(clear, "UI/Check")->setRaycastTarget(false);
        box->markerClear = clear;
        engine::GameObject* dot = UiBuild::element("RedDot", boxGo, {40, 40}, {-18, -18}, {1, 1});
        UiBuild::image(dot, "UI/Badge")->setRaycastTarget(false);
        dot->setActive(false);
        auto* node = boxGo->addComponent<NotificationNode>();
        node->iconAlarm = dot;
        box->notificationNode = node;
        boxes.push_back(box);
    }
    list->setBoxes(boxes);
    list->setContent(STAGE_COUNT, 0);
    UiBuild::LabelStyle tag = style(30, day ? engine::Palette::get("homeDayTab") : engine::Palette::get("selected"), true);
    tag.alignment = engine::TextAnchor::MiddleRight;
    // Sits 105 above the row's centre: at 105 for the night row at 0, and at -105 for the day row
    // at -210.
    UiBuild::label("Tag", parent, day ? "DAY" : "NIGHT", {200, 40}, {410, y + 105}, tag);
    stages->listListviewPlayMode.emplace_back(list);
    return list;
}

// Builds the panel for the selected stage. The slider, its text and the chests belong to one mode
// and are children of dayPart or nightPart; the stage number, survivor text and clear mark serve
// both modes and sit on the panel itself.
void buildStageInfo(engine::GameObject* page) {
    engine::GameObject* panel = UiBuild::element("ItemStageInfo", page, {980, 300}, {0, -320});
    UiBuild::image(panel, "UI/PanelDark");
    auto* info = panel->addComponent<ItemStageInfo>();
    UiBuild::LabelStyle left = style(48, UiBuild::titleColor(), true);
    left.alignment = engine::TextAnchor::MiddleLeft;
    info->textStageNumber = UiBuild::label("TextStageNumber", panel, "", {500, 70}, {-200, 105}, left);
    UiBuild::LabelStyle dim = style(32, UiBuild::textDimColor());
    dim.alignment = engine::TextAnchor::MiddleRight;
    info->textPlayerSurvived = UiBuild::label("TextPlayerSurvived", panel, "", {440, 60}, {240, 105}, dim);
    engine::GameObject* clear = UiBuild::element("MarkerClear", panel, {64, 64}, {40, 105});
    UiBuild::image(clear, "UI/Check");
    info->markerClear = clear;

    engine::GameObject* nodeGo = UiBuild::element("NodeDay_Night", panel, {940, 60}, {0, 40});
    auto* node = nodeGo->addComponent<ItemNode>();
    engine::GameObject* dayPart = UiBuild::element("Day", nodeGo, {940, 80});
    engine::GameObject* nightPart = UiBuild::element("Night", nodeGo, {940, 80});
    node->itemPositive = dayPart;
    node->itemNegative = nightPart;
    info->nodeDay_Night = node;  // shows the selected mode's part only
    engine::GameObject* sliderGo = UiBuild::element("SliderProgression", dayPart, {600, 30}, {-140, 0});
    UiBuild::image(sliderGo, "UI/Bar/Back");
    auto* slider = sliderGo->addComponent<engine::Slider>();
    engine::GameObject* fill = UiBuild::stretched("Fill", sliderGo);
    UiBuild::image(fill, "UI/Bar/Fill");
    slider->setFillRect(engine::RectTransform::cast(fill->transform()));
    slider->setInteractable(false);
    info->sliderProgression = slider;
    info->textRetainedModeDay = UiBuild::label("TextRetained", dayPart, "", {260, 60}, {330, 0}, style(32, UiBuild::textDimColor()));
    UiBuild::LabelStyle monstersStyle = style(32, UiBuild::textDimColor());
    monstersStyle.alignment = engine::TextAnchor::MiddleLeft;
    UiBuild::label("Monsters", nightPart, "Monsters tonight", {900, 60}, {0, 0}, monstersStyle);

    // Progression chests of each mode, then the monster icons of each mode. The chests ride on the
    // mode's part of the day/night node, so only the shown mode's chests are drawn; the night's one
    // reward row is scaled to stay inside the panel, right of the monster icons.
    constexpr float kRowY = -75.f, kMonsterSize = 84.f, kMonsterStep = 92.f;
    for (int mode = 0; mode < 2; ++mode) {
        const bool day = mode == 0;
        engine::GameObject* part = day ? dayPart : nightPart;
        // The parts lie 40 above the panel's centre. Taking that off turns the panel height -75
        // into -115 inside the part, so the chests line up with the monster icons, which are
        // placed in the panel directly.
        const float partY = engine::RectTransform::of(nodeGo)->anchoredPosition().y;
        // The day's three tiles step by kChestStep, each covering the last but its chest; the strip's
        // right end (the last tile's) stays kEdge inside the panel.
        const int chestCount = day ? 3 : 1;
        const float scale = day ? 0.35f : 0.48f;
        constexpr float kChestStep = 100.f, kEdge = 12.f, kTileWidth = 960.f;
        // By day this gives 490 - 12 - 100 - 168 = 210. The tiles then centre at 110, 210 and 310,
        // and the last one, 336 wide, ends at 478, which is 12 inside the panel's edge at 490.
        const float stripX = day ? 980.f / 2 - kEdge - kChestStep - kTileWidth * scale / 2 : 300.f;
        engine::GameObject* chests = UiBuild::element(day ? "ChestsDay" : "ChestsNight", part, {300, 140}, {stripX, kRowY - partY});
        for (int c = 0; c < chestCount; ++c) {
            engine::GameObject* chest =
                engine::Resources::instantiate(std::string(ShopTemplates::PATH_STAGE_PROGRESSION), chests);
            // A tile that can't be instantiated is skipped, so a progress list may hold fewer
            // entries than chestCount, and an index in it need not equal c.
            if (!chest) continue;
            auto* rt = engine::RectTransform::cast(chest->transform());
            rt->setAnchoredPosition({day ? kChestStep * static_cast<float>(c - 1) : -50.f, 0});
            rt->setLocalScale({scale, scale, 1.f});
            if (auto* item = chest->getComponent<ItemStageProgression>())
                (day ? info->listItemProgressDay : info->listItemProgressNight).emplace_back(item);
        }
        const int monsters = day ? ItemStageInfo::MAX_MONSTER_DAY : ItemStageInfo::MAX_MONSTER_NIGHT;
        for (int k = 0; k < monsters; ++k) {
            // The icons of both modes are children of the panel and share the same places, at
            // -410, -318, -226 and so on, so the day/night node does not hide them. They start
            // inactive to keep the two sets from showing on top of each other.
            engine::GameObject* icon = UiBuild::element(std::string(day ? "MonsterDay" : "MonsterNight") + std::to_string(k), panel,
                                                        {kMonsterSize, kMonsterSize},
                                                        {-410.f + kMonsterStep * static_cast<float>(k), kRowY});
            auto* monster = icon->addComponent<ILvStageMonster>();
            monster->isDay = day;
            monster->imageIcon = UiBuild::image(icon, day ? "Icons/Enemy/1" : "Icons/Boss/1");
            icon->setActive(false);
            (day ? info->listItemMonsterDay : info->listItemMonsterNight).emplace_back(monster);
        }
    }
}

// Builds a mode's raid button and returns it through slot, the PageWorld field that start() uses
// to show or hide it. At 410 from the centre and 200 wide, its inner edge is at 310 and clears the
// START button, which ends at 280.
void buildRaid(engine::GameObject* page, GameMode mode, float x, engine::Ref<engine::GameObject>& slot) {
    const bool day = mode == GameMode::Day;
    engine::GameObject* go = UiBuild::element(day ? "ButtonRaidDay" : "ButtonRaidNight", page, {200, 170}, {x, 55}, {0.5f, 0.f});
    UiBuild::image(go, day ? "UI/ButtonOrange" : "UI/Button");
    auto* raid = go->addComponent<UiButtonRaid>();
    raid->gameMode = mode;
    raid->button = tapCalls(go, raid, &UiButtonRaid::onClick);
    UiBuild::label("Title", go, "RAID", {200, 50}, {0, 50}, style(36, UiBuild::textColor(), true));
    raid->textStage = UiBuild::label("TextStage", go, "", {200, 44}, {0, 5}, style(30));
    raid->textStaminaCost = UiBuild::label("TextStaminaCost", go, "", {200, 44}, {0, -45}, style(32, engine::Palette::get("stamina"), true));
    engine::GameObject* ad = UiBuild::element("IconAd", go, {72, 48}, {-20, -20}, {1, 1});
    UiBuild::image(ad, "UI/Ad");
    raid->iconAd = ad;
    slot = go;
}

void buildSidebar(engine::GameObject* page) {
    engine::GameObject* sidebar = UiBuild::element("UiSidebar", page, {110, 500}, {65, -110}, {0, 1});
    auto* side = sidebar->addComponent<UiSidebar>();
    engine::GameObject* column = UiBuild::element("LayoutButton", sidebar, {110, 500}, {0, 0}, {0.5f, 1.f});
    // With pivot and anchor both at the top edge, the column hangs from the sidebar's top.
    engine::RectTransform::cast(column->transform())->setPivot({0.5f, 1.f});
    auto* layout = column->addComponent<engine::VerticalLayoutGroup>();
    // Five buttons of 92 and four gaps of 8 make 492, which fits the column's height of 500.
    layout->setSpacing(8);
    // The layout places the buttons but leaves their size at 92 by 92, which keeps the circles
    // round.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandHeight(false);  // the shown buttons stay together whatever is hidden
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    side->layoutButton = engine::RectTransform::cast(column->transform());
    struct Entry {
        const char* name;
        const char* label;
        const char* color;
    };
    // The color is a palette name. The object is returned without a tap, so that the caller can
    // add the matching Meta component and bind its onClick. The order of creation is the order
    // from the top.
    auto button = [&](const Entry& e) {
        engine::GameObject* go = UiBuild::element(e.name, column, {92, 92});
        UiBuild::image(go, "UI/Circle", engine::Palette::get(e.color));
        UiBuild::label("Text", go, e.label, {92, 92}, {0, 0}, style(24, UiBuild::textColor(), true));
        return go;
    };
    engine::GameObject* daily = button({"DailyReward", "Daily", "reward"});
    tapCalls(daily, daily->addComponent<DailyRewardMeta>(), &DailyRewardMeta::onClick);
    engine::GameObject* wheel = button({"Wheel", "Wheel", "buttonWarm"});
    tapCalls(wheel, wheel->addComponent<WheelMeta>(), &WheelMeta::onClick);
    engine::GameObject* diamond = button({"FreeDiamond", "Free", "diamond"});
    tapCalls(diamond, diamond->addComponent<GetFreeDiamondMeta>(), &GetFreeDiamondMeta::onClick);
    engine::GameObject* pass = button({"SurvivalPass", "Pass", "talent"});
    tapCalls(pass, pass->addComponent<SurvivalPassMeta>(), &SurvivalPassMeta::onClick);
    engine::GameObject* achievement = button({"Achievement", "Goals", "info"});
    tapCalls(achievement, achievement->addComponent<AchievementMeta>(), &AchievementMeta::onClick);
}

}  // namespace

// Assembles the page and returns its PageWorld. Order counts: later siblings are drawn over
// earlier ones, so the background comes first, and moveOut and stages must exist before the parts
// that are registered with them.
MenuPageView* buildWorldPage(engine::GameObject* page) {
    auto* world = page->addComponent<PageWorld>();
    page->addComponent<NotificationNode>();
    engine::GameObject* bg = UiBuild::element("PageWorldBg", page, {560, 560}, {0, 420});
    UiBuild::image(bg, "UI/Circle", engine::Palette::get("panelLight").withAlpha(0.35f))->setRaycastTarget(false);
    bg->addComponent<PageWorldBg>();
    buildTab(page);

    // The hero stands above the stage tiles, its name over its power plate, both clear of the tiles.
    engine::GameObject* stage = UiBuild::element("HeroStage", page, {300, 300}, {0, 465});
    UiHeroPowerPoint::build(stage, {230, 64}, {0, -215});
    auto* moveOut = stage->addComponent<UiDirectorHeroMoveOut>();
    engine::GameObject* container = UiBuild::element("HeroPreviewContainer", stage, {260, 300});
    world->heroPreviewContainer = container->transform();
    // Its place among the siblings puts the cover over the hero but behind the stage tiles. It
    // starts with alpha 0 and takes no touches, so at first it neither shows nor blocks anything.
    engine::GameObject* cover = UiBuild::element("BlackCover", page, {kPageWidth, 340}, {0, 420});
    moveOut->blackCover = UiBuild::image(cover, "UI/White", engine::Color::white().withAlpha(0.f), false);
    moveOut->blackCover->setRaycastTarget(false);

    auto* stages = page->addComponent<UiStageDayNight>();
    stages->textColorFocus = UiBuild::textColor();
    stages->textColorGrayScale = engine::Color(120 / 255.f, 120 / 255.f, 120 / 255.f, 1.f);
    engine::GameObject* lists = UiBuild::element("StageLists", page, {kPageWidth, 460}, {0, 290}, {0.5f, 0.5f});
    // The order of these two calls is the order in listListviewPlayMode: night at 0, day at 1.
    // Swapping them would change what an index into that list means.
    buildStageList(lists, GameMode::Night, 0, stages);
    buildStageList(lists, GameMode::Day, -210, stages);
    // This height replaces the 290 given above. The night tiles, 170 high and centred at 130,
    // reach up to 215, while the power plate at 465 - 215 = 250 is 64 high and ends at 218. Moving
    // the lists up by more than 3 makes them touch.
    engine::RectTransform::cast(lists->transform())->setAnchoredPosition({0, 130});
    buildStageInfo(page);
    buildSidebar(page);
    UiDirectorTalent::build(page);

    engine::GameObject* start = UiBuild::element("ButtonEnter", page, {560, 180}, {0, 50}, {0.5f, 0.f});
    UiBuild::image(start, "Home/Start");
    tapCalls(start, world, &PageWorld::onClickButtonEnter);
    UiBuild::label("Text", start, "START", {560, 90}, {0, 25}, style(72, engine::Color::white(), true));
    auto* price = start->addComponent<UiStartPrice>();
    price->textCost = UiBuild::label("TextCost", start, "", {560, 60}, {0, -50}, style(44, engine::Palette::get("textDark"), true));
    // The group sits on the page object, so what moveOut sets on it holds for the whole page,
    // including the raid buttons added below.
    moveOut->listTouchCanvasGroup.emplace_back(page->addComponent<engine::CanvasGroup>());

    buildRaid(page, GameMode::Day, -410, world->buttonRaidDay);
    buildRaid(page, GameMode::Night, 410, world->buttonRaidNight);
    return world;
}

}  // namespace HomeLobby
