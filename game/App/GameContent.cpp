#include "App/GameContent.h"

#include <functional>
#include <string>
#include <vector>

#include "Game/StageGameOption.h"
#include "Helper/GameMode.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/Utility/ButtonSoundAgent.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Meta/BgmMeta.h"
#include "Meta/MusicPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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

engine::GameObject* uiChild(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size) {
    auto* go = engine::createUiObject(name, parent);
    auto* rt = engine::RectTransform::of(go);
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return go;
}

engine::Text* label(engine::GameObject* go, const std::string& content, float size, const char* colour) {
    auto* t = go->addComponent<engine::Text>();
    t->setText(content);
    t->setFontSize(size);
    t->setColor(engine::Palette::get(colour));
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setWrapping(true);
    t->setRaycastTarget(false);
    return t;
}

MusicPlayer* musicPlayer(engine::GameObject* parent, const char* clip, bool loop, bool manual) {
    auto* go = engine::GameObject::create(std::string("Music_") + clip, parent);
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* player = go->addComponent<MusicPlayer>();
    player->soundBuilder = SoundBuilder(engine::AudioClip::find(clip), 1.f, 0.f, loop);
    player->playManually = manual;
    return player;
}

void buildMusic(const std::vector<const char*>& tracks) {
    auto* root = engine::GameObject::create("SceneMusic");
    if (tracks.size() == 1) {
        musicPlayer(root, tracks.front(), true, false);
        return;
    }
    auto* playlist = root->addComponent<BgmMeta>();
    for (const char* track : tracks) playlist->listBgm.emplace_back(musicPlayer(root, track, false, true));
}

void buildPlaceholder(const Placeholder& p, const std::vector<PlaceholderButton>& buttons) {
    auto* canvas = engine::createUiObject("Canvas");
    canvas->addComponent<engine::Canvas>();

    auto* background = engine::createUiObject("Background", canvas);
    auto* rt = engine::RectTransform::of(background);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    background->addComponent<engine::Image>()->setColor(engine::Palette::get("background"));

    auto* panel = uiChild(canvas, "Panel", {0, 80}, {940, 1100});
    panel->addComponent<engine::Image>()->setSprite("UI/Panel");
    label(uiChild(panel, "Title", {0, 380}, {860, 160}), p.scene, 110, "selected")->setBold(true);
    label(uiChild(panel, "Note", {0, 200}, {820, 140}), kStillToCome, 44, "textDim");

    float y = -40.f;
    for (const PlaceholderButton& b : buttons) {
        auto* go = uiChild(panel, "Button" + b.label, {0, y}, {620, 130});
        auto* image = go->addComponent<engine::Image>();
        image->setSprite(b.sprite);
        auto* button = go->addComponent<engine::Button>();
        button->setTargetGraphic(image);
        button->onClick().add(b.onClick);
        go->addComponent<ButtonSoundAgent>();
        label(uiChild(go, "Label", {0, 0}, {600, 120}), b.label, 48, "text")->setBold(true);
        y -= 170.f;
    }
    buildMusic(p.music);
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

    engine::SceneManager::registerScene(LoadingScene::SCENE_NAME, &LoadingScene::buildScene);
    const std::vector<Placeholder> placeholders = {
        {SceneHelper::SCENE_HOME, {"musicHome", "musicHomeWorld"}},
        {SceneHelper::SCENE_LOBBY, {"musicHome"}},
        {SceneHelper::SCENE_GAME_NIGHT, {"musicNight"}},
        {SceneHelper::SCENE_GAME_DAY, {"musicDay"}},
        {SceneHelper::SCENE_TUTORIAL, {"musicNight"}},
        {SceneHelper::SCENE_SURVIVOR, {"musicSurvivor"}},
        {SceneHelper::SCENE_TOWER_DEFENSE, {"musicTowerDefense"}},
    };
    for (const Placeholder& p : placeholders) registerPlaceholder(p);
}

std::string firstSceneName() { return LoadingScene::SCENE_NAME; }

}  // namespace vessim
