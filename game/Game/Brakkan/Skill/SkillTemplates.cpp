/*
 * Builds in code the objects that the hero's skills use. registerAll files a builder function
 * under a name for the pooled projectiles and effects; buildDirectors then makes the skill
 * directors under the hero and gives them pools, which refer to those builders by the same name
 * strings. The templates must be registered before a pool asks for one, so buildDirectors calls
 * registerAll first. Templates and pools are switched off while they are wired, so that their
 * components wake with the fields filled in. iconOf stands apart and turns an upgrade number into
 * an icon name.
 */
#include "Game/Brakkan/Skill/SkillTemplates.h"

#include <array>
#include <string>

#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Skill/AreaSkills.h"
#include "Game/Brakkan/Skill/LastingSkills.h"
#include "Game/Brakkan/Skill/ProjectileSkills.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/SvvConstants.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int ORDER_GROUND_FX = 12;  // pulls and blasts lie under the monsters
constexpr int ORDER_AIR_FX = 26;     // thrown things fly over them

engine::SpriteRenderer* sprite(engine::GameObject* go, const char* name, int order) {
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(name);
    sr->setSortingOrder(order);
    return sr;
}

// A weapon area on its own object, on the weapon layer. Only areas that hurt while they touch carry
// the weapon tag: a monster looks for a lasting hurt only behind that tag, so the many one-hit
// areas cost it no search at every step they touch.
engine::GameObject* weaponObject(const char* name, engine::GameObject* parent, bool hurtsWhileTouching = false) {
    // The object gets the weapon layer but no collider; the caller adds a shape to suit.
    engine::GameObject* go = engine::GameObject::create(name, parent);
    if (hurtsWhileTouching) go->setTag(SurvivorController::TAG_HERO_WEAPON);
    go->setLayer(SvvLayer::WEAPON);
    return go;
}
// For one-hit areas: it leaves the weapon tag off. The collider is a trigger, so it reports
// overlaps and does not push monsters about. The area is left switched on, and callers that need a
// later start switch it off themselves.
DamageTrigger* circleTrigger(const char* name, engine::GameObject* parent, float radius) {
    engine::GameObject* go = weaponObject(name, parent);
    auto* collider = go->addComponent<engine::CircleCollider2D>();
    collider->setRadius(radius);
    collider->setIsTrigger(true);
    return go->addComponent<DamageTrigger>();
}
// Switched off after `seconds` of game time (a blast's or a pulse's life).
void lastsFor(engine::GameObject* go, float seconds) { go->addComponent<SwitchOffAfter>()->seconds = seconds; }

engine::ParticleSystem* burstFx(engine::GameObject* parent, engine::Color color, float radius, float lifetime) {
    engine::GameObject* go = engine::GameObject::create("Fx", parent);
    auto* p = go->addComponent<engine::ParticleSystem>();
    p->main.loop = false;
    p->main.duration = 0.2f;
    p->main.startLifetime = lifetime;
    p->main.startSpeed = 1.5f;
    p->main.startSize = 0.1f;
    p->main.startColor = color;
    p->main.playOnAwake = false;
    p->emission.rateOverTime = 40;
    p->shape.radius = radius;
    p->setSortingOrder(ORDER_AIR_FX);
    return p;
}

// Adds a new source at each call, so one object can hold several sounds, and none starts by
// itself.
engine::AudioSource* soundOf(engine::GameObject* go, const char* clip) {
    auto* source = go->addComponent<engine::AudioSource>();
    source->setClip(engine::AudioClip::find(clip));
    source->setPlayOnAwake(false);
    return source;
}

// ---- pooled templates ----

