/*
 * Builds the mode's game objects in code and registers each builder under the path its users ask
 * for. registerAll only stores the builders; records are read and parts created when a builder
 * runs with a parent. A builder makes a root under that parent, draws its shapes as children and,
 * where the root has a behaviour, stores the parts that behaviour needs, such as bars, rotors or
 * hidden effects, in its fields. Monsters and players take their look from records keyed by id,
 * while the other objects use the constants written here.
 */
#include "Game/TowerDefense/TdTemplates.h"

#include <map>
#include <string>

#include "Game/Shared/FigureMotion.h"
#include "Game/Shared/HpBarNc.h"
#include "Game/TowerDefense/HeroPortal.h"
#include "Game/TowerDefense/TdConstants.h"
#include "Game/TowerDefense/TdDraw.h"
#include "Game/TowerDefense/TdFloatText.h"
#include "Game/TowerDefense/TdMonsterAnimated.h"
#include "Game/TowerDefense/TdMonsterBot.h"
#include "Game/TowerDefense/TdMonsterSkeleton.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdPlayerMain.h"
#include "Game/TowerDefense/TdPortalMarkers.h"
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Game/TowerDefense/TdRoomRefrig.h"
#include "Game/TowerDefense/TdTurret.h"
#include "Game/TowerDefense/TdTurretProjectile.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/CharacterInfoVc.h"
#include "Kestrum/UI/ItemNode.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Palette.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// The authored look and numbers of one monster template.
struct TdMonsterLook {
    // Caption drawn under the body; it does not choose the class or the sprite.
    std::string kind = "Monster";
    bool canFlip = true;
    int32_t initFaceDirection = 1;
    // Side of the square body. Collider, caption, bar and a boss's shield scale from it: 0.8 gives
    // a collider radius of 0.32 and a shield 1.04 wide.
    float size = 0.8f;
    // Which animation runtime moves the body: "armature" or "skeleton".
    std::string runtime = "skeleton";
    std::string skeleton = "td_monster";
};
// Keys absent from a record keep the defaults above, so a record needs to list only what differs.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TdMonsterLook, kind, canFlip, initFaceDirection, size, runtime, skeleton)

// The monster of the look's runtime. Its skeleton times the animations; the body's drawing shows
// them (FigureMotion), so no stand-in figure is drawn beside it.
TdMonsterBot* addAnimatedMonster(engine::GameObject* root, engine::GameObject* flip, engine::SpriteRenderer* drawing,
                                 const TdMonsterLook& look) {
    engine::GameObject* figure = engine::GameObject::create("Figure", flip);
    engine::Skeleton* skeleton = nullptr;
    TdMonsterBot* monster = nullptr;
    // Anything but the exact word "armature", a misspelling included, takes the skeleton branch.
    if (look.runtime == "armature") {
        auto* armature = figure->addComponent<engine::ArmatureAnimation>();
        auto* db = root->addComponent<TdMonsterDb>();
        db->dbAnimator = armature;
        skeleton = armature;
        monster = db;
    } else {
        auto* animation = figure->addComponent<engine::SkeletonAnimation>();
        auto* sk = root->addComponent<TdMonsterSkeleton>();
        sk->skeletonAnimation = animation;
        skeleton = animation;
        monster = sk;
    }
    // Both runtimes share this base, so the name is set once, before hasAnimation below asks the
    // skeleton about it.
    skeleton->setSkeletonName(look.skeleton);
    auto* motion = root->addComponent<FigureMotion>();
    motion->model = engine::Ref<engine::Transform>(drawing->transform());
    motion->body = engine::Ref<engine::SpriteRenderer>(drawing);
    motion->skeleton = engine::Ref<engine::Skeleton>(skeleton);
    // The health callback captures this reference instead of the raw pointer, so it reports 0 once
    // the monster is gone.
    const engine::Ref<TdMonsterBot> self(monster);
    motion->health = [self] { return self ? self->hp : 0.0; };
    // The animation names come from the monster's own fields, so its logic and its drawing refer
    // to the same ones.
    if (auto* sk = dynamic_cast<TdMonsterSkeleton*>(monster)) {
        motion->movementAnim = sk->movementAnim;
        motion->attackAnim = sk->attackAnim;
        motion->dieAnim = sk->dieAnim;
        if (skeleton->hasAnimation(sk->idleAnim))
            skeleton->setAnimation(0, sk->idleAnim, true);  // its authored start pose, until it first walks
    } else if (auto* db = dynamic_cast<TdMonsterDb*>(monster)) {
        // No attack animation is handed over for this runtime, so the motion keeps its own default
        // there.
        motion->movementAnim = db->moveAnimation;
        motion->dieAnim = db->dieAnimation;
    }
    return monster;
}

