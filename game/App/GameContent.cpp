/*
 * Registers the game's templates and scenes, and builds the music and canvas that scene builders
 * share. Registration hands each scene's builder to the scene manager under a name; buildDay, for
 * one, calls back into both helpers when its scene is built. So registerGameContent has to run
 * before a scene is loaded by name, starting with the one firstSceneName returns.
 */
#include "App/GameContent.h"
#include "Kestrum/Utility/FirstCall.h"
#include "PerlixSDK/PerlixSDKDemo.h"

#include "App/HomeScene.h"
#include "App/ModeScenes.h"

#include <string>
#include <vector>

#include "Game/Shared/FeedbackTemplates.h"
#include "Game/Home/ShopTemplates.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/UI/ResourceTemplates.h"
#include "Popup/MetaPopupTemplates.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Game/Night/RoomItemTemplates.h"
#include "Game/Night/SurvivorTemplates.h"
#include "Popup/PopupReviveDoor.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Meta/Airdrop.h"
#include "Meta/BgmMeta.h"
#include "Meta/MusicPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"

namespace vessim {
namespace {

MusicPlayer* musicPlayer(engine::GameObject* parent, const char* clip, bool loop, bool manual) {
    auto* go = engine::GameObject::create(std::string("Music_") + clip, parent);
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* player = go->addComponent<MusicPlayer>();
    // The callers pair the flags: a lone track loops and is not manual, a playlist track is manual
    // and does not loop.
    player->soundBuilder = SoundBuilder(engine::AudioClip::find(clip), 1.f, 0.f, loop);
    player->playManually = manual;
    return player;
}

}  // namespace

void buildSceneMusic(const std::vector<const char*>& tracks) {
    auto* root = engine::GameObject::create("SceneMusic");
    // An empty list falls through to the playlist branch and leaves a BgmMeta with no entries, so
    // front() is reached with exactly one track.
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

void registerGameContent() {
    // The guard is keyed by this function's address, so a repeated call returns before registering
    // anything twice.
    if (!firstCall<&registerGameContent>()) return;

    UiTemplates::registerAll();
    ResourceTemplates::registerAll();
    // buildDay calls this again whenever it runs, so it must tolerate repeats.
    FeedbackTemplates::registerAll();
    PopupClaimReward::registerTemplate();
    PopupReviveDoor::registerTemplate();
    Airdrop::registerTemplate();
    PopupAirdrop::registerTemplate();
    ShopTemplates::registerAll();
    MetaPopupTemplates::registerAll();
    RoomItemTemplates::registerAll();
    SurvivorTemplates::registerAll();
    engine::SceneManager::registerScene(LoadingScene::SCENE_NAME, &LoadingScene::buildScene);
    registerHomeScene();
    registerNightScene();
    registerDayScene();
    registerTowerDefenseScene();
    registerSurvivorScene();
    // A test screen of the SDK bridge; nothing in the game opens it.
    registerSdkDemoScene();
}

// HomeAutoplay starts here too, and buildHome returns here while InitScript has no instance.
std::string firstSceneName() { return LoadingScene::SCENE_NAME; }

}  // namespace vessim
