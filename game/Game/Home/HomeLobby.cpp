#include "Game/Home/HomeLobby.h"

#include <string>

#include "Game/Home/HudDirector.h"
#include "Game/Home/ILvBattlePlayMode.h"
#include "Game/Home/ItemStageInfo.h"
#include "Game/Home/LobbyExitAnimation.h"
#include "Game/Home/LobbyWidgets.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Home/MetaTutorialLobby.h"
#include "Game/Home/PageChallenge.h"
#include "Game/Home/PanelCharacterTd.h"
#include "Game/Home/PageShop.h"
#include "Game/Home/PageWorld.h"
#include "Game/Home/ShopTemplates.h"
#include "Game/Home/TabDayNight.h"
#include "Game/Home/UiButtonRaid.h"
#include "Game/Home/UiStageDayNight.h"
#include "Game/Home/UiStartPrice.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/ClientUser.h"
#include "Helper/DatabaseLists.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/ResourceTemplates.h"
#include "Kestrum/UI/SafeArea.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Meta/AchievementMeta.h"
#include "Meta/DailyRewardMeta.h"
#include "Meta/FreeAdTicketMeta.h"
#include "Meta/GetFreeDiamondMeta.h"
#include "Meta/MusicPlayer.h"
#include "Meta/PickNameMeta.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/ShowingRatingMeta.h"
#include "Meta/StaminaRecoverMeta.h"
#include "Meta/StartupPopupQueuingMeta.h"
#include "Meta/SurvivalPassMeta.h"
#include "Meta/ValueMonthlyPassRewardMeta.h"
#include "Game/Brakkan/CharacterHelperSvv.h"
#include "Game/Brakkan/ILvPanelCharacterSvv.h"
#include "Game/Home/HomePages.h"
#include "Game/Home/ILvBossHome.h"
#include "Game/Home/TutorialHomeOtherMode.h"
#include "Game/Home/UiHeroPowerPoint.h"
#include "Game/Home/UiDirectorTalent.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/ItemNode.h"
#include "Meta/WheelMeta.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupTutorialSelectStage.h"
#include "Popup/PopupValuePack.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Palette.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace HomeLobby {
namespace {

constexpr float kTopBarHeight = 230.f;
constexpr float kPageBarHeight = 200.f;
// The challenge page stacks its cards (endless and reaper side by side, survivor, tower defence).
constexpr engine::Vector2 kChallengeCardSize{900, 300};
constexpr float kPageWidth = MainUIPanel::DESIGN_WIDTH;
constexpr const char* kPageNames[] = {"Shop", "Heroes", "Battle", "Castle", "Challenge"};

UiBuild::LabelStyle style(float size, engine::Color color = UiBuild::textColor(), bool bold = false) {
    UiBuild::LabelStyle s;
    s.size = size;
    s.color = color;
    s.bold = bold;
    return s;
}

// A button on the object, calling `action` of the component while it lives.
template <class T>
engine::Button* tapCalls(engine::GameObject* go, T* component, void (T::*action)()) {
    auto* button = go->getComponent<engine::Button>();
    if (!button) button = go->addComponent<engine::Button>();
    engine::Ref<T> ref(component);
    button->onClick().add([ref, action] {
        if (ref) (ref.get()->*action)();
    });
    return button;
}

// An element anchored to the top (or bottom) edge, spanning the design width, centred.
engine::GameObject* edgeStrip(const std::string& name, engine::GameObject* parent, float height, bool top) {
    // The pivot sits at the anchor: the strip's edge lies on the parent's edge.
    engine::GameObject* go = UiBuild::element(name, parent, {kPageWidth, height}, {0, 0}, {0.5f, top ? 1.f : 0.f});
    return go;
}

MusicPlayer* music(engine::GameObject* parent, const char* clip) {
    auto* go = engine::GameObject::create(std::string("Music_") + clip, parent);
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* player = go->addComponent<MusicPlayer>();
    player->soundBuilder = SoundBuilder(engine::AudioClip::find(clip), 1.f, 0.f, true);
    player->playManually = true;
    return player;
}

// ---- top bar and HUD --------------------------------------------------------------------------

void buildTopBar(engine::GameObject* canvas, HudDirector* hud) {
    engine::GameObject* bar = edgeStrip("TopBar", canvas, kTopBarHeight, true);
    UiBuild::image(bar, "Home/TopBar", engine::Color::white(), false);
    auto* exit = bar->addComponent<TweenDirectorOnEnterGameplay>();
    exit->hidingRange = kTopBarHeight + 40.f;

    engine::GameObject* level = UiBuild::element("Level", bar, {110, 110}, {75, 40}, {0, 0.5f});
    UiBuild::image(level, "Home/Level");
    UiBuild::label("Text", level, std::to_string(ClientUser::mainUser() ? ClientUser::mainUser()->levelRounded() : 1), {110, 110}, {0, 0},
                   style(52, engine::Palette::get("textDark"), true));
    engine::GameObject* profile = UiBuild::element("UiUserProfile", bar, {290, 60}, {170, -60}, {0, 0.5f});
    auto* user = profile->addComponent<UiUserProfile>();
    UiBuild::LabelStyle nameStyle = style(32, UiBuild::textDimColor(), true);
    nameStyle.alignment = engine::TextAnchor::MiddleLeft;
    user->textName = UiBuild::label("TextName", profile, "", {290, 60}, {0, 0}, nameStyle);

    const std::string_view counters[] = {ResourceTemplates::PATH_COUNTER_STAMINA, ResourceTemplates::PATH_COUNTER_GOLD,
                                         ResourceTemplates::PATH_COUNTER_DIAMOND};
    // A counter keeps the size it is built at (its icon and its plus sit at its two ends) and is scaled
    // down so that three fit right of the level badge, each plus clear of the next counter's icon.
    constexpr float kCounterScale = 0.8f, kCounterStep = 285.f;
    float x = -150.f;
    for (std::string_view path : counters) {
        if (engine::GameObject* counter = engine::Resources::instantiate(std::string(path), bar)) {
            auto* rt = engine::RectTransform::cast(counter->transform());
            rt->setAnchors({1, 0.5f}, {1, 0.5f});
            rt->setLocalScale({kCounterScale, kCounterScale, 1.f});
            rt->setAnchoredPosition({x, 40});
        }
        x -= kCounterStep;
    }

    // The publisher's other games, at the bar's right end under the counters, on every page.
    engine::GameObject* moreGames = UiBuild::element("MoreGames", bar, {230, 66}, {-140, -60}, {1, 0.5f});
    UiBuild::image(moreGames, "UI/Button");
    UiBuild::label("Text", moreGames, "More games", {220, 60}, {0, 0}, style(28, UiBuild::textColor(), true));
    tapCalls(moreGames, moreGames->addComponent<MetaMoreGame>(), &MetaMoreGame::onClick);

    // One HUD line per page, under the counters.
    engine::GameObject* hudLine = UiBuild::element("Hud", bar, {440, 70}, {0, -60});
    engine::Ref<engine::GameObject>* huds[] = {&hud->hudShop, &hud->hudHero, &hud->hudBattle, &hud->hudTalent, &hud->hudChallenge};
    for (int i = 0; i < 5; ++i) {
        engine::Text* t = UiBuild::label(std::string("Hud") + kPageNames[i], hudLine, kPageNames[i], {440, 70}, {0, 0},
                                         style(46, UiBuild::titleColor(), true));
        *huds[i] = t->gameObject();
        t->gameObject()->setActive(i == MainUIPanel::PAGE_WORLD_INDEX);
    }
}

// ---- page bar -------------------------------------------------------------------------------

// A padlock of plain shapes (a shackle of three bars over a body with a keyhole), 56 units square.
engine::GameObject* padlock(engine::GameObject* parent, const std::string& name, engine::Vector2 pos) {
    engine::GameObject* root = UiBuild::element(name, parent, {56, 56}, pos);
    const engine::Color metal = engine::Palette::get("key");
    auto part = [&](const char* partName, const char* sprite, engine::Vector2 size, engine::Vector2 at, engine::Color color) {
        UiBuild::image(UiBuild::element(partName, root, size, at), sprite, color)->setRaycastTarget(false);
    };
    part("ShackleLeft", "UI/White", {7, 20}, {-12, 12}, metal);
    part("ShackleRight", "UI/White", {7, 20}, {12, 12}, metal);
    part("ShackleTop", "UI/White", {31, 7}, {0, 22}, metal);
    part("Body", "UI/White", {44, 32}, {0, -10}, metal);
    part("Keyhole", "UI/Circle", {10, 10}, {0, -8}, engine::Palette::get("textDark"));
    return root;
}

void buildPageBar(engine::GameObject* canvas, MainUIPanel* panel) {
    engine::GameObject* bar = edgeStrip("PageBar", canvas, kPageBarHeight, false);
    UiBuild::image(bar, "Home/Bar", engine::Color::white(), false);
    const float w = kPageWidth / 6.f;
    engine::GameObject* handle = UiBuild::element("ScrollBarHandle", bar, {2 * w, 180}, {-kPageWidth / 2 + w, 0});
    UiBuild::image(handle, "Home/BarHandle")->setRaycastTarget(false);
    panel->scrollBarHandle = engine::RectTransform::cast(handle->transform());
    for (int i = 0; i < 5; ++i) {
        // Laid out as if page 0 were focused; the first switch slides them to page 2.
        const float x = i == 0 ? w - kPageWidth / 2 : (static_cast<float>(i) + 1.5f) * w - kPageWidth / 2;
        engine::GameObject* go = UiBuild::element(std::string("PageButton") + kPageNames[i], bar, {i == 0 ? 2 * w : w, 180}, {x, 0});
        UiBuild::image(go, "", engine::Color(0, 0, 0, 0), false);
        auto* button = go->addComponent<engine::Button>();
        auto* item = go->addComponent<PageScrollbarItem>();
        item->buttonClick = button;
        UiBuild::image(UiBuild::element("Icon", go, {96, 96}, {0, 25}), "Home/PageIcon/" + std::to_string(i))->setRaycastTarget(false);
        UiBuild::label("Name", go, kPageNames[i], {w * 2, 50}, {0, -55}, style(32, UiBuild::textDimColor()));
        item->iconLocked = padlock(go, "IconLocked", {40, 55});
        engine::GameObject* fx = UiBuild::element("Fx", go, {120, 8}, {0, -85});
        UiBuild::image(fx, "UI/White", engine::Palette::get("selected"))->setRaycastTarget(false);
        fx->setActive(false);
        item->fx = fx;
        panel->scrollBarItems.emplace_back(item);
    }
}

// ---- the play page --------------------------------------------------------------------------

void buildTab(engine::GameObject* page) {
    engine::GameObject* tabGo = UiBuild::element("TabDayNight", page, {660, 110}, {0, -75}, {0.5f, 1.f});
    auto* tab = tabGo->addComponent<TabDayNight>();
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
    UiBuild::label("Tag", parent, day ? "DAY" : "NIGHT", {200, 40}, {410, y + 105}, tag);
    stages->listListviewPlayMode.emplace_back(list);
    return list;
}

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
        const float partY = engine::RectTransform::of(nodeGo)->anchoredPosition().y;
        engine::GameObject* chests = UiBuild::element(day ? "ChestsDay" : "ChestsNight", part, {300, 140}, {300, kRowY - partY});
        const int chestCount = day ? 3 : 1;
        for (int c = 0; c < chestCount; ++c) {
            engine::GameObject* chest =
                engine::Resources::instantiate(std::string(ShopTemplates::PATH_STAGE_PROGRESSION), chests);
            if (!chest) continue;
            auto* rt = engine::RectTransform::cast(chest->transform());
            const float scale = day ? 0.35f : 0.48f;
            rt->setAnchoredPosition({day ? -100.f + 100.f * static_cast<float>(c) : -50.f, 0});
            rt->setLocalScale({scale, scale, 1.f});
            if (auto* item = chest->getComponent<ItemStageProgression>())
                (day ? info->listItemProgressDay : info->listItemProgressNight).emplace_back(item);
        }
        const int monsters = day ? ItemStageInfo::MAX_MONSTER_DAY : ItemStageInfo::MAX_MONSTER_NIGHT;
        for (int k = 0; k < monsters; ++k) {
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
    engine::RectTransform::cast(column->transform())->setPivot({0.5f, 1.f});
    auto* layout = column->addComponent<engine::VerticalLayoutGroup>();
    layout->setSpacing(8);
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
    engine::GameObject* cover = UiBuild::element("BlackCover", page, {kPageWidth, 340}, {0, 420});
    moveOut->blackCover = UiBuild::image(cover, "UI/White", engine::Color::white().withAlpha(0.f), false);
    moveOut->blackCover->setRaycastTarget(false);

    auto* stages = page->addComponent<UiStageDayNight>();
    stages->textColorFocus = UiBuild::textColor();
    stages->textColorGrayScale = engine::Color(120 / 255.f, 120 / 255.f, 120 / 255.f, 1.f);
    engine::GameObject* lists = UiBuild::element("StageLists", page, {kPageWidth, 460}, {0, 290}, {0.5f, 0.5f});
    buildStageList(lists, GameMode::Night, 0, stages);
    buildStageList(lists, GameMode::Day, -210, stages);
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
    moveOut->listTouchCanvasGroup.emplace_back(page->addComponent<engine::CanvasGroup>());

    buildRaid(page, GameMode::Day, -410, world->buttonRaidDay);
    buildRaid(page, GameMode::Night, 410, world->buttonRaidNight);
    return world;
}

// ---- the other pages ------------------------------------------------------------------------

void pageTitle(engine::GameObject* page, const std::string& text) {
    UiBuild::label("Title", page, text, {900, 100}, {0, -80}, style(64, UiBuild::titleColor(), true))
        ->gameObject()
        ->transform();
    auto* rt = engine::RectTransform::cast(page->transform()->find("Title"));
    if (rt) {
        rt->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
        rt->setAnchoredPosition({0, -80});
    }
}

MenuPageView* buildShopPage(engine::GameObject* page) {
    auto* shop = page->addComponent<PageShop>();
    page->addComponent<NotificationNode>();
    pageTitle(page, "Shop");
    engine::GameObject* grid = UiBuild::element("Grid", page, {960, 1000}, {0, -40});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->setCellSize(ShopTemplates::TILE_SIZE);
    layout->setSpacing({24, 24});
    layout->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(3);
    layout->setChildAlignment(engine::TextAnchor::UpperCenter);
    engine::Resources::instantiate(std::string(ShopTemplates::PATH_VALUE_PACK), grid);
    ShopTemplates::placeGemSupplyBox(grid, GemSupplyType::Common);
    ShopTemplates::placeGemSupplyBox(grid, GemSupplyType::Sparkling);
    for (PackageType type : {PackageType::Gold1, PackageType::Gold2, PackageType::Gold3})
        ShopTemplates::placePackageTile(ShopTemplates::PATH_PACKAGE, grid, type);
    return shop;
}

// The survivor-style card: the roster's cells (a tap opens the hero's card), the talent window and
// the difficulty list that starts a run.
void buildSurvivorCard(engine::GameObject* page, engine::Vector2 pos) {
    engine::GameObject* card = UiBuild::element("CardSurvivor", page, kChallengeCardSize, pos);
    UiBuild::image(card, "Home/Card/Survivor");
    UiBuild::label("Title", card, "Survivor", {800, 70}, {0, 105}, style(50, UiBuild::titleColor(), true));
    const auto& roster = CharacterHelperSvv::listPlayerInfo();
    const float cell = 100, gap = 14;
    const float width = static_cast<float>(roster.size()) * (cell + gap) - gap;
    for (size_t i = 0; i < roster.size(); ++i) {
        const float x = -width / 2 + cell / 2 + static_cast<float>(i) * (cell + gap);
        engine::GameObject* go = UiBuild::element("ILvPanelCharacterSvv" + std::to_string(i), card, {cell, cell}, {x, 10});
        auto* item = go->addComponent<ILvPanelCharacterSvv>();
        item->imageCharacter = UiBuild::image(go, "Icons/Hero/" + std::to_string(roster[i].id));
        engine::GameObject* mark = UiBuild::element("NodeActive", go, {cell, 12}, {0, -cell / 2 - 10});
        UiBuild::image(mark, "UI/White", engine::Palette::get("buttonPrimary"), false);
        item->nodeActive = mark->addComponent<ItemNode>();
        item->setData(&roster[i]);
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
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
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
MenuPageView* buildChallengePage(engine::GameObject* page) {
    auto* challenge = page->addComponent<PageChallenge>();
    page->addComponent<NotificationNode>();
    pageTitle(page, "Challenge");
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
    UiBuild::image(UiBuild::element("Picture", reaper, {half.x - 40, 130}, {0, 2}), "Home/Card/Reaper")->setRaycastTarget(false);
    auto* card = reaper->addComponent<CardChallengeSoulReaper>();
    UiBuild::label("Title", reaper, "Play the reaper", {half.x - 20, 70}, {0, 105}, style(46, UiBuild::titleColor(), true));
    card->textUnlock = UiBuild::label("TextUnlock", reaper, "", {half.x - 20, 60}, {0, 10}, style(34, engine::Palette::get("warning")));
    card->buttonEnter = UiBuild::textButton("ButtonEnter", reaper, "UI/ButtonRed", "Enter", {280, 70}, {0, -105});
    card->buttonEnter.get()->onClick().add([c = engine::Ref<CardChallengeSoulReaper>(card)] {
        if (c) c->onClick();
    });

    buildSurvivorCard(page, {0, 150});  // their buttons sit low, below the heroes' marks and prices
    buildTowerDefenseCard(page, {0, -170});
    ILvBossHome::placeAll(UiBuild::element("Reapers", page, {900, 260}, {0, -490}));
    return challenge;
}

// ---- the page row ---------------------------------------------------------------------------

void buildPages(engine::GameObject* canvas, MainUIPanel* panel) {
    engine::GameObject* view = UiBuild::element("Pages", canvas, {kPageWidth, 0}, {0, (kPageBarHeight - kTopBarHeight) / 2});
    auto* viewRect = engine::RectTransform::cast(view->transform());
    viewRect->setAnchors({0.5f, 0.f}, {0.5f, 1.f});
    viewRect->setSizeDelta({kPageWidth, -(kTopBarHeight + kPageBarHeight)});
    view->addComponent<engine::RectMask2D>();
    UiBuild::image(view, "", engine::Color(0, 0, 0, 0), false);  // the drag area between the widgets
    engine::GameObject* content = UiBuild::element("Content", view, {0, 0});
    auto* contentRect = engine::RectTransform::cast(content->transform());
    contentRect->setAnchors({0, 0}, {1, 1});
    contentRect->setPivot({0, 0.5f});
    auto* scroll = view->addComponent<ScrollRectBase>();
    scroll->setContent(contentRect);
    scroll->setViewport(viewRect);
    scroll->setHorizontal(true);
    scroll->setVertical(false);
    scroll->setMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll->setInertia(false);
    panel->scrollView = scroll;

    using Builder = MenuPageView* (*)(engine::GameObject*);
    const Builder builders[] = {
        &buildShopPage, &buildHeroPage, &buildWorldPage, &buildCastlePage, &buildChallengePage};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* page = UiBuild::element(std::string("Page") + kPageNames[i], content, {kPageWidth, 0});
        auto* rt = engine::RectTransform::cast(page->transform());
        rt->setAnchors({0, 0}, {0, 1});
        rt->setPivot({0, 0.5f});
        rt->setSizeDelta({kPageWidth, 0});
        rt->setAnchoredPosition({kPageWidth * static_cast<float>(i), 0});
        panel->pageViews.emplace_back(builders[i](page));
        if (i == 0) panel->cellMatch = rt;
        // Only the play page shows at first; the first switch hides page 0 as it leaves it.
        if (i != 0 && i != MainUIPanel::PAGE_WORLD_INDEX) page->setActive(false);
    }
}

// ---- hero previews --------------------------------------------------------------------------

engine::GameObject* buildHeroPreview(engine::GameObject* parent, int32_t heroId) {
    engine::GameObject* root = UiBuild::element("UiHeroPreview" + std::to_string(heroId), parent, {260, 300});
    auto* preview = root->addComponent<UiHeroPreview>();
    engine::GameObject* figure = UiBuild::stretched("Skeleton", root);
    auto* skeleton = figure->addComponent<engine::SkeletonGraphic>();
    skeleton->setSkeletonName("night_survivor");
    preview->skeleton = skeleton;
    UiBuild::label("Name", root, HeroHelper::getCharacterName(heroId), {300, 50}, {0, -160}, style(34, UiBuild::textColor(), true));
    return root;
}

}  // namespace

MenuPageView* buildPlainPage(engine::GameObject* page, const std::string& title) {
    auto* view = page->addComponent<MenuPageView>();
    page->addComponent<NotificationNode>();
    pageTitle(page, title);
    return view;
}

void registerTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    PopupNickName::registerTemplate();
    PopupStory::registerTemplate();
    PopupTutorialSelectStage::registerTemplate();
    PopupValuePack::registerTemplates();
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        const int32_t id = hero.id;
        engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_PREVIEW_ANIMATED, id),
                                            [id](engine::GameObject* parent) { return buildHeroPreview(parent, id); });
    }
}

