// The templates of the day skills with travelling projectiles, chains and meteors: whirlwinds, ice
// bolts and shards, fire spheres, sparks and bursts, rolling logs, lightning bolts and meteors. Each
// is a clear shape of its own colour (assets/sprites/day-skills-a.json).
#include <string>
#include <string_view>

#include "Game/Day/DayTemplates.h"
#include "Game/Day/SkillDirector/FlameSphere.h"
#include "Game/Day/SkillDirector/FlameSphereProjectile.h"
#include "Game/Day/SkillDirector/FlameSphereExplosion.h"
#include "Game/Day/SkillDirector/Hurricane.h"
#include "Game/Day/SkillDirector/HurricaneProjectile.h"
#include "Game/Day/SkillDirector/HurricaneSubPullingCollider.h"
#include "Game/Day/SkillDirector/IceBolt.h"
#include "Game/Day/SkillDirector/IceBoltProjectile.h"
#include "Game/Day/SkillDirector/LightningChain.h"
#include "Game/Day/SkillDirector/LightningChainProjectile.h"
#include "Game/Day/SkillDirector/LightningChainExplosion.h"
#include "Game/Day/SkillDirector/Meteorite.h"
#include "Game/Day/SkillDirector/MeteoriteProjectile.h"
#include "Game/Day/SkillDirector/MeteoriteExplosion1.h"
#include "Game/Day/SkillDirector/MeteoriteExplosion2.h"
#include "Game/Day/SkillDirector/RollingLog.h"
#include "Game/Day/SkillDirector/RollingLogProjectile.h"
#include "Game/Day/SkillDirector/RollingLogSpritesheet.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace DayTemplates {

namespace {

// Each path is used twice: registerShots files a builder under it and registerDirectors hands it
// to a pool as the prefab to build from. Both sides must use the same constant, because nothing
// here checks that a pool's path has a template. Directors have no constant in this list; their
// paths are worked out from the skill id in registerDirector.
constexpr std::string_view PATH_HURRICANE = "DaySkill/Hurricane/Whirlwind";
constexpr std::string_view PATH_SUB_HURRICANE = "DaySkill/Hurricane/SubWhirlwind";
constexpr std::string_view PATH_ICE_BOLT = "DaySkill/IceBolt/Bolt";
constexpr std::string_view PATH_ICE_SHARD = "DaySkill/IceBolt/Shard";
constexpr std::string_view PATH_FLAME_SPHERE = "DaySkill/FlameSphere/Sphere";
constexpr std::string_view PATH_FLAME_SPARK = "DaySkill/FlameSphere/Spark";
constexpr std::string_view PATH_FLAME_EXPLOSION = "DaySkill/FlameSphere/Explosion";
constexpr std::string_view PATH_LOG = "DaySkill/RollingLog/Log";
constexpr std::string_view PATH_LOG_EXPLOSION = "DaySkill/RollingLog/Explosion";
constexpr std::string_view PATH_CHAIN_BOLT = "DaySkill/LightningChain/Bolt";
constexpr std::string_view PATH_CHAIN_SUB_BOLT = "DaySkill/LightningChain/SubBolt";
constexpr std::string_view PATH_CHAIN_EXPLOSION = "DaySkill/LightningChain/Explosion";
constexpr std::string_view PATH_METEOR = "DaySkill/Meteorite/Meteor";
constexpr std::string_view PATH_METEOR_BLAST = "DaySkill/Meteorite/Blast";
constexpr std::string_view PATH_METEOR_CORE = "DaySkill/Meteorite/Core";

// Sorting orders compare with those in DayTemplates.cpp, where enemies draw at 20, shots at 40 and
// health bars from 45. The pulling ring and the meteor mark therefore lie under the enemies, and
// logs and bolts draw one step above the plain shots.
constexpr int ORDER_GROUND = 6;   // under the enemies
constexpr int ORDER_BOLT = 41;
constexpr int ORDER_SKY = 44;     // over everything of the field
// buildShot draws the picture at twice the radius, so an unscaled burst is 1 by 1 unit and a
// uniform scale of 3 gives a circle of radius 1.5. Changing this value changes the size of each
// burst at a given scale.
constexpr float EXPLOSION_RADIUS = 0.5f;  // at scale 1; bursts scale to their record's radius
constexpr float LOG_WIDTH = 0.9f;
constexpr float LOG_HEIGHT = 0.34f;
// Used for the hit box and for the picture of a bolt, so what is drawn is as wide as what hits.
constexpr float CHAIN_WIDTH = 0.16f;
// Lifetime of the falling particles. At their start speed of 1.7 they cover about 1.7 units in
// that time, close to the 1.71 units between the Fall object at (0.6, 1.6) and the mark, so
// lifetime, speed and offset should be changed together.
constexpr float METEOR_FALL_SECONDS = 1.f;

// The builder is a plain function pointer, so a lambda passed here must not capture anything. The
// path is copied into a std::string because a string_view does not convert to one by itself.
void registerTemplate(std::string_view path, engine::GameObject* (*build)(engine::GameObject*)) {
    engine::Resources::registerTemplate(std::string(path), build);
}

// Files a director under the path that pathOf makes from the director folder and the skill id. A
// loader finds it by building the path in the same way, so no constant has to be shared.
void registerDirector(HeroSkillId skill, engine::GameObject* (*build)(engine::GameObject*)) {
    engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_SKILL_DIRECTOR, skill), build);
}