// The only value a player record sets; the sprite follows from the hero id instead.
struct TdPlayerLook {
    std::string dieSound = "playerDie";
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TdPlayerLook, dieSound)

template <class T>
std::map<std::string, T> readLooks(std::string_view path) {
    // A load that yields nothing becomes an empty table, and lookOf then answers with the
    // defaults.
    return ResourceLoader::load<std::map<std::string, T>>(path).value_or(std::map<std::string, T>{});
}

// Ids are plain decimal text in the table, so 7 is looked up as "7" without padding. An id with no
// record gets a default T: such a monster still builds, with size 0.8. The table is requested
// again on each call, so once per monster or player built.
template <class T>
T lookOf(std::string_view path, int32_t id) {
    const auto looks = readLooks<T>(path);
    const auto it = looks.find(std::to_string(id));
    return it == looks.end() ? T{} : it->second;
}

// The first builder of a path stays and later ones are dropped, which lets registerAll run again
// for another world.
void reg(const std::string& path, engine::TemplateBuilder builder) {
    if (!engine::Resources::hasTemplate(path)) engine::Resources::registerTemplate(path, std::move(builder));
}

engine::BoxCollider2D* tapArea(engine::GameObject* go, engine::Vector2 size) {
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    return box;
}

// Ids from 100 up are bosses: 102 gets the larger caption, a draw order one higher and the hidden
// shield, while 14 gets none of these. The body size does not depend on this test and comes from
// the record alone.
engine::GameObject* buildMonster(engine::GameObject* parent, int32_t id) {
    const TdMonsterLook look = lookOf<TdMonsterLook>(TdConstants::PATH_MONSTER_TEMPLATES, id);
    const bool boss = id >= 100;
    engine::GameObject* root = engine::GameObject::create("Monster" + std::to_string(id), parent);
    auto* body = root->addComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    auto* collider = root->addComponent<engine::CircleCollider2D>();
    // 0.4 of the size keeps the circle inside the drawn square, whose half side is 0.5 of it.
    collider->setRadius(look.size * 0.4f);
    collider->setIsTrigger(true);
    auto* walker = root->addComponent<engine::Walker>();
    walker->setRepathRate(0);  // the destination stands still until the next search for the room
    root->addComponent<engine::DestinationSetter>();
    // The body hangs under this child, while caption and bar hang on the root, so flipping the
    // child does not mirror the text.
    engine::GameObject* flip = engine::GameObject::create("Flip", root);
    const std::string sprite = "td/monster/" + std::to_string(id);
    const int order = TdDraw::ORDER_MONSTER + (boss ? 1 : 0);
    engine::SpriteRenderer* drawing = TdDraw::box(flip, "Body", sprite, {look.size, look.size}, order);
    TdMonsterBot* monster = addAnimatedMonster(root, flip, drawing, look);
    TdDraw::text(root, "Kind", look.kind, boss ? 0.3f : 0.22f, {0, -look.size * 0.62f});
    monster->canFlip = look.canFlip;
    monster->initFaceDirection = look.initFaceDirection;
    monster->flip = flip->transform();
    monster->rb = body;
    monster->hpBar = TdDraw::bar(root, look.size, look.size * 0.62f);
    if (boss) {
        engine::GameObject* fx = TdDraw::box(root, "Invincible", "td/fx/invincible", {look.size * 1.3f, look.size * 1.3f},
                                             TdDraw::ORDER_FX)->gameObject();
        // Starts hidden and is reached through fxInvincible. Ordinary monsters get no such object
        // here, so code using the field must allow for its absence.
        fx->setActive(false);
        monster->fxInvincible = fx;
    }
    return root;
}

