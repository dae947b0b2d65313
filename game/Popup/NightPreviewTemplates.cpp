/*
 * Provides preview objects for monsters and heroes, built in code and registered under a path made
 * from the id. Nothing is registered up front: the first request for an id registers its builder
 * and returns the path, and later requests find the template and only return the path. The object
 * itself is built when someone creates it from that path.
 */
#include "Popup/NightPreviewTemplates.h"

#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace {

constexpr std::string_view IDLE = "idle";

engine::GameObject* portrait(engine::GameObject* root, const std::string& sprite, engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* go = UiBuild::element("Portrait", root, size, pos);
    // Raycasts are off so that the picture does not catch taps meant for what lies behind it.
    UiBuild::image(go, sprite, engine::Color::white(), false)->setRaycastTarget(false);
    return go;
}

engine::GameObject* buildMonster(engine::GameObject* parent, int32_t monsterId) {
    engine::GameObject* root = UiBuild::element("MonsterPreviewNight" + std::to_string(monsterId), parent, {180, 180});
    engine::GameObject* shadow = UiBuild::element("Shadow", root, {150, 40}, {0, -70});
    UiBuild::image(shadow, "World/Shadow", engine::Color::white(), false)->setRaycastTarget(false);
    portrait(root, ResourceLoader::pathOf(ResourceLoader::FOLDER_BOSS_ICON, monsterId), {160, 160}, {0, 5});
    return root;
}

// Heroes share one skeleton; only the object's name and the portrait depend on the id. The two
// parts are stacked without overlap: the portrait spans -5 to 145 in height and the figure -150 to
// -10, inside a root 300 high.
engine::GameObject* buildHero(engine::GameObject* parent, int32_t heroId) {
    engine::GameObject* root = UiBuild::element("HeroPreviewAnimated" + std::to_string(heroId), parent, {260, 300});
    portrait(root, ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_ICON, heroId), {150, 150}, {0, 70});
    engine::GameObject* figure = UiBuild::element("Skeleton", root, {140, 140}, {0, -80});
    auto* skeleton = figure->addComponent<engine::SkeletonGraphic>();
    skeleton->setSkeletonName("night_survivor");
    skeleton->setAnimation(0, IDLE, true);
    return root;
}

}  // namespace

// Only forms the path and registers nothing; getMonsterPreviewNight is the call that makes it
// usable.
std::string NightPreviewTemplates::monsterPreviewPath(int32_t monsterId) {
    return ResourceLoader::pathOf(ResourceLoader::FOLDER_MONSTER_PREVIEW_NIGHT, monsterId);
}

std::string NightPreviewTemplates::heroPreviewPath(int32_t heroId) {
    return ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_PREVIEW_ANIMATED, heroId);
}

std::optional<std::string> NightPreviewTemplates::getMonsterPreviewNight(int32_t monsterId) {
    const std::string path = monsterPreviewPath(monsterId);
    // The builder runs later, after this call has returned, so it captures the id by value.
    if (!engine::Resources::hasTemplate(path))
        engine::Resources::registerTemplate(path, [monsterId](engine::GameObject* parent) { return buildMonster(parent, monsterId); });
    return path;
}

std::optional<std::string> NightPreviewTemplates::getPrefabHeroPreviewAnimated(int32_t heroId) {
    const std::string path = heroPreviewPath(heroId);
    if (!engine::Resources::hasTemplate(path))
        engine::Resources::registerTemplate(path, [heroId](engine::GameObject* parent) { return buildHero(parent, heroId); });
    // Returned whether or not the template was new, so the optional always holds a path, even for
    // an id without a picture.
    return path;
}
