/*
 * Builds the objects of the day run in code and registers each builder under a resource path, so
 * that they can be created by path like any other template. registerAll is the entry point: it
 * registers the enemies, the enemy shot, the arcane missile skill, the hero models and the death
 * effect, then calls on the two skill files for the rest. Those files share picture, buildShot and
 * pool with this one. The builders assign colliders to layers, and setLayerMatrix decides which of
 * those layers meet, so a shape on the wrong layer would hit the wrong things or nothing.
 */
#include "Game/Day/DayTemplates.h"

#include <functional>
#include <string>

#include "Game/Day/Enemy.h"
#include "Game/Day/EnemyAttackRange.h"
#include "Game/Day/EnemyModelSpine.h"
#include "Game/Day/FloatDamageWall.h"
#include "Game/Day/EnemyKinds.h"
#include "Game/Day/Hero.h"
#include "Game/Day/HeroModelDay.h"
#include "Game/Day/SkillDirector/ArcaneMissile.h"
#include "Game/Day/SkillDirector/ArcaneMissileProjectile.h"
#include "Game/Day/SkillDirector/ArcaneMissileExplosion.h"
#include "Game/Shared/FigureMotion.h"
#include "Kestrum/Utility/AutoInactiveTimer.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace DayTemplates {

// Adds a sprite renderer with an explicit size in world units. Callers pass twice the collider
// radius where the picture should match the hit area. Each call adds a renderer, so it is meant to
// be called once per object.
engine::SpriteRenderer* picture(engine::GameObject* go, const std::string& sprite, engine::Vector2 size, int order) {
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setDrawMode(engine::SpriteDrawMode::Sliced);
    r->setSize(size);
    r->setSortingOrder(order);
    return r;
}