// All heroes share this build; the id picks only the object's name, the sprite and the record with
// the death sound.
engine::GameObject* buildPlayer(engine::GameObject* parent, int32_t heroId) {
    const TdPlayerLook look = lookOf<TdPlayerLook>(TdConstants::PATH_PLAYER_TEMPLATES, heroId);
    engine::GameObject* root = engine::GameObject::create("TdPlayer" + std::to_string(heroId), parent);
    root->setTag(TdConstants::TAG_PLAYER);
    auto* collider = root->addComponent<engine::CircleCollider2D>();
    collider->setRadius(0.35f);
    collider->setIsTrigger(true);
    auto* player = root->addComponent<TdPlayerMain>();
    player->dieSound = engine::AudioClip::find(look.dieSound);
    // Two above the monster layer, because bosses already use the one directly above it.
    TdDraw::box(root, "Hero", "td/hero/" + std::to_string(heroId), {0.7f, 0.7f}, TdDraw::ORDER_MONSTER + 2, {0, 0.15f});
    return root;
}

// A level mark under an upgradable building: the level counted from 1.
void levelMark(engine::GameObject* root, int32_t level) { TdDraw::text(root, "Level", "Lv." + std::to_string(level + 1), 0.24f, {0, -0.52f}); }

// Registered for level 0 only, so one template serves every door level. Its caption therefore
// starts empty and is kept in textLv, unlike the fixed mark of a turret.
engine::GameObject* buildDoor(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::create("Door", parent);
    root->setTag(TdConstants::TAG_DOOR);
    // Taller than the 0.6 leaf, which makes the thin door easier to tap.
    tapArea(root, {2.0f, 0.9f});
    auto* door = root->addComponent<TdRoomDoor>();
    TdDraw::box(root, "Leaf", "td/door", {1.9f, 0.6f}, TdDraw::ORDER_BUILDING);
    door->hpBar = TdDraw::bar(root, 1.8f, 0.62f, "td/doorHpFill");
    door->textLv = TdDraw::text(root, "Level", "", 0.24f, {0, -0.5f});
    return root;
}

// The level changes only the mark, which counts from 1: level 2 reads "Lv.3". Base, barrel and
// sound are the same at each level.
engine::GameObject* buildTurret(engine::GameObject* parent, int32_t level) {
    engine::GameObject* root = engine::GameObject::create("Turret", parent);
    auto* turret = root->addComponent<TdTurret>();
    TdDraw::box(root, "Base", "td/turret", {1.0f, 1.0f}, TdDraw::ORDER_BUILDING);
    // Only this child turns, so base and mark stay upright. The barrel sits 0.25 above the pivot
    // and points up at rotation 0, the pose TdTurret::setUp counts from.
    engine::GameObject* rotor = engine::GameObject::create("Rotor", root);
    TdDraw::box(rotor, "Barrel", "td/turretBarrel", {0.22f, 0.7f}, TdDraw::ORDER_BUILDING + 1, {0, 0.25f});
    turret->rotor = rotor->transform();
    turret->shootSound = SoundBuilder(engine::AudioClip::find("turretShoot"), 0.6f);
    levelMark(root, level);
    return root;
}

engine::GameObject* buildRefrig(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::create("Refrig", parent);
    auto* refrig = root->addComponent<TdRoomRefrig>();
    TdDraw::box(root, "Body", "td/building/Refrig", {1.0f, 1.0f}, TdDraw::ORDER_BUILDING);
    // A separate child, because the field needs its own tag and collider, and because ring and
    // trigger then switch on and off together.
    engine::GameObject* field = engine::GameObject::create("SlowField", root);
    field->setTag(TdConstants::TAG_REFRIG);
    auto* circle = field->addComponent<engine::CircleCollider2D>();
    // Has to match the ring drawn below: radius 2.5 is half of its width of 5.
    circle->setRadius(2.5f);
    circle->setIsTrigger(true);
    TdDraw::box(field, "Ring", "td/refrigField", {5.f, 5.f}, TdDraw::ORDER_FX);
    field->setActive(false);
    refrig->fxSlow = field;
    return root;
}

// The enum name serves both as the object's name and as the end of the sprite path, so renaming an
// enum value also changes the picture looked up. The level matters only when upgradable is set,
// for the mark.
engine::GameObject* buildPlain(engine::GameObject* parent, TdRoomItemType type, int32_t level, bool upgradable) {
    engine::GameObject* root = engine::GameObject::create(std::string(enumName(type)), parent);
    root->addComponent<TdRoomItem>();
    TdDraw::box(root, "Body", "td/building/" + std::string(enumName(type)), {1.0f, 1.0f}, TdDraw::ORDER_BUILDING);
    if (upgradable) levelMark(root, level);
    return root;
}