void registerProjectiles() {
    engine::Resources::registerTemplate("Survivor/Skill/SwordWave", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("SwordWave", parent);
        // Switched off before components are added, here and in the other templates, so that awake
        // waits until the links are set.
        go->setActive(false);
        auto* wave = go->addComponent<BasicAttackProjectile>();
        // The area grows along the wave's local y from the hero outward: one unit long at scale 1.
        engine::GameObject* area = weaponObject("Area", go);
        auto* box = area->addComponent<engine::BoxCollider2D>();
        box->setSize({0.7f, 1.f});
        // The offset of half the length puts the near edge at the origin: y runs from 0 to 1, and
        // a y scale of 3 makes it reach from 0 to 3. Centred, half of the wave would lie behind
        // the hero.
        box->setOffset({0, 0.5f});
        box->setIsTrigger(true);
        sprite(area, "svv-skills/SwordWave", ORDER_AIR_FX);
        wave->dmgTrigger = area->addComponent<DamageTrigger>();
        // Starts off, because BasicAttackProjectile::waveRoutine flattens the area first and then
        // switches it on.
        area->setActive(false);
        wave->fxSword = burstFx(go, {0.85f, 0.92f, 1.f, 0.9f}, 0.2f, 0.2f);
        wave->fxWave = burstFx(go, {0.6f, 0.8f, 1.f, 0.6f}, 0.3f, 0.25f);
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/FireBall", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("FireBall", parent);
        go->setActive(false);
        auto* ball = go->addComponent<MagicFireProjectile>();
        // The picture is a child, so it can hop while the root flies straight. The ball has no
        // collider, as the damage comes from the FireImpact template.
        engine::GameObject* look = engine::GameObject::create("Ball", go);
        sprite(look, "svv-skills/FireBall", ORDER_AIR_FX);
        ball->child = look->transform();
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/FireImpact", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("FireImpact", parent);
        go->setActive(false);
        auto* impact = go->addComponent<MagicFireImpact>();
        DamageTrigger* trigger = circleTrigger("Blast", go, 0.6f);
        sprite(trigger->gameObject(), "svv-skills/FireImpact", ORDER_GROUND_FX);
        // The blast hurts for a quarter of a second at most; the timer sits on the blast and not
        // on the impact's root.
        lastsFor(trigger->gameObject(), 0.25f);
        // Starts off, so that pulling the impact from its pool does no harm until
        // activateAtPosition has set the place and the damage.
        trigger->gameObject()->setActive(false);
        impact->damageTrigger = trigger;
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/Axe", [](engine::GameObject* parent) {
        engine::GameObject* go = weaponObject("Axe", parent);
        go->setActive(false);
        auto* collider = go->addComponent<engine::CircleCollider2D>();
        collider->setRadius(0.3f);
        collider->setIsTrigger(true);
        sprite(go, "svv-skills/Axe", ORDER_AIR_FX);
        auto* trigger = go->addComponent<DamageTrigger>();
        auto* axe = go->addComponent<AxeProjectile>();
        // PassingProjectile::awake reads this link to install its hit callback. Were it still
        // empty then, the axe would hit without ever counting.
        axe->damageTrigger = trigger;
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/Shuriken", [](engine::GameObject* parent) {
        engine::GameObject* go = weaponObject("Shuriken", parent);
        go->setActive(false);
        // The hit circle sits on the root and not on the hopping star, so hits follow the straight
        // path on the ground while the picture is above it.
        auto* collider = go->addComponent<engine::CircleCollider2D>();
        collider->setRadius(0.25f);
        collider->setIsTrigger(true);
        auto* trigger = go->addComponent<DamageTrigger>();
        auto* star = go->addComponent<ShurikenProjectile>();
        star->damageTrigger = trigger;
        engine::GameObject* look = engine::GameObject::create("Star", go);
        sprite(look, "svv-skills/Shuriken", ORDER_AIR_FX);
        star->jumpChild = look->transform();
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/Whirlwind", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("Whirlwind", parent);
        go->setActive(false);
        auto* wind = go->addComponent<Whirlwind>();
        engine::GameObject* layer = engine::GameObject::create("Sway", go);
        // Here the hit circle hangs under the swaying layer, so it moves with the picture, unlike
        // the shuriken's. Moving it to the root would make the wind hurt beside where it is drawn.
        DamageTrigger* trigger = circleTrigger("Funnel", layer, 0.45f);
        sprite(trigger->gameObject(), "svv-skills/Whirlwind", ORDER_AIR_FX);
        wind->jumpLayer = layer->transform();
        wind->damageTrigger = trigger;
        return go;
    });
}