// Builds a projectile with a round hit area. buildShot supplies the trigger circle and the picture
// before P is added, and the circle stays enabled. Two templates may share one P and differ just
// in sprite and radius, as the ice bolt (0.13) and the ice shard (0.08) do.
template <class P>
engine::GameObject* shot(engine::GameObject* parent, const char* name, const char* sprite, float radius) {
    engine::GameObject* go = buildShot(parent, name, sprite, radius, LAYER_SKILL);
    go->addComponent<P>();
    return go;
}

// Builds an explosion around the circle that buildShot has already added. E must have a
// colliderTrigger member that can take that circle.
template <class E>
engine::GameObject* burst(engine::GameObject* parent, const char* name, const char* sprite) {
    engine::GameObject* go = buildShot(parent, name, sprite, EXPLOSION_RADIUS, LAYER_SKILL);
    auto* e = go->addComponent<E>();
    e->colliderTrigger = go->getComponent<engine::CircleCollider2D>();
    // The hit area starts off, so a burst that has merely been built touches nothing. This builder
    // does not switch it on again; that is left to code holding colliderTrigger.
    e->colliderTrigger->setEnabled(false);
    return go;
}

// Builds a whirlwind with two separate trigger circles: its own, of the given radius, and a wider
// concern on a child object that does the pulling. The small and the large whirlwind differ in
// their own circle (0.24 and 0.3) but get the same pulling radius.
engine::GameObject* whirlwind(engine::GameObject* parent, const char* name, const char* sprite, float radius) {
    engine::GameObject* go = buildShot(parent, name, sprite, radius, LAYER_SKILL);
    auto* w = go->addComponent<HurricaneProjectile>();
    // This is the circle buildShot put on the root, not the one on the ring created below.
    w->subCircleCollider = go->getComponent<engine::CircleCollider2D>();
    // The ring is a child, so it moves and scales with the whirlwind. Having its own object lets
    // it carry its own collider, picture and component.
    engine::GameObject* ring = engine::GameObject::create("PullingRing", go);
    // buildShot set the layer of the root, and the ring needs it as well: setLayerMatrix opens
    // contacts by layer, and LAYER_SKILL is one of the two that meet enemy bodies.
    ring->setLayer(LAYER_SKILL);
    auto* circle = ring->addComponent<engine::CircleCollider2D>();
    circle->setIsTrigger(true);
    circle->setRadius(HurricaneSubPullingCollider::BASE_RADIUS);
    // The picture is as wide as the diameter of the pulling circle, so the ring on the ground
    // shows how far the pull reaches.
    picture(ring, "day/skill/hurricaneRing", {2 * HurricaneSubPullingCollider::BASE_RADIUS, 2 * HurricaneSubPullingCollider::BASE_RADIUS},
            ORDER_GROUND);
    // The links go both ways down the chain: the puller knows its circle and the whirlwind knows
    // its puller. Both must be set here, since neither is looked up later in this builder.
    auto* puller = ring->addComponent<HurricaneSubPullingCollider>();
    puller->collider = circle;
    w->pullingCollider = puller;
    return go;
}