namespace {

// Steps between these values are used as well: the shield draws at 21, the effect markers at 22
// and the bar's fill at 46. The hero models (30) and the death effect (35) lie between enemies and
// shots.
constexpr int ORDER_ENEMY = 20;
constexpr int ORDER_SHOT = 40;
constexpr int ORDER_BAR = 45;

engine::SpriteRenderer* barPart(engine::GameObject* root, const char* name, const char* sprite, float width, float height,
                                int order) {
    engine::GameObject* go = engine::GameObject::create(name, root);
    // Shifts the part left by half its width, to x = -0.3 for a width of 0.6. Back and fill get
    // the same width and so the same shift, which keeps them on top of each other.
    go->transform()->setLocalPosition({-width / 2, 0, 0});
    return picture(go, sprite, {width, height}, order);
}

// What differs between enemies. The id makes the template path, the object name and the sprite
// name, and the radius also sets the places and sizes of the bar, markers, emission point and
// shield.
struct EnemyLook {
    int32_t id;
    float radius;  // body radius in world units
    // Adds the enemy class to the object and returns it as Enemy, so buildEnemy can wire the
    // common fields without knowing the class.
    std::function<Enemy*(engine::GameObject*)> addKind;
};

// K must derive from Enemy, or the return does not compile.
template <class K>
Enemy* addKind(engine::GameObject* go) {
    return go->addComponent<K>();
}

// Builds an enemy as a root with the Enemy component and its body circle, and children for the
// model, attack range, health bar and effect markers. The Enemy component is added first because
// the later steps store their parts in it.
engine::GameObject* buildEnemy(engine::GameObject* parent, const EnemyLook& look) {
    engine::GameObject* root = engine::GameObject::create("Enemy" + std::to_string(look.id), parent);
    root->setTag(GameConfig::TAG_ENEMY);
    root->setLayer(LAYER_ENEMY);
    Enemy* enemy = look.addKind(root);
    auto* body = root->addComponent<engine::CircleCollider2D>();
    body->setIsTrigger(true);
    body->setRadius(look.radius);

    engine::GameObject* model = engine::GameObject::create("Model", root);
    auto* spine = model->addComponent<EnemyModelSpine>();
    // The same renderer serves as the spine's mesh and, below, as the body that FigureMotion works
    // on.
    spine->mesh = picture(model, "day/enemy/" + std::to_string(look.id), {2 * look.radius, 2 * look.radius}, ORDER_ENEMY);
    enemy->enemyModel = spine;
    auto* motion = model->addComponent<FigureMotion>();
    motion->model = engine::Ref<engine::Transform>(model->transform());
    motion->body = spine->mesh;
    // The pose callback holds a Ref and tests it on each call. If the model component is gone, the
    // callback returns a default pose instead of reading through a dangling pointer.
    const engine::Ref<EnemyModelSpine> shown(spine);
    motion->pose = [shown] { return shown ? shown->pose() : FigureMotion::Pose{}; };

    // The range has its own object and layer because it meets other things than the body: in
    // setLayerMatrix the range meets the wall, while the body meets skills and zones.
    engine::GameObject* range = engine::GameObject::create("AttackRange", root);
    range->setTag(TAG_ENEMY_RANGE);
    range->setLayer(LAYER_ENEMY_RANGE);
    auto* box = range->addComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    range->addComponent<EnemyAttackRange>()->enemy = enemy;
    enemy->colliderAttackRange = box;

    engine::GameObject* barGo = engine::GameObject::create("HpBar", root);
    // Places the bar 0.14 above the edge of the body: a radius of 0.28 gives y = 0.42.
    barGo->transform()->setLocalPosition({0, look.radius + 0.14f, 0});
    auto* bar = barGo->addComponent<ProgressBarNonCanvasSliced>();
    // The bar is as wide as the body but at least 0.6. A radius of 0.28 would give 0.56 and is
    // raised to 0.6, while a radius of 0.62 gives 1.24.
    const float width = std::max(0.6f, 2 * look.radius);
    bar->background = barPart(barGo, "Back", "World/Bar/Back", width, 0.1f, ORDER_BAR);
    bar->fill = barPart(barGo, "Fill", "World/Bar/Fill", width, 0.1f, ORDER_BAR + 1);
    bar->width = width;
    enemy->hpProgressBar = bar;

    // One marker per listed effect, hidden until needed and filed in the enemy's map under its
    // kind. The sprite name comes from enumName, so renaming an enum value also needs a renamed
    // sprite. All markers share one place just below the body.
    for (StatusEffectType kind : {StatusEffectType::Slow, StatusEffectType::Stun, StatusEffectType::Ignite,
                                  StatusEffectType::Frozen, StatusEffectType::Paralyze, StatusEffectType::Frostbite}) {
        engine::GameObject* marker = engine::GameObject::create("Marker" + enumName(kind), root);
        marker->transform()->setLocalPosition({0, -look.radius - 0.05f, 0});
        picture(marker, "day/effect/" + enumName(kind), {0.3f, 0.3f}, ORDER_ENEMY + 2);
        marker->setActive(false);
        enemy->mapSkillEffectMarker[kind] = marker;
    }

    // Extra parts depend on the actual class, so a class derived from one of these gets them too.
    // The emission point lies at the lower edge of the body.
    if (auto* ranged = dynamic_cast<EnemyRangedAttack*>(enemy)) {
        engine::GameObject* point = engine::GameObject::create("EmissionPoint", root);
        point->transform()->setLocalPosition({0, -look.radius, 0});
        ranged->emissionPoint = point->transform();
    }
    if (auto* multi = dynamic_cast<EnemyMultiInstanceAttack*>(enemy)) multi->listInstanceAttackInterval = {0.3f, 0.3f};
    // The shield is 2.6 radii across against 2 for the body: with the puppet's radius of 0.32 that
    // is 0.832 against 0.64. It draws over the body but under the effect markers.
    if (auto* puppet = dynamic_cast<EnemyIcyPuppet*>(enemy)) {
        engine::GameObject* shield = engine::GameObject::create("Shield", root);
        picture(shield, "day/shield", {2.6f * look.radius, 2.6f * look.radius}, ORDER_ENEMY + 1);
        puppet->shieldObject = shield;
        puppet->shieldPunchScale = 1.25f;
    }
    return root;
}

// The list is built on the first call and then kept, so the returned reference stays valid. Ids
// must be unique, since each one becomes a template path. There is no entry for 10, so no enemy
// template is registered here for that id.
const std::vector<EnemyLook>& enemyLooks() {
    static const std::vector<EnemyLook> looks = {
        {1, 0.28f, addKind<Enemy>},
        {2, 0.3f, addKind<EnemyBasilisk>},
        {3, 0.26f, addKind<EnemyGhost>},
        {4, 0.28f, addKind<EnemyRangedAttack>},
        {5, 0.34f, addKind<EnemyMultiInstanceAttack>},
        {6, 0.32f, addKind<EnemyIcyPuppet>},
        {7, 0.36f, addKind<EnemyTreant>},
        {8, 0.3f, addKind<EnemySlime>},
        {9, 0.6f, addKind<EnemySlimeBoss>},
        {11, 0.62f, addKind<Enemy>},
        {EnemySlime::MINI_ENEMY_ID, 0.16f, addKind<EnemyMini>},
    };
    return looks;
}

}  // namespace

