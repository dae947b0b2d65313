#include "Game/Home/HomeLobby.h"

#include <string>

#include "Game/Home/HomePages.h"
#include "Game/Home/HudDirector.h"
#include "Game/Home/LobbyBuild.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Home/MetaMoreGame.h"
#include "Game/Home/MetaTutorialLobby.h"
#include "Game/Home/TutorialHomeOtherMode.h"
#include "Game/Home/TweenDirectorOnEnterGameplay.h"
#include "Game/Home/UiHeroPreview.h"
#include "Game/Home/UiUserProfile.h"
#include "Game/Shared/FigureMotion.h"
#include "Helper/ClientUser.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/DatabaseLists.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/NotificationNode.h"
#include "Kestrum/UI/ResourceTemplates.h"
#include "Kestrum/UI/SafeArea.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Meta/FreeAdTicketMeta.h"
#include "Meta/MusicPlayer.h"
#include "Meta/PickNameMeta.h"
#include "Meta/PopupQueueMeta.h"
#include "Meta/ShowingRatingMeta.h"
#include "Meta/StaminaRecoverMeta.h"
#include "Meta/StartupPopupQueuingMeta.h"
#include "Meta/ValueMonthlyPassRewardMeta.h"
#include "Game/Home/Windows/PopupNickName.h"
#include "Popup/PopupStory.h"
#include "Game/Home/Windows/PopupTutorialSelectStage.h"
#include "Game/Home/Windows/PopupValuePack.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Palette.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"

namespace HomeLobby {
namespace {

constexpr float kTopBarHeight = 230.f;
constexpr float kPageBarHeight = 200.f;
constexpr float HERO_PREVIEW_STEP = 18.f;  // how high the preview's drawing lifts on each running step
constexpr const char* kPageNames[] = {"Shop", "Heroes", "Battle", "Castle", "Challenge"};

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
    // The hero's own drawing, over its feet; the skeleton keeps the pose timing without a stick figure,
    // and the drawing takes its steps from it (it runs as the hero runs off into the stage).
    engine::GameObject* picture = UiBuild::element("Picture", root, {240, 240}, {0, 10});
    UiBuild::image(picture, "Icons/Hero/" + std::to_string(heroId), engine::Color::white(), false);
    auto* motion = root->addComponent<FigureMotion>();
    motion->model = engine::Ref<engine::Transform>(picture->transform());
    motion->skeleton = skeleton;
    motion->movementAnim = preview->animRunBack.animationName;
    motion->walkBob = HERO_PREVIEW_STEP;
    UiBuild::label("Name", root, HeroHelper::getCharacterName(heroId), {300, 50}, {0, -160}, style(34, UiBuild::textColor(), true));
    return root;
}

}  // namespace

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