// A bolt from its start along its local x axis, one unit long: the director stretches it.
engine::GameObject* chainBolt(engine::GameObject* parent, const char* name, const char* sprite) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->setLayer(LAYER_SKILL);
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    // With length 1 and an offset of 0.5 the box runs from x = 0 to x = 1, so the start of the
    // bolt stays at the root's origin when the root is stretched. An x scale of 3 makes it run
    // from 0 to 3 at the same width.
    box->setSize({1, CHAIN_WIDTH});
    box->setOffset({0.5f, 0});
    // Off at the start, so a bolt that has not yet been placed and stretched hits nothing.
    box->setEnabled(false);
    // The picture sits on a child so that it can be shifted by the same half unit as the box. As a
    // child it is stretched together with the box when the root is scaled.
    engine::GameObject* look = engine::GameObject::create("Picture", go);
    look->transform()->setLocalPosition({0.5f, 0, 0});
    auto* bolt = go->addComponent<LightningChainProjectile>();
    bolt->boxCollider = box;
    // The projectile keeps the renderer, which allows the sprite to be exchanged while the bolt is
    // shown. The first sprite set here equals the first entry of the director's
    // listSpriteLightning.
    bolt->sprite = picture(look, sprite, {1, CHAIN_WIDTH}, ORDER_BOLT);
    return go;
}