// Says, over the pages and under the top bar, that the game cannot be played from damaged data.
void buildDamagedDataBanner(engine::GameObject* lobby) {
    engine::GameObject* banner = UiBuild::element("DamagedDataBanner", lobby, {1000, 200}, {0, -kTopBarHeight - 130});
    auto* rt = engine::RectTransform::cast(banner->transform());
    rt->setAnchors({0.5f, 1}, {0.5f, 1});
    UiBuild::image(banner, "", engine::Color(0.55f, 0.08f, 0.08f, 0.92f), false);
    UiBuild::label("Text", banner, std::string(GAME_DATA_DAMAGED_MESSAGE), {960, 190}, {0, 0}, style(34, engine::Color::white(), true));
}

void build(engine::GameObject* canvas) {
    engine::GameObject* background = UiBuild::stretched("Background", canvas);
    UiBuild::image(background, "", engine::Palette::get("background"), false);
    background->transform()->setAsFirstSibling();

    engine::GameObject* lobby = UiBuild::stretched("Lobby", canvas);
    lobby->setActive(false);  // the panel wakes once its fields are set
    // The background runs under a notch; the bars and pages keep to the safe area, as the night's HUD does.
    lobby->addComponent<SafeArea>()->Panel = engine::RectTransform::of(lobby);
    auto* panel = lobby->addComponent<MainUIPanel>();
    auto* hud = lobby->addComponent<HudDirector>();
    buildPages(lobby, panel);
    buildTopBar(lobby, hud);
    buildPageBar(lobby, panel);
    panel->bgmBattle = music(lobby, MUSIC_BATTLE);
    panel->bgmTalent = music(lobby, MUSIC_TALENT);
    lobby->setActive(true);
    if (gameDatabaseDamaged()) buildDamagedDataBanner(lobby);

    // The meta features of the home scene, in the order their windows queue.
    engine::GameObject* meta = engine::GameObject::create("HomeMeta");
    meta->addComponent<StaminaRecoverMeta>();
    meta->addComponent<FreeAdTicketMeta>();
    meta->addComponent<PopupQueueMeta>();
    meta->addComponent<StartupPopupQueuingMeta>();
    meta->addComponent<ValueMonthlyPassRewardMeta>();
    meta->addComponent<ShowingRatingMeta>();
    meta->addComponent<PickNameMeta>();
    meta->addComponent<MetaTutorialLobby>();
    // Turns the lobby's pages with the steps of a home tutorial director placed for it; idle without one.
    meta->addComponent<TutorialHomeOtherMode>();
}

}  // namespace HomeLobby