// Files the builders for black holes, freezing, lightning and orbs, by the same rules as the
// thrown things.
void registerAreas() {
    engine::Resources::registerTemplate("Survivor/Skill/BlackHole", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("BlackHole", parent);
        go->setActive(false);
        auto* hole = go->addComponent<BlackHoleProjectile>();
        sprite(go, "svv-skills/BlackHole", ORDER_AIR_FX);
        engine::GameObject* fx = engine::GameObject::create("FxFall", go);
        // The puff is set to loop here, as the fall lasts longer than a single 0.2 second burst.
        // What the projectile gets is the outer object, which starts switched off.
        burstFx(fx, {0.55f, 0.3f, 0.8f, 0.8f}, 0.3f, 0.3f)->main.loop = true;
        fx->setActive(false);
        hole->fx = fx;
        engine::GameObject* trail = engine::GameObject::create("Trail", go);
        // One step lower than the hole, so the trail is drawn behind it.
        sprite(trail, "svv-skills/BlackHoleTrail", ORDER_AIR_FX - 1);
        hole->trail = trail->transform();
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/BlackHoleImpact", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("BlackHoleImpact", parent);
        go->setActive(false);
        auto* impact = go->addComponent<BlackHoleImpact>();
        DamageTrigger* trigger = circleTrigger("Blast", go, 0.9f);
        sprite(trigger->gameObject(), "svv-skills/BlackHoleImpact", ORDER_GROUND_FX);
        // Same build as the fire impact, with a wider blast, 0.9 against 0.6, that stays a little
        // longer.
        lastsFor(trigger->gameObject(), 0.3f);
        trigger->gameObject()->setActive(false);
        impact->damageTrigger = trigger;
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/BlackHolePull", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("BlackHolePull", parent);
        go->setActive(false);
        auto* field = go->addComponent<BlackHolePull>();
        engine::GameObject* area = weaponObject("PullArea", go);
        auto* collider = area->addComponent<engine::CircleCollider2D>();
        // With radius 1, the scale is the reach: a scale of 2 pulls from 2 units away.
        collider->setRadius(1.f);
        collider->setIsTrigger(true);
        // One below the blasts, so a blast in the same place is drawn over the pull.
        sprite(area, "svv-skills/BlackHolePull", ORDER_GROUND_FX - 1);
        field->pullTrigger = area->addComponent<PullTrigger>();
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/FreezeImpact", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("FreezeImpact", parent);
        go->setActive(false);
        // Between the two shared orders: above blasts on the ground, below thrown things.
        sprite(go, "svv-skills/FreezeImpact", 22);
        go->addComponent<FreezeImpact>();
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/ThunderBomb", [](engine::GameObject* parent) {
        engine::GameObject* go = weaponObject("ThunderBomb", parent);
        go->setActive(false);
        // The bomb has a collider to touch with but no DamageTrigger; that one sits in the
        // LightningBlast template.
        auto* collider = go->addComponent<engine::CircleCollider2D>();
        collider->setRadius(0.25f);
        collider->setIsTrigger(true);
        sprite(go, "svv-skills/ThunderBomb", ORDER_AIR_FX);
        go->addComponent<ThunderBombProjectile>();
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/LightningBlast", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("LightningBlast", parent);
        go->setActive(false);
        auto* impact = go->addComponent<LightningBlastImpact>();
        DamageTrigger* trigger = circleTrigger("Blast", go, 0.8f);
        sprite(trigger->gameObject(), "svv-skills/LightningBlast", ORDER_GROUND_FX);
        lastsFor(trigger->gameObject(), 0.25f);
        trigger->gameObject()->setActive(false);
        impact->damageTrigger = trigger;
        impact->explosionSound = engine::AudioClip::find("lightningStrike");
        // A second timer, on the root: the blast goes off after 0.25 seconds and the whole object
        // 0.05 seconds later. The fire impact has no such timer on its root.
        lastsFor(go, 0.3f);
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/LightningBeam", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("LightningBeam", parent);
        go->setActive(false);
        auto* beam = go->addComponent<LightningBeam>();
        auto* line = go->addComponent<engine::LineRenderer>();
        // The beam narrows from 0.28 to 0.18 along its length.
        line->setStartWidth(0.28f);
        line->setEndWidth(0.18f);
        line->setColor({0.7f, 0.9f, 1.f, 1.f});
        line->setSortingOrder(ORDER_AIR_FX);
        beam->line = line;
        engine::GameObject* start = engine::GameObject::create("BeamStart", go);
        sprite(start, "svv-skills/BeamEnd", ORDER_AIR_FX + 1);
        engine::GameObject* end = engine::GameObject::create("BeamEnd", go);
        sprite(end, "svv-skills/BeamEnd", ORDER_AIR_FX + 1);
        beam->beamStart = start->transform();
        beam->beamEnd = end->transform();
        // One unit long at x scale 1, from its origin along its x axis.
        engine::GameObject* area = weaponObject("Dps", go, true);
        auto* box = area->addComponent<engine::BoxCollider2D>();
        box->setSize({1.f, 0.35f});
        // Half the length as offset makes x run from 0 to 1, so an x scale of 4 covers a beam of 4
        // units from its start, and the width stays 0.35.
        box->setOffset({0.5f, 0});
        box->setIsTrigger(true);
        beam->dps = area->addComponent<DamagePerSecond>();
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Skill/Orb", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("Orb", parent);
        go->setActive(false);
        auto* orb = go->addComponent<SpinningOrbProjectile>();
        // The hit circle and the picture share one child, so they stay together if that child is
        // moved.
        DamageTrigger* trigger = circleTrigger("Hit", go, 0.25f);
        sprite(trigger->gameObject(), "svv-skills/Orb", ORDER_AIR_FX);
        orb->damageTrigger = trigger;
        return go;
    });
}