// Registers the builders of the shapes that the pools in registerDirectors refer to. The lambdas
// capture nothing, which is what lets them turn into the function pointer registerTemplate takes.
void registerShots() {
    registerTemplate(PATH_HURRICANE, [](engine::GameObject* p) { return whirlwind(p, "Whirlwind", "day/skill/hurricane", 0.3f); });
    registerTemplate(PATH_SUB_HURRICANE,
                     [](engine::GameObject* p) { return whirlwind(p, "SubWhirlwind", "day/skill/hurricaneSub", 0.24f); });
    registerTemplate(PATH_ICE_BOLT, [](engine::GameObject* p) { return shot<IceBoltProjectile>(p, "IceBolt", "day/skill/iceBolt", 0.13f); });
    registerTemplate(PATH_ICE_SHARD,
                     [](engine::GameObject* p) { return shot<IceBoltProjectile>(p, "IceShard", "day/skill/iceShard", 0.08f); });
    registerTemplate(PATH_FLAME_SPHERE, [](engine::GameObject* p) {
        return shot<FlameSphereProjectile>(p, "FlameSphere", "day/skill/flameSphere", 0.17f);
    });
    registerTemplate(PATH_FLAME_SPARK,
                     [](engine::GameObject* p) { return shot<FlameSphereProjectile>(p, "FlameSpark", "day/skill/flameSpark", 0.07f); });
    registerTemplate(PATH_FLAME_EXPLOSION,
                     [](engine::GameObject* p) { return burst<FlameSphereExplosion>(p, "FlameExplosion", "day/skill/flameExplosion"); });
    // The log is written out instead of going through shot, because its hit area is a box and not
    // a circle. Box and picture share LOG_WIDTH and LOG_HEIGHT, so a change of size stays in step.
    registerTemplate(PATH_LOG, [](engine::GameObject* p) {
        engine::GameObject* go = engine::GameObject::create("RollingLog", p);
        go->setLayer(LAYER_SKILL);
        auto* box = go->addComponent<engine::BoxCollider2D>();
        box->setIsTrigger(true);
        box->setSize({LOG_WIDTH, LOG_HEIGHT});
        auto* log = go->addComponent<RollingLogProjectile>();
        log->boxCollider = box;
        auto* frames = go->addComponent<RollingLogSpritesheet>();
        frames->interval = 0.12f;
        // The renderer is handed to the component that holds the frames. The starting sprite is
        // also the first entry of the director's listSprite, so the log has a picture before any
        // frame change.
        frames->spriteRenderer = picture(go, "day/skill/rollingLog0", {LOG_WIDTH, LOG_HEIGHT}, ORDER_BOLT);
        return go;
    });
    // The log's explosion has no class of its own and uses SkillExplosion directly, where the
    // other bursts here name their own type.
    registerTemplate(PATH_LOG_EXPLOSION,
                     [](engine::GameObject* p) { return burst<SkillExplosion>(p, "LogExplosion", "day/skill/logExplosion"); });
    // Both chain bolts have the same picture, size and component; they differ in object name and
    // path, which gives each its own pool.
    registerTemplate(PATH_CHAIN_BOLT, [](engine::GameObject* p) { return chainBolt(p, "ChainBolt", "day/skill/lightningChain0"); });
    registerTemplate(PATH_CHAIN_SUB_BOLT,
                     [](engine::GameObject* p) { return chainBolt(p, "ChainSubBolt", "day/skill/lightningChain0"); });
    registerTemplate(PATH_CHAIN_EXPLOSION, [](engine::GameObject* p) {
        return burst<LightningChainExplosion>(p, "ChainExplosion", "day/skill/chainExplosion");
    });
    registerTemplate(PATH_METEOR, [](engine::GameObject* p) {
        // No trigger of its own: only its bursts hit.
        engine::GameObject* go = engine::GameObject::create("Meteor", p);
        go->setLayer(LAYER_SKILL);
        auto* meteor = go->addComponent<MeteoriteProjectile>();
        // The mark belongs to the root, so it shows the place of the meteor on the ground, under
        // the enemies.
        picture(go, "day/skill/meteorMark", {0.7f, 0.7f}, ORDER_GROUND);
        engine::GameObject* fall = engine::GameObject::create("Fall", go);
        // The particles start up and to the right of the mark, as a child of it, so mark and fall
        // move together.
        fall->transform()->setLocalPosition({0.6f, 1.6f, 0});
        auto* fx = fall->addComponent<engine::ParticleSystem>();
        fx->main.startLifetime = METEOR_FALL_SECONDS;
        fx->main.startSpeed = 1.7f;
        fx->main.startSize = 0.28f;
        fx->main.startColor = engine::Color{1.f, 0.45f, 0.2f, 1.f};
        // The particles do not start merely because the object wakes. The projectile gets the
        // system through vfx below and can start it when the meteor is used.
        fx->main.playOnAwake = false;
        // With a lifetime of one second this keeps about 14 particles alive at a time.
        fx->emission.rateOverTime = 14;
        fx->setSortingOrder(ORDER_SKY);
        meteor->vfx = fx;
        return go;
    });
    registerTemplate(PATH_METEOR_BLAST,
                     [](engine::GameObject* p) { return burst<MeteoriteExplosion1>(p, "MeteorBlast", "day/skill/meteorBlast"); });
    registerTemplate(PATH_METEOR_CORE,
                     [](engine::GameObject* p) { return burst<MeteoriteExplosion2>(p, "MeteorCore", "day/skill/meteorCore"); });
}

