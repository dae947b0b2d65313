/*
 * Sets up the survivor-style mode in two stages: the registration puts the scene's and popups'
 * templates in place and hands the scene manager a builder, which lays out the world, the tutorial
 * starter and the music when the scene is built.
 */
#include <memory>

#include "App/GameContent.h"
#include "App/ModeScenes.h"
#include "App/TutorialTemplates.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/SurvivorTemplates.h"
#include "Game/Brakkan/TutorialSvvMeta.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Brakkan/Windows/PopupCharacterInfoSvv.h"
#include "Game/Brakkan/Windows/PopupResultSurvivor.h"
#include "Game/Brakkan/Windows/PopupTalentSurvivor.h"

namespace vessim {
namespace {

void buildSurvivor() {
    PopupResultSurvivor::registerTemplate();
    SvvTemplates::buildScene();
    // A new player's first run opens on the overlay that says how this mode plays.
    TutorialTemplates::registerSurvivor();
    // Added after the overlay's registration above, so the starter can find its template as soon
    // as it runs.
    engine::GameObject::create("TutorialSvvMeta")->addComponent<TutorialSvvMeta>();
    buildSceneMusic({"musicSurvivor"});
}

}  // namespace

void registerSurvivorScene() {
    SvvTemplates::registerAll();
    PopupResultSurvivor::registerTemplate();
    PopupCharacterInfoSvv::registerTemplate();
    PopupTalentSurvivor::registerTemplate();
    engine::SceneManager::registerScene(SceneHelper::SCENE_SURVIVOR, [] { buildSurvivor(); });
}

}  // namespace vessim