// ---- directors ----

ObjectPoolerInactive* pool(const char* name, engine::GameObject* parent, const char* prefab, int32_t initSize) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    // Held off until prefab and initSize are set, so the pooler does not wake with an empty name;
    // switching it on below starts it.
    go->setActive(false);
    auto* p = go->addComponent<ObjectPoolerInactive>();
    p->prefab = prefab;
    p->initSize = initSize;
    go->setActive(true);
    return p;
}

// Hangs a new director under the hero and enters it in hero->directors at the index for its type.
// The hero must not be null, which buildDirectors checks. A second director of the same type takes
// over the entry.
template <class D>
D* director(const char* name, BrakkanHero* hero, SvvUpgradeType type) {
    engine::GameObject* go = engine::GameObject::create(name, hero->gameObject());
    auto* d = go->addComponent<D>();
    hero->directors[static_cast<size_t>(skillIndexOf(type))] = d;
    return d;
}

// A standing area of the hero (the freeze pulse, the electric wave), radius 1 at scale 1.
template <class Trigger>
Trigger* standingArea(engine::GameObject* root, const char* spriteName, float seconds) {
    engine::GameObject* go = weaponObject("Area", root);
    auto* collider = go->addComponent<engine::CircleCollider2D>();
    collider->setRadius(1.f);
    collider->setIsTrigger(true);
    sprite(go, spriteName, ORDER_GROUND_FX);
    lastsFor(go, seconds);
    auto* trigger = go->addComponent<Trigger>();
    // Off until its skill pulses. The timer added above switches it off again after `seconds`, so
    // one object serves pulse after pulse.
    go->setActive(false);
    return trigger;
}

}  // namespace