// The colour is a palette key. The text stays empty at build time, since the object is pooled and
// each use can show another amount.
engine::GameObject* buildFloatText(engine::GameObject* parent, const char* name, const char* colour) {
    engine::GameObject* root = engine::GameObject::create(name, parent);
    auto* text = root->addComponent<TdFloatText>();
    text->text = TdDraw::text(root, "Amount", "", 0.3f, {0, 0.4f});
    text->text->setColor(engine::Palette::get(colour));
    return root;
}

// The lifetime component is added even when seconds is 0, as the portals, stun, fridge and door
// protection pass it. The portals also replace the default effect layer with the room layer.
engine::GameObject* buildFx(engine::GameObject* parent, const char* name, const char* sprite, float size, float seconds,
                            int order = TdDraw::ORDER_FX) {
    engine::GameObject* root = engine::GameObject::create(name, parent);
    TdDraw::box(root, "Shape", sprite, {size, size}, order);
    root->addComponent<TdFxLifetime>()->seconds = seconds;
    return root;
}

}  // namespace

namespace TdTemplates {

// Has to run before anything is loaded from these paths; TdScene::buildWorld calls it first. The
// builders capture ids, types and levels by value, because they run after the loops here have
// ended.
void registerAll() {
    for (int32_t id = 1; id <= 14; ++id)
        reg(ResourceLoader::pathOf(ResourceLoader::FOLDER_TD_MONSTER, id), [id](engine::GameObject* p) { return buildMonster(p, id); });
    // The boss ids, both ends included; ids 15 to 101 get no template here.
    for (int32_t id = 102; id <= 117; ++id)
        reg(ResourceLoader::pathOf(ResourceLoader::FOLDER_TD_MONSTER, id), [id](engine::GameObject* p) { return buildMonster(p, id); });
    for (const CharacterInfoVc& hero : CharacterHelperTd::listCharacter()) {
        // Copied out, so the builder does not hold a reference into the character list.
        const int32_t id = hero.id;
        reg(ResourceLoader::pathOf(ResourceLoader::FOLDER_TD_PLAYER, id), [id](engine::GameObject* p) { return buildPlayer(p, id); });
    }
    reg(ResourceLoader::pathTdRoomItemPrefab(TdRoomItemType::Door, 0), [](engine::GameObject* p) { return buildDoor(p); });
    // The end is included, so these kinds get MAX_ROOM_ITEM_LEVEL + 1 templates each; the
    // projectile loop below excludes its end.
    for (int32_t level = 0; level <= ResourceLoader::MAX_ROOM_ITEM_LEVEL; ++level) {
        reg(ResourceLoader::pathTdRoomItemPrefab(TdRoomItemType::Turret, level),
            [level](engine::GameObject* p) { return buildTurret(p, level); });
        for (TdRoomItemType type : {TdRoomItemType::Bed, TdRoomItemType::EnergyTower})
            reg(ResourceLoader::pathTdRoomItemPrefab(type, level),
                [type, level](engine::GameObject* p) { return buildPlain(p, type, level, true); });
    }
    reg(ResourceLoader::pathTdRoomItemPrefab(TdRoomItemType::Refrig, 0), [](engine::GameObject* p) { return buildRefrig(p); });
    // These kinds are registered at level 0 alone and so carry no level mark.
    for (TdRoomItemType type : {TdRoomItemType::RepairStation, TdRoomItemType::Compass, TdRoomItemType::Atm,
                                TdRoomItemType::HolyWater, TdRoomItemType::EBooster, TdRoomItemType::OreCopper,
                                TdRoomItemType::OreSilver, TdRoomItemType::OreGold, TdRoomItemType::OreDiamond})
        reg(ResourceLoader::pathTdRoomItemPrefab(type, 0), [type](engine::GameObject* p) { return buildPlain(p, type, 0, false); });

    for (int32_t level = 0; level < PROJECTILE_LEVELS; ++level)
        reg(ResourceLoader::pathOf(TdConstants::FOLDER_PROJECTILE, level), [level](engine::GameObject* p) {
            engine::GameObject* root = engine::GameObject::create("Projectile", p);
            // The field holds a square: 0.09 stands for 0.3 units.
            root->addComponent<TdTurretProjectile>()->hitOffsetSqr = 0.09f;
            // Grows from 0.16 wide at level 0 to 0.28 at level 4; the length is 1.6 times the
            // width.
            const float size = 0.16f + 0.03f * static_cast<float>(level);
            TdDraw::box(root, "Shot", "td/projectile/" + std::to_string(level), {size, size * 1.6f}, TdDraw::ORDER_PROJECTILE);
            return root;
        });
    reg(std::string(TdConstants::PATH_MONSTER_PORTAL), [](engine::GameObject* p) {
        engine::GameObject* root = buildFx(p, "MonsterPortal", "td/portal", 1.6f, 0, TdDraw::ORDER_ROOM);
        root->addComponent<MonsterPortal>();
        return root;
    });
    reg(std::string(TdConstants::PATH_PLAYER_PORTAL), [](engine::GameObject* p) {
        engine::GameObject* root = buildFx(p, "HeroPortal", "td/heroPortal", 2.2f, 0, TdDraw::ORDER_ROOM);
        root->addComponent<HeroPortal>();
        return root;
    });
    reg(std::string(TdConstants::PATH_FLOAT_GOLD), [](engine::GameObject* p) { return buildFloatText(p, "FloatGold", "gold"); });
    reg(std::string(TdConstants::PATH_FLOAT_ENERGY), [](engine::GameObject* p) { return buildFloatText(p, "FloatEnergy", "energy"); });
    reg(std::string(TdConstants::PATH_PLACABLE_STICKER), [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("PlacableSticker", p);
        // Larger than the 0.9 plus sign, so a near miss still counts as a tap.
        tapArea(root, {1.2f, 1.2f});
        TdDraw::box(root, "Plus", "td/placable", {0.9f, 0.9f}, TdDraw::ORDER_BUILDING + 2);
        return root;
    });
    reg(std::string(TdConstants::PATH_UPGRADABLE_STICKER), [](engine::GameObject* p) {
        engine::GameObject* root = engine::GameObject::create("UpgradableSticker", p);
        // Covers the whole 1.0 building although the icons are small and sit in its corner, so the
        // building itself can be tapped.
        tapArea(root, {1.2f, 1.2f});
        auto* node = root->addComponent<ItemNode>();
        // Both icons share one spot, as they stand for the two states of one marker and are not
        // meant to show together.
        node->itemPositive = TdDraw::box(root, "Ready", "td/upgradeReady", {0.36f, 0.36f}, TdDraw::ORDER_TEXT, {0.42f, 0.42f})->gameObject();
        node->itemNegative = TdDraw::box(root, "Waiting", "td/upgradeWaiting", {0.3f, 0.3f}, TdDraw::ORDER_TEXT, {0.42f, 0.42f})->gameObject();
        return root;
    });
    // The last two numbers are size and seconds: a hit is 0.35 wide with a lifetime of 0.2
    // seconds.
    reg(std::string(TdConstants::PATH_FX_HIT), [](engine::GameObject* p) { return buildFx(p, "FxHit", "td/fx/hit", 0.35f, 0.2f); });
    reg(std::string(TdConstants::PATH_FX_UPGRADE), [](engine::GameObject* p) { return buildFx(p, "FxUpgrade", "td/fx/upgrade", 1.5f, 0.6f); });
    reg(std::string(TdConstants::PATH_FX_REPAIR), [](engine::GameObject* p) { return buildFx(p, "FxRepair", "td/fx/repair", 1.8f, 1.f); });
    reg(std::string(TdConstants::PATH_FX_STUN), [](engine::GameObject* p) { return buildFx(p, "FxStun", "td/fx/stun", 0.5f, 0); });
    reg(std::string(TdConstants::PATH_FX_REFRIG), [](engine::GameObject* p) { return buildFx(p, "FxRefrig", "td/fx/refrig", 2.0f, 0); });
    reg(std::string(TdConstants::PATH_FX_PROTECT), [](engine::GameObject* p) { return buildFx(p, "FxProtect", "td/fx/protect", 2.2f, 0); });
    reg(std::string(TdConstants::PATH_FX_BANISH), [](engine::GameObject* p) { return buildFx(p, "FxBanish", "td/fx/banish", 1.4f, 0.5f); });
}

}  // namespace TdTemplates
