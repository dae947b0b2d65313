/*
 * Turrets and their projectiles are assembled in code here, with a few values taken from records
 * looked up by level. addTurret extends an item object that the caller already has, while
 * registerProjectiles only registers builders, and buildProjectile makes the object when a
 * template is instantiated. Both paths read their records through per-level caches that live as
 * long as the process, so a record changed after its first use is not seen.
 */
#include "Game/Night/TurretTemplates.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "Game/Night/NightTemplateAsset.h"
#include "Records/RoomItemType.h"
#include "Game/Night/Turret.h"
#include "Game/Night/TurretProjectile.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int ORDER_BARREL = 12;  // over the item's body and its level mark
constexpr int ORDER_PROJECTILE = 40;
constexpr engine::Vector3 BARREL_OFFSET{0.f, 0.18f, 0.f};
constexpr float SHOOT_VOLUME = 0.6f;

// The record of `folder`/<level>, else of the nearest lower level that has one.
template <class T>
std::optional<T> recordAtOrBelow(std::string_view folder, int32_t level) {
    // With records for levels 0 and 4 only, level 6 tries 6 and 5 and takes 4, while level 3 falls
    // back to 0. A negative level skips the loop and yields nothing.
    for (int32_t l = level; l >= 0; --l)
        if (engine::Resources::exists(ResourceLoader::pathOf(folder, l) + ".json"))
            return ResourceLoader::loadValid<T>(ResourceLoader::pathOf(folder, l));
    return std::nullopt;
}

// Records are read once per level: a night builds many turrets and many projectiles.
const RoomItemTemplateAsset& turretRecord(int32_t level) {
    static std::map<int32_t, RoomItemTemplateAsset> cache;
    auto it = cache.find(level);
    if (it != cache.end()) return it->second;
    const std::string folder = ResourceLoader::pathOf(ResourceLoader::FOLDER_ROOM_ITEM, RoomItemType::Turret);
    // When no level down to 0 has a record, a default one is cached, so the search is not
    // repeated. Map entries keep their address, so the returned reference stays valid as more
    // levels are added.
    return cache.emplace(level, recordAtOrBelow<RoomItemTemplateAsset>(folder, level).value_or(RoomItemTemplateAsset{}))
        .first->second;
}

const ProjectileTemplateAsset& projectileRecord(int32_t level) {
    static std::map<int32_t, ProjectileTemplateAsset> cache;
    auto it = cache.find(level);
    if (it != cache.end()) return it->second;
    return cache
        .emplace(level, recordAtOrBelow<ProjectileTemplateAsset>(ResourceLoader::FOLDER_TURRET_PROJECTILE, level)
                            .value_or(ProjectileTemplateAsset{}))
        .first->second;
}

std::string projectileSprite(int32_t level) {
    // Levels 0 to 2 give look 0 and sprite suffix 1, levels 3 to 5 suffix 2; from level 9 on the
    // cap holds the suffix at 4.
    const int32_t look = std::min(level / TurretTemplates::LEVELS_PER_PROJECTILE_LOOK, TurretTemplates::PROJECTILE_LOOKS - 1);
    return std::string(TurretTemplates::SPRITE_PROJECTILE_PREFIX) + std::to_string(look + 1);
}

engine::GameObject* buildProjectile(engine::GameObject* parent, int32_t level) {
    engine::GameObject* root = engine::GameObject::create("TurretProjectile " + std::to_string(level), parent);
    auto* renderer = root->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(projectileSprite(level));
    renderer->setSortingOrder(ORDER_PROJECTILE);
    root->addComponent<TurretProjectile>()->hitOffsetSqr = projectileRecord(level).hitOffsetSqr;
    return root;
}

}  // namespace

Turret* TurretTemplates::addTurret(engine::GameObject* root, int32_t level) {
    engine::GameObject* rotor = engine::GameObject::create("Rotor", root);
    // The barrel hangs under the rotor, so turning the rotor swings it around the item's centre at
    // its offset.
    engine::GameObject* barrel = engine::GameObject::create("Barrel", rotor);
    barrel->transform()->setLocalPosition(BARREL_OFFSET);
    auto* renderer = barrel->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(SPRITE_BARREL);
    renderer->setSortingOrder(ORDER_BARREL);
    auto* turret = root->addComponent<Turret>();
    turret->rotor = rotor->transform();
    // A record without a clip name leaves the turret's default sound untouched.
    if (const std::string& clip = turretRecord(level).shootSound; !clip.empty())
        turret->shootSound = SoundBuilder(engine::AudioClip::find(clip), SHOOT_VOLUME);
    return turret;
}

void TurretTemplates::registerProjectiles() {
    // The highest level is included, and each builder captures its own copy of the level because
    // it runs after this loop has moved on.
    for (int32_t level = 0; level <= ResourceLoader::MAX_ROOM_ITEM_LEVEL; ++level)
        engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_TURRET_PROJECTILE, level),
                                            [level](engine::GameObject* p) { return buildProjectile(p, level); });
}
