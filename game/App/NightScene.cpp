#include "App/ModeScenes.h"
#include "Game/AssetHolderVc.h"
#include "Game/VessimCitadelController.h"
#include "Game/VessimCitadelSettings.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"

namespace vessim {
namespace {

// The night's controller and its item records. Opened without an entry point (--scene GameNight),
// the night is the first survival stage with the current hero.
void buildNight() {
    VessimCitadelController::applyEntryDefaults();
    engine::GameObject::create("AssetHolderVc")->addComponent<AssetHolderVc>();
    const auto settings = ResourceLoader::loadValid<VessimCitadelSettings>(VessimCitadelSettings::PATH);
    engine::GameObject::create("VessimCitadelController")
        ->addComponent<VessimCitadelController>(settings.value_or(VessimCitadelSettings{}));
}

}  // namespace

void registerNightScene() {
    // The map is not drawn yet, so the placeholder panel stays beside the controller.
    engine::SceneManager::registerScene(SceneHelper::SCENE_GAME_NIGHT, [] {
        buildNight();
        buildPlaceholderScene(SceneHelper::SCENE_GAME_NIGHT, {"musicNight"});
    });
}

}  // namespace vessim