// The common base of shots and bursts: a trigger circle, left enabled, and a picture of the same
// diameter. A radius of 0.24 gives a picture of 0.48 by 0.48. Callers add their own component and
// switch the circle off where it must not hit at once.
engine::GameObject* buildShot(engine::GameObject* parent, const std::string& name, const std::string& sprite, float radius,
                              int layer) {
    engine::GameObject* root = engine::GameObject::create(name, parent);
    root->setLayer(layer);
    auto* circle = root->addComponent<engine::CircleCollider2D>();
    circle->setIsTrigger(true);
    circle->setRadius(radius);
    picture(root, sprite, {2 * radius, 2 * radius}, ORDER_SHOT);
    return root;
}

// Creates a pool as a child object of the director. It stores the prefab path as its own string
// and does not check that a template exists for it.
ObjectPoolerInactive* pool(engine::GameObject* parent, const char* name, std::string_view prefab, int32_t initSize) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    auto* p = go->addComponent<ObjectPoolerInactive>();
    p->initSize = initSize;
    p->prefab = std::string(prefab);
    return p;
}

// With on set, the six day layers ignore each other except for the four pairs below. With on false
// the ignoring is lifted from every pair, so all six can meet one another.
void setLayerMatrix(bool on) {
    const int layers[] = {LAYER_ENEMY, LAYER_ENEMY_RANGE, LAYER_WALL, LAYER_SKILL, LAYER_ZONE, LAYER_ENEMY_SHOT};
    // Covers each pair in both orders and each layer with itself, 36 calls in all. The argument
    // means ignore, so true closes a pair.
    for (int a : layers)
        for (int b : layers) engine::Physics2D::ignoreLayerCollision(a, b, on);
    if (!on) return;
    const std::pair<int, int> meet[] = {{LAYER_ENEMY, LAYER_SKILL},
                                        {LAYER_ENEMY, LAYER_ZONE},
                                        {LAYER_ENEMY_RANGE, LAYER_WALL},
                                        {LAYER_ENEMY_SHOT, LAYER_WALL}};
    // Must come after the loop, which has just closed these pairs too. Enemy with skill, for
    // example, is first set to true and then back to false, which leaves it open.
    for (auto [a, b] : meet) engine::Physics2D::ignoreLayerCollision(a, b, false);
}

