#include "App/GameContent.h"

#include "App/ModeScenes.h"

#include <functional>
#include <string>
#include <vector>

#include "Game/StageGameOption.h"
#include "Helper/GameMode.h"
#include "Helper/GameplayHelper.h"
#include "Game/FeedbackTemplates.h"
#include "Game/Home/ShopTemplates.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/UI/ResourceTemplates.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupReviveDoor.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Kestrum/Utility/ButtonSoundAgent.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Meta/Airdrop.h"
#include "Meta/BgmMeta.h"
#include "Meta/MusicPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Palette.h"
#include "engine/ui/Canvas.h"

namespace vessim {
namespace {

// ---- placeholders of the scenes whose modes are still to come ---------------------------------------
// Each says which scene it is, plays the scene's music and offers the way back home; the home
// placeholder offers the way into the first night and the first day instead.

constexpr const char* kStillToCome = "This part of the game is still being built.";
constexpr const char* kBackHome = "Back home";
constexpr const char* kPlayNight = "Play the first night";
constexpr const char* kPlayDay = "Play the first day";

struct PlaceholderButton {
    std::string label;
    const char* sprite;
    std::function<void()> onClick;
};

struct Placeholder {
    const char* scene;
    std::vector<const char*> music;  // one track loops; several play as a playlist
};

MusicPlayer* musicPlayer(engine::GameObject* parent, const char* clip, bool loop, bool manual) {
    auto* go = engine::GameObject::create(std::string("Music_") + clip, parent);
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* player = go->addComponent<MusicPlayer>();
    player->soundBuilder = SoundBuilder(engine::AudioClip::find(clip), 1.f, 0.f, loop);
    player->playManually = manual;
    return player;
}

}  // namespace

void buildSceneMusic(const std::vector<const char*>& tracks) {
    auto* root = engine::GameObject::create("SceneMusic");
    if (tracks.size() == 1) {
        musicPlayer(root, tracks.front(), true, false);
        return;
    }
    auto* playlist = root->addComponent<BgmMeta>();
    for (const char* track : tracks) playlist->listBgm.emplace_back(musicPlayer(root, track, false, true));
}

engine::GameObject* buildSceneCanvas() {
    if (engine::GameObject* local = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_LOCAL)))
        return local;
    auto* canvas = engine::createUiObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    return canvas;
}

namespace {

void buildPlaceholder(const Placeholder& p, const std::vector<PlaceholderButton>& buttons) {
    engine::GameObject* canvas = buildSceneCanvas();
    auto* background = UiBuild::stretched("Background", canvas);
    UiBuild::image(background, "", engine::Palette::get("background"), false);
    background->transform()->setAsFirstSibling();  // behind the blocker

    auto* panel = UiBuild::element("Panel", canvas, {940, 1100}, {0, 80});
    UiBuild::image(panel, "UI/Panel");
    UiBuild::LabelStyle title;
    title.size = 110;
    title.bold = true;
    title.color = UiBuild::titleColor();
    UiBuild::label("Title", panel, p.scene, {860, 160}, {0, 380}, title);
    UiBuild::LabelStyle note;
    note.color = UiBuild::textDimColor();
    UiBuild::label("Note", panel, kStillToCome, {820, 140}, {0, 200}, note)->setWrapping(true);

    float y = -40.f;
    for (const PlaceholderButton& b : buttons) {
        auto* button = UiBuild::textButton("Button" + b.label, panel, b.sprite, b.label, {620, 130}, {0, y}, 48);
        button->onClick().add(b.onClick);
        button->gameObject()->addComponent<ButtonSoundAgent>();
        y -= 170.f;
    }
    buildSceneMusic(p.music);
}

void goHome() { SceneHelper::performSceneTransition(SceneHelper::SCENE_HOME, 1.2f, 0.5f, 0.3f); }

void registerPlaceholder(const Placeholder& p) {
    engine::SceneManager::registerScene(p.scene, [p] {
        if (std::string(p.scene) != SceneHelper::SCENE_HOME) {
            buildPlaceholder(p, {{kBackHome, "UI/Button", &goHome}});
            return;
        }
        StageGameOption firstNight;
        firstNight.useCharacter = true;
        buildPlaceholder(p, {{kPlayNight, "UI/ButtonGreen", [firstNight] { GameplayHelper::enterGame(GameMode::Night, 0, firstNight); }},
                             {kPlayDay, "UI/ButtonOrange", [] { GameplayHelper::enterGame(GameMode::Day, 0); }}});
    });
}

}  // namespace

void registerGameContent() {
    static bool registered = false;  // scenes and templates register once per process
    if (registered) return;
    registered = true;

    UiTemplates::registerAll();
    ResourceTemplates::registerAll();
    FeedbackTemplates::registerAll();
    PopupClaimReward::registerTemplate();
    PopupReviveDoor::registerTemplate();
    Airdrop::registerTemplate();
    ShopTemplates::registerAll();
    engine::SceneManager::registerScene(LoadingScene::SCENE_NAME, &LoadingScene::buildScene);
    const std::vector<Placeholder> placeholders = {
        {SceneHelper::SCENE_HOME, {"musicHome", "musicHomeWorld"}},
        {SceneHelper::SCENE_LOBBY, {"musicHome"}},
        {SceneHelper::SCENE_TUTORIAL, {"musicNight"}},
    };
    for (const Placeholder& p : placeholders) registerPlaceholder(p);
    registerNightScene();
    registerDayScene();
    registerTowerDefenseScene();
    registerSurvivorScene();
}

void registerPlaceholderScene(const char* scene, std::vector<const char*> music) {
    registerPlaceholder({scene, std::move(music)});
}

void buildPlaceholderScene(const char* scene, std::vector<const char*> music) {
    buildPlaceholder({scene, std::move(music)}, {{kBackHome, "UI/Button", &goHome}});
}

std::string firstSceneName() { return LoadingScene::SCENE_NAME; }

}  // namespace vessim