// Can be called at any time: firstCall lets the first call through, and later ones return at once,
// so no name is registered twice.
void SvvSkillTemplates::registerAll() {
    if (!firstCall<&SvvSkillTemplates::registerAll>()) return;
    registerProjectiles();
    registerAreas();
}

// Gives a hero its full set of directors. Meant for one call a hero: another call would build a
// second set of objects and replace the entries in hero->directors.
void SvvSkillTemplates::buildDirectors(BrakkanHero* hero) {
    // Comes before the null check, so the templates are registered even when there is no hero yet.
    registerAll();
    if (!hero) return;
    // Has no parent, so pools placed here stay outside the hero's tree: a fire ball or axe in
    // flight is not dragged along as the hero walks.
    engine::GameObject* fxRoot = engine::GameObject::create("SkillEffects");
    using T = SvvUpgradeType;

    auto* sword = director<BasicAttackDirector2>("BasicAttackDirector", hero, T::BasicAttack);
    // This pool is under the director and not under fxRoot, because BasicAttackProjectile::play
    // puts a wave at local zero, which has to mean the hero's place.
    sword->projectilePooler = pool("Waves", sword->gameObject(), "Survivor/Skill/SwordWave", 4);
    sword->sound = soundOf(sword->gameObject(), "hurricane");

    auto* missile = director<MagicMissileDirector>("MagicMissileDirector", hero, T::MagicMissile);
    missile->fxProjectilePooler = pool("FireBalls", fxRoot, "Survivor/Skill/FireBall", 2);
    missile->fxImpactPooler = pool("FireImpacts", fxRoot, "Survivor/Skill/FireImpact", 2);
    missile->soundEject = soundOf(missile->gameObject(), "flameSphere");
    // A second source, so the explosion does not have to share one with the launch sound of the
    // next ball.
    missile->soundImpact = soundOf(missile->gameObject(), "explosion");

    auto* axe = director<ThrowingAxeDirector>("ThrowingAxeDirector", hero, T::ThrowingAxe);
    axe->fxProjectilePooler = pool("Axes", fxRoot, "Survivor/Skill/Axe", 4);
    axe->sound = soundOf(axe->gameObject(), "rollingLog");

    auto* orb = director<SpinningOrbDirector>("SpinningOrbDirector", hero, T::SpinningOrb);
    // Also under the director, so the orbs belong to the hero's tree and travel with it.
    orb->projectilePooler = pool("Orbs", orb->gameObject(), "Survivor/Skill/Orb", 4);
    orb->spawningSound = soundOf(orb->gameObject(), "spellUpgrade");

    auto* electric = director<ElectricWaveDirector>("ElectricWaveDirector", hero, T::ElectricWave);
    // The area and the particles share this root, so one scale on it changes the reach and the
    // look together. The freeze skill below is built the same way.
    engine::GameObject* electricRoot = engine::GameObject::create("Root", electric->gameObject());
    electric->root = electricRoot->transform();
    electric->damageTrigger = standingArea<DamageTrigger>(electricRoot, "svv-skills/ElectricWave", 0.3f);
    electric->fx = burstFx(electricRoot, {1.f, 0.95f, 0.4f, 0.9f}, 0.8f, 0.3f);
    electric->sound = soundOf(electric->gameObject(), "lightningChain");

    auto* freeze = director<FreezeDirector>("FreezeDirector", hero, T::Freeze);
    engine::GameObject* freezeRoot = engine::GameObject::create("Root", freeze->gameObject());
    freeze->root = freezeRoot->transform();
    // The same standing area as the electric wave, but with a FreezeTrigger in place of a
    // DamageTrigger.
    freeze->freezeTrigger = standingArea<FreezeTrigger>(freezeRoot, "svv-skills/FreezePulse", 0.3f);
    freeze->fx = burstFx(freezeRoot, {0.75f, 0.9f, 1.f, 0.9f}, 0.8f, 0.4f);
    freeze->fxImpactPooler = pool("FreezeImpacts", fxRoot, "Survivor/Skill/FreezeImpact", 10);
    freeze->sound = soundOf(freeze->gameObject(), "frostnova");

    auto* hole = director<BlackHoleDirector>("BlackHoleDirector", hero, T::BlackHole);
    // The black hole has three pools for its three stages: the falling hole, the blast and the
    // pull field.
    hole->fxProjectilePooler = pool("BlackHoles", fxRoot, "Survivor/Skill/BlackHole", 2);
    hole->fxImpactPooler = pool("BlackHoleImpacts", fxRoot, "Survivor/Skill/BlackHoleImpact", 2);
    hole->fxPullPooler = pool("BlackHolePulls", fxRoot, "Survivor/Skill/BlackHolePull", 2);
    hole->soundImpact = soundOf(hole->gameObject(), "meteorite");
    hole->soundPull = soundOf(hole->gameObject(), "tornado");

    auto* shuriken = director<ShurikenDirector>("ShurikenDirector", hero, T::Shuriken);
    shuriken->fxProjectilePooler = pool("Shurikens", fxRoot, "Survivor/Skill/Shuriken", 6);
    shuriken->sound = soundOf(shuriken->gameObject(), "swipe");

    // The object's name differs from the class, which does no harm to the hero's table, as that
    // goes by upgrade type.
    auto* thunder = director<ThunderBombDirector>("LightningBlastDirector", hero, T::ThunderBomb);
    thunder->fxProjectilePooler = pool("ThunderBombs", fxRoot, "Survivor/Skill/ThunderBomb", 4);
    thunder->fxImpactPooler = pool("LightningBlasts", fxRoot, "Survivor/Skill/LightningBlast", 4);
    thunder->soundEject = soundOf(thunder->gameObject(), "emNet");

    auto* beam = director<LightningBeamDirector>("LightningBeamDirector", hero, T::LightningBeam);
    // The beam gets a pool and no sound source, and so does the whirlwind below.
    beam->beamPooler = pool("Beams", fxRoot, "Survivor/Skill/LightningBeam", 2);

    auto* wind = director<WhirlwindDirector>("WhirlwindDirector", hero, T::Whirlwind);
    wind->fxProjectilePooler = pool("Whirlwinds", fxRoot, "Survivor/Skill/Whirlwind", 3);
}