void registerAll() {
    // Stands outside the one-time block, so it runs on every call of registerAll.
    FloatDamageWall::registerTemplate();
    // A static local is initialised once, so the lambda runs on the first call and later calls
    // skip it. The value true is there just to give the static something to hold.
    static const bool registered = [] {
        for (const EnemyLook& look : enemyLooks()) {
            // The builder captures a copy of the look, so it does not depend on the loop variable
            // when it runs later.
            engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY, look.id),
                                                [look](engine::GameObject* p) { return buildEnemy(p, look); });
        }
        // The number 4 is the id of the enemy built as EnemyRangedAttack in enemyLooks; the two
        // must agree for that enemy to have a shot filed under its id.
        engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_ENEMY_PROJECTILE, 4),
                                            [](engine::GameObject* p) {
                                                engine::GameObject* shot =
                                                    buildShot(p, "EnemyShot", "day/enemyShot", 0.12f, LAYER_ENEMY_SHOT);
                                                shot->addComponent<EnemyProjectile>();
                                                return shot;
                                            });
        // The missiles are drawn large enough to follow across the field; they hit what they cover.
        engine::Resources::registerTemplate(std::string(PATH_ARCANE_MISSILE), [](engine::GameObject* p) {
            engine::GameObject* m = buildShot(p, "ArcaneMissile", "day/skill/arcaneMissile", 0.24f, LAYER_SKILL);
            m->addComponent<ArcaneMissileProjectile>();
            return m;
        });
        // The same component as the main missile with a smaller circle, 0.15 against 0.24, and its
        // own path so that it can have its own pool.
        engine::Resources::registerTemplate(std::string(PATH_ARCANE_SUB_MISSILE), [](engine::GameObject* p) {
            engine::GameObject* m = buildShot(p, "ArcaneSubMissile", "day/skill/arcaneSubMissile", 0.15f, LAYER_SKILL);
            m->addComponent<ArcaneMissileProjectile>();
            return m;
        });
        engine::Resources::registerTemplate(std::string(PATH_ARCANE_EXPLOSION), [](engine::GameObject* p) {
            engine::GameObject* e = buildShot(p, "ArcaneExplosion", "day/skill/arcaneExplosion", 0.5f, LAYER_SKILL);
            auto* explosion = e->addComponent<ArcaneMissileExplosion>();
            // The explosion needs the circle that buildShot added, so this has to follow that
            // call.
            explosion->colliderTrigger = e->getComponent<engine::CircleCollider2D>();
            return e;
        });
        engine::Resources::registerTemplate(
            ResourceLoader::pathOf(ResourceLoader::FOLDER_SKILL_DIRECTOR, HeroSkillId::ArcaneMissile), [](engine::GameObject* p) {
                engine::GameObject* root = engine::GameObject::create("ArcaneMissileDirector", p);
                auto* director = root->addComponent<ArcaneMissileDirector>();
                director->projectilePooler = pool(root, "Missiles", PATH_ARCANE_MISSILE, 6);
                director->subMissilePooler = pool(root, "SubMissiles", PATH_ARCANE_SUB_MISSILE, 4);
                director->explosionPooler = pool(root, "Explosions", PATH_ARCANE_EXPLOSION, 2);
                return root;
            });
        // The remaining skills come from their own files. Being inside the static block, they too
        // are registered once.
        registerProjectileSkills();
        registerZoneSkills();
        for (int32_t heroId = 1; heroId <= 8; ++heroId) {
            engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_MODEL_DAY, heroId),
                                                [heroId](engine::GameObject* p) {
                                                    engine::GameObject* root = engine::GameObject::create("HeroModelDay", p);
                                                    root->addComponent<HeroModelDay>();
                                                    picture(root, "day/hero/" + std::to_string(heroId), {0.9f, 0.9f}, 30);
                                                    return root;
                                                });
        }
        engine::Resources::registerTemplate(std::string(PATH_FX_ENEMY_DIE), [](engine::GameObject* p) {
            engine::GameObject* root = engine::GameObject::create("FxEnemyDie", p);
            // Drawn above enemies and heroes but below shots.
            picture(root, "day/fx/enemyDie", {0.7f, 0.7f}, 35);
            root->addComponent<AutoInactiveTimer>()->time = 0.4f;
            return root;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace DayTemplates