// Each director is a root object with its component and one child object per pool. The poolers
// must be assigned here, because the fields are the director's link to its shots. The last
// argument of pool is that pool's initSize.
void registerDirectors() {
    registerDirector(HeroSkillId::Hurricane, [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("HurricaneDirector", p);
        auto* d = root->addComponent<HurricaneDirector>();
        d->projectilePooler = pool(root, "Whirlwinds", PATH_HURRICANE, 4);
        // Whirlwinds and small whirlwinds share the HurricaneProjectile class but need two pools,
        // since a pool holds a single prefab path.
        d->subHurricanePooler = pool(root, "SubWhirlwinds", PATH_SUB_HURRICANE, 4);
        // Its two own upgrades carry the numbers of the skill before it (13), which has no
        // record: they act on the whirlwinds whichever list they are authored in.
        d->listAffectedUpgradeAssetId = {HurricaneDirector::UPGRADE_SUB_HURRICANE, HurricaneDirector::UPGRADE_EXTRA_HURRICANE};
        return root;
    });
    registerDirector(HeroSkillId::IceBolt, [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("IceBoltDirector", p);
        auto* d = root->addComponent<IceBoltDirector>();
        d->projectilePooler = pool(root, "Bolts", PATH_ICE_BOLT, 4);
        d->subIcePooler = pool(root, "Shards", PATH_ICE_SHARD, 6);
        return root;
    });
    registerDirector(HeroSkillId::FlameSphere, [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("FlameSphereDirector", p);
        auto* d = root->addComponent<FlameSphereDirector>();
        d->projectilePooler = pool(root, "Spheres", PATH_FLAME_SPHERE, 3);
        d->subProjectilePooler = pool(root, "Sparks", PATH_FLAME_SPARK, 6);
        d->explosionPooler = pool(root, "Explosions", PATH_FLAME_EXPLOSION, 3);
        return root;
    });
    registerDirector(HeroSkillId::RollingLog, [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("RollingLogDirector", p);
        auto* d = root->addComponent<RollingLogDirector>();
        d->projectilePooler = pool(root, "Logs", PATH_LOG, 2);
        d->explosionPooler = pool(root, "Explosions", PATH_LOG_EXPLOSION, 1);
        // The two frames of the log; entry 0 is the sprite the template starts with.
        d->listSprite = {"day/skill/rollingLog0", "day/skill/rollingLog1"};
        return root;
    });
    registerDirector(HeroSkillId::LightningChain, [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("LightningChainDirector", p);
        auto* d = root->addComponent<LightningChainDirector>();
        d->projectilePooler = pool(root, "Bolts", PATH_CHAIN_BOLT, 2);
        d->subLightningChainPooler = pool(root, "SubBolts", PATH_CHAIN_SUB_BOLT, 4);
        d->explosionPooler = pool(root, "Explosions", PATH_CHAIN_EXPLOSION, 3);
        // Entry 0 is the sprite chainBolt starts with, for main and sub bolts alike.
        d->listSpriteLightning = {"day/skill/lightningChain0", "day/skill/lightningChain1"};
        return root;
    });
    registerDirector(HeroSkillId::Meteorite, [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("MeteoriteDirector", p);
        auto* d = root->addComponent<MeteoriteDirector>();
        d->projectilePooler = pool(root, "Meteors", PATH_METEOR, 2);
        // Blast and core are different component types, MeteoriteExplosion1 and
        // MeteoriteExplosion2, so each has its own pool. Swapping the two paths would still
        // compile but would hand the director the wrong kind of burst.
        d->explosionPooler = pool(root, "Blasts", PATH_METEOR_BLAST, 2);
        d->explosionPooler2 = pool(root, "Cores", PATH_METEOR_CORE, 2);
        return root;
    });
}

}  // namespace

// Called by registerAll inside its one-time block, so these templates are registered once however
// often registerAll runs. Shapes and directors are registered together, so a director's pools do
// not name a path from this group that was left out.
void registerProjectileSkills() {
    registerShots();
    registerDirectors();
}

}  // namespace DayTemplates