// The table is indexed by the upgrade number, so its order must match the numbering of the types:
// 0 is Speed, 6 is BasicAttack and 16 is Whirlwind. A new type needs its icon at the same
// position, and the array size raised.
const char* SvvSkillTemplates::iconOf(int32_t type) {
    static constexpr std::array<const char*, 17> ICONS{
        "svv-skills/Icon/Speed",        "svv-skills/Icon/HpLimit",      "svv-skills/Icon/HealHp",
        "svv-skills/Icon/PickupRange",  "svv-skills/Icon/DamageBoost",  "svv-skills/Icon/ImmortalShield",
        "svv-skills/Icon/BasicAttack",  "svv-skills/Icon/MagicMissile", "svv-skills/Icon/ThrowingAxe",
        "svv-skills/Icon/SpinningOrb",  "svv-skills/Icon/ElectricWave", "svv-skills/Icon/Freeze",
        "svv-skills/Icon/BlackHole",    "svv-skills/Icon/Shuriken",     "svv-skills/Icon/ThunderBomb",
        "svv-skills/Icon/LightningBeam", "svv-skills/Icon/Whirlwind"};
    // Numbers outside 0 to 16, such as -1 or 17, get the Speed icon, so the caller always has a
    // usable name.
    return type >= 0 && type < int32_t(ICONS.size()) ? ICONS[size_t(type)] : "svv-skills/Icon/Speed";
}
