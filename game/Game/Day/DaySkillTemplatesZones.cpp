// The templates of the day skills with pulsing zones and the tornado: lightning strikes and their
// bursts, focused beams, frost circles, electromagnetic nets, pulse beams and tornadoes. Each is a
// clear shape of its own colour (assets/sprites/day-skills-b.json). Hit areas that pulse start off.
#include <string>
#include <string_view>

#include "Game/Day/DayTemplates.h"
#include "Game/Day/SkillDirector/EmNet.h"
#include "Game/Day/SkillDirector/EmNetProjectile.h"
#include "Game/Day/SkillDirector/FocusedLaser.h"
#include "Game/Day/SkillDirector/FocusedLaserProjectile.h"
#include "Game/Day/SkillDirector/Frostnova.h"
#include "Game/Day/SkillDirector/FrostnovaProjectile1.h"
#include "Game/Day/SkillDirector/FrostnovaProjectile2.h"
#include "Game/Day/SkillDirector/FrostnovaExplosion.h"
#include "Game/Day/SkillDirector/LaserPulse.h"
#include "Game/Day/SkillDirector/LaserPulseProjecttile.h"
#include "Game/Day/SkillDirector/LightningStrike.h"
#include "Game/Day/SkillDirector/LightningStrikeProjectile.h"
#include "Game/Day/SkillDirector/LightningStrikeExplosion.h"
#include "Game/Day/SkillDirector/Tornado.h"
#include "Game/Day/SkillDirector/TornadoPullingCollider.h"
#include "Game/Day/SkillDirector/TornadoProjectile.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace DayTemplates {

namespace {

// Keys shared by registerZoneSkills, which files a builder under each, and by the directors'
// pools, which name the prefab to build. A new shape needs its constant in both places.
constexpr std::string_view PATH_STRIKE = "DaySkill/LightningStrike/Strike";
constexpr std::string_view PATH_STRIKE_BURST = "DaySkill/LightningStrike/Explosion";
constexpr std::string_view PATH_LASER_BEAM = "DaySkill/FocusedLaser/Beam";
constexpr std::string_view PATH_LASER_SUB_BEAM = "DaySkill/FocusedLaser/SubBeam";
constexpr std::string_view PATH_FROST_BURST = "DaySkill/Frostnova/Burst";
constexpr std::string_view PATH_FROST_FIELD = "DaySkill/Frostnova/Field";
constexpr std::string_view PATH_FROST_EXPLOSION = "DaySkill/Frostnova/Explosion";
constexpr std::string_view PATH_NET = "DaySkill/EmNet/Net";
constexpr std::string_view PATH_PULSE_BEAM = "DaySkill/LaserPulse/Beam";
constexpr std::string_view PATH_PULSE_SUB = "DaySkill/LaserPulse/SubPulse";
constexpr std::string_view PATH_TORNADO = "DaySkill/Tornado/Tornado";
constexpr std::string_view PATH_SUB_TORNADO = "DaySkill/Tornado/SubTornado";

// Against the orders in DayTemplates.cpp, ground zones (5) lie below the enemies (20), beams (38)
// above enemies and heroes but below plain shots (40), and strikes (42) above those shots but
// below the health bars (45).
constexpr int ORDER_GROUND_ZONE = 5;  // under the enemies
constexpr int ORDER_BEAM = 38;
constexpr int ORDER_STRIKE = 42;

// With a radius of 1 the uniform scale of a frost circle is its radius in world units: a scale of
// 1.5 gives a radius of 1.5.
constexpr float FROST_RADIUS = 1.f;  // at scale 1
constexpr float STRIKE_BURST_RADIUS = 0.5f;
constexpr float FOCUSED_BEAM_WIDTH = 0.22f;
constexpr float FOCUSED_SUB_BEAM_WIDTH = 0.12f;
// The pulse beams are built at their real length, unlike the focused beams, which are one unit
// long and take their length from the scale.
constexpr float PULSE_BEAM_LENGTH = 10.f;
constexpr float PULSE_BEAM_WIDTH = 0.32f;
constexpr float PULSE_SUB_LENGTH = 2.2f;
constexpr float PULSE_SUB_WIDTH = 0.16f;
// The net stands along its local y axis: width is measured on x and length on y.
constexpr float NET_WIDTH = 1.6f;
constexpr float NET_LENGTH = 3.4f;

// Takes a plain function pointer, so the builders below are free functions with exactly one
// parameter. Shapes that need more, such as focusedBeam, have a small wrapper for each variant.
void registerTemplate(std::string_view path, engine::GameObject* (*build)(engine::GameObject*)) {
    engine::Resources::registerTemplate(std::string(path), build);
}

// The path comes from the skill id through pathOf, the same way the directors of the projectile
// skills are filed, so a loader needs nothing but the id.
void registerDirector(HeroSkillId skill, engine::GameObject* (*build)(engine::GameObject*)) {
    engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_SKILL_DIRECTOR, skill), build);
}

// Creates an object with its layer set. Most shapes here use LAYER_ZONE; in setLayerMatrix that
// layer, like LAYER_SKILL, meets enemy bodies and none of the other day layers.
engine::GameObject* node(engine::GameObject* parent, const char* name, int layer) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->setLayer(layer);
    return go;
}

// A beam from its start along its local x axis: one unit long in the box, `width` across.
engine::BoxCollider2D* beamBox(engine::GameObject* go, float length, float width) {
    // The offset of half the length puts the near end of the box at the origin. A length of 10
    // gives an offset of 5 and a box from x = 0 to 10; a length of 1 gives 0 to 1. Turning or
    // stretching the object therefore keeps the start of the beam in place.
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize({length, width});
    box->setOffset({length / 2, 0});
    // Off until the beam's component, which receives the returned box, turns it on; otherwise a
    // beam would hit from the moment it is built.
    box->setEnabled(false);
    return box;
}

// Circle counterpart of beamBox, centred on the object and switched off. The caller has to store
// the returned pointer in its component, which needs it to switch the area on.
engine::CircleCollider2D* zoneCircle(engine::GameObject* go, float radius) {
    auto* circle = go->addComponent<engine::CircleCollider2D>();
    circle->setIsTrigger(true);
    circle->setRadius(radius);
    circle->setEnabled(false);
    return circle;
}

// Builds an explosion on top of buildShot, which must run first because the circle that
// getComponent looks up is the one it adds. E must have a colliderTrigger member.
template <class E>
engine::GameObject* explosion(engine::GameObject* parent, const char* name, const std::string& sprite, float radius) {
    engine::GameObject* e = buildShot(parent, name, sprite, radius, LAYER_SKILL);
    e->addComponent<E>()->colliderTrigger = e->getComponent<engine::CircleCollider2D>();
    return e;
}

// ---- LightningStrike ----

engine::GameObject* strike(engine::GameObject* p) {
    // The strike hits its target at once and touches nothing else, so it has no hit area.
    engine::GameObject* go = node(p, "LightningStrike", LAYER_SKILL);
    // The picture is tall and narrow, and since no collider is added its size has no effect on
    // what is hit.
    picture(go, "day/skill/lightningStrike", {0.7f, 2.4f}, ORDER_STRIKE);
    go->addComponent<LightningStrikeProjectile>();
    return go;
}

engine::GameObject* strikeBurst(engine::GameObject* p) {
    return explosion<LightningStrikeExplosion>(p, "LightningStrikeExplosion", "day/skill/lightningBurst", STRIKE_BURST_RADIUS);
}

// The directors in this file follow one pattern: a root with the component, then one pool child
// for each kind of shape. The pool stores the path as text, so the shape itself is not built by
// this call.
engine::GameObject* lightningStrikeDirector(engine::GameObject* p) {
    engine::GameObject* root = engine::GameObject::create("LightningStrikeDirector", p);
    auto* d = root->addComponent<LightningStrikeDirector>();
    d->projectilePooler = pool(root, "Strikes", PATH_STRIKE, 3);
    d->explosionPooler = pool(root, "Explosions", PATH_STRIKE_BURST, 3);
    return root;
}

// ---- FocusedLaser ----

engine::GameObject* focusedBeam(engine::GameObject* p, const char* name, const char* sprite, float width) {
    engine::GameObject* go = node(p, name, LAYER_ZONE);
    picture(go, sprite, {1, width}, ORDER_BEAM);
    auto* beam = go->addComponent<FocusedLaserProjectile>();
    beam->boxCollider = beamBox(go, 1, width);
    return go;
}

engine::GameObject* laserBeam(engine::GameObject* p) {
    return focusedBeam(p, "FocusedLaserBeam", "day/skill/focusedLaser", FOCUSED_BEAM_WIDTH);
}
engine::GameObject* laserSubBeam(engine::GameObject* p) {
    return focusedBeam(p, "FocusedLaserSubBeam", "day/skill/focusedLaserSub", FOCUSED_SUB_BEAM_WIDTH);
}

engine::GameObject* focusedLaserDirector(engine::GameObject* p) {
    engine::GameObject* root = engine::GameObject::create("FocusedLaserDirector", p);
    auto* d = root->addComponent<FocusedLaserDirector>();
    d->projectilePooler = pool(root, "Beams", PATH_LASER_BEAM, 3);
    d->subProjectilePooler = pool(root, "SubBeams", PATH_LASER_SUB_BEAM, 2);
    return root;
}

// ---- Frostnova ----

template <class C>
engine::GameObject* frostCircle(engine::GameObject* p, const char* name, const char* sprite, int order) {
    engine::GameObject* go = node(p, name, LAYER_ZONE);
    picture(go, sprite, {2 * FROST_RADIUS, 2 * FROST_RADIUS}, order);
    auto* circle = go->addComponent<C>();
    circle->frostnovaCollider = zoneCircle(go, FROST_RADIUS);
    // Starts at scale zero, so neither the picture nor the circle has any extent until the scale
    // is raised. Code that uses this shape must set the scale, or nothing will be seen or hit.
    go->transform()->setLocalScale({0, 0, 0});
    return go;
}

// The burst is drawn above the enemies and the field below them; apart from that and the component
// class they are built alike.
engine::GameObject* frostBurst(engine::GameObject* p) {
    return frostCircle<FrostnovaProjectile1>(p, "FrostnovaBurst", "day/skill/frostnovaBurst", ORDER_STRIKE);
}
engine::GameObject* frostField(engine::GameObject* p) {
    return frostCircle<FrostnovaProjectile2>(p, "FrostnovaField", "day/skill/frostnovaField", ORDER_GROUND_ZONE);
}
// With a radius of 0.5 the unscaled picture is 1 by 1 unit, as with the lightning burst.
engine::GameObject* frostExplosion(engine::GameObject* p) {
    return explosion<FrostnovaExplosion>(p, "FrostnovaExplosion", "day/skill/frostnovaExplosion", 0.5f);
}

engine::GameObject* frostnovaDirector(engine::GameObject* p) {
    engine::GameObject* root = engine::GameObject::create("FrostnovaDirector", p);
    auto* d = root->addComponent<FrostnovaDirector>();
    // Bursts and fields have different component classes, so the director keeps them in two
    // poolers. The path decides which kind comes out of which, and the compiler cannot notice if
    // they are swapped.
    d->projectilePooler = pool(root, "Bursts", PATH_FROST_BURST, 2);
    d->projectilePooler2 = pool(root, "Fields", PATH_FROST_FIELD, 2);
    d->explosionPooler = pool(root, "Explosions", PATH_FROST_EXPLOSION, 2);
    return root;
}

// ---- EmNet ----

engine::GameObject* net(engine::GameObject* p) {
    engine::GameObject* go = node(p, "EmNet", LAYER_ZONE);
    auto* projectile = go->addComponent<EmNetProjectile>();
    // The renderer is kept in the projectile, and the sprite is the first of the three in the
    // director's listSpriteEmNet, so the net starts on frame 0.
    projectile->sprite = picture(go, "day/skill/emNet/0", {NET_WIDTH, NET_LENGTH}, ORDER_BEAM);
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize({NET_WIDTH, NET_LENGTH});
    // Shifts the box up by half its length: it covers y from 0 to 3.4 and x from -0.8 to 0.8.
    // beamBox does not fit here because it lays its box along x.
    box->setOffset({0, NET_LENGTH / 2});
    box->setEnabled(false);
    projectile->eMNetCollider = box;
    return go;
}

engine::GameObject* emNetDirector(engine::GameObject* p) {
    engine::GameObject* root = engine::GameObject::create("EmNetDirector", p);
    auto* d = root->addComponent<EmNetDirector>();
    d->projectilePooler = pool(root, "Nets", PATH_NET, 2);
    // The frames the director has for the nets. The first must stay the sprite that net sets, or a
    // new net would start on a picture outside this list.
    d->listSpriteEmNet = {"day/skill/emNet/0", "day/skill/emNet/1", "day/skill/emNet/2"};
    return root;
}

// ---- LaserPulse ----

engine::GameObject* pulseBeam(engine::GameObject* p, const char* name, const char* sprite, float length, float width) {
    engine::GameObject* go = node(p, name, LAYER_ZONE);
    picture(go, sprite, {length, width}, ORDER_BEAM);
    auto* beam = go->addComponent<LaserPulseProjecttile>();
    beam->boxCollider = beamBox(go, length, width);
    return go;
}

engine::GameObject* laserPulseBeam(engine::GameObject* p) {
    return pulseBeam(p, "LaserPulseBeam", "day/skill/laserPulse", PULSE_BEAM_LENGTH, PULSE_BEAM_WIDTH);
}
engine::GameObject* laserPulseSub(engine::GameObject* p) {
    return pulseBeam(p, "LaserPulseSub", "day/skill/laserPulseSub", PULSE_SUB_LENGTH, PULSE_SUB_WIDTH);
}

engine::GameObject* laserPulseDirector(engine::GameObject* p) {
    engine::GameObject* root = engine::GameObject::create("LaserPulseDirector", p);
    auto* d = root->addComponent<LaserPulseDirector>();
    d->projectilePooler = pool(root, "Beams", PATH_PULSE_BEAM, 2);
    // The sub pulses get the largest initSize of the pools in this file, 8 against 2 for the main
    // beam.
    d->subLaserPulsePooler = pool(root, "SubPulses", PATH_PULSE_SUB, 8);
    return root;
}

// ---- Tornado ----

engine::GameObject* tornadoShape(engine::GameObject* p, const char* name, const char* sprite, const char* ring,
                                 engine::Vector2 funnel) {
    engine::GameObject* go = node(p, name, LAYER_ZONE);
    const float reach = TornadoPullingCollider::BASE_RADIUS;
    auto* tornado = go->addComponent<TornadoProjectile>();
    // The inner circle has half the pulling radius and starts off. If the base radius were 2,
    // enemies would be pulled from 2 units away and the inner circle would cover 1.
    tornado->circleCollider = zoneCircle(go, reach / 2);
    engine::GameObject* pull = node(go, "PullingCircle", LAYER_ZONE);
    // Drawn at the pulling circle's diameter, under the enemies, so the ring shows the reach of
    // the pull.
    picture(pull, ring, {2 * reach, 2 * reach}, ORDER_GROUND_ZONE);
    auto* pulling = pull->addComponent<TornadoPullingCollider>();
    // This circle is set up by hand because zoneCircle would switch it off; the pulling area stays
    // enabled as built.
    auto* circle = pull->addComponent<engine::CircleCollider2D>();
    circle->setIsTrigger(true);
    circle->setRadius(reach);
    pulling->Collider = circle;
    tornado->pullingCollider = pulling;
    // The funnel carries just a picture and no collider, so it needs no collision layer. Its size
    // can be changed without changing what the tornado hits or pulls.
    engine::GameObject* body = engine::GameObject::create("Funnel", go);
    picture(body, sprite, funnel, ORDER_STRIKE);
    return go;
}

engine::GameObject* tornado(engine::GameObject* p) {
    return tornadoShape(p, "Tornado", "day/skill/tornado", "day/skill/tornadoRing", {0.9f, 1.2f});
}
engine::GameObject* subTornado(engine::GameObject* p) {
    return tornadoShape(p, "SubTornado", "day/skill/subTornado", "day/skill/subTornadoRing", {0.6f, 0.8f});
}

engine::GameObject* tornadoDirector(engine::GameObject* p) {
    engine::GameObject* root = engine::GameObject::create("TornadoDirector", p);
    auto* d = root->addComponent<TornadoDirector>();
    d->projectilePooler = pool(root, "Tornadoes", PATH_TORNADO, 2);
    d->subTornadoPooler = pool(root, "SubTornadoes", PATH_SUB_TORNADO, 2);
    return root;
}

}  // namespace

// Registers the shapes of each skill next to the director whose pools name them. Called by
// registerAll inside its one-time block. A skill added above has no effect until its shapes and
// its director are listed here.
void registerZoneSkills() {
    registerTemplate(PATH_STRIKE, strike);
    registerTemplate(PATH_STRIKE_BURST, strikeBurst);
    registerDirector(HeroSkillId::LightningStrike, lightningStrikeDirector);
    registerTemplate(PATH_LASER_BEAM, laserBeam);
    registerTemplate(PATH_LASER_SUB_BEAM, laserSubBeam);
    registerDirector(HeroSkillId::FocusedLaser, focusedLaserDirector);
    registerTemplate(PATH_FROST_BURST, frostBurst);
    registerTemplate(PATH_FROST_FIELD, frostField);
    registerTemplate(PATH_FROST_EXPLOSION, frostExplosion);
    registerDirector(HeroSkillId::Frostnova, frostnovaDirector);
    registerTemplate(PATH_NET, net);
    registerDirector(HeroSkillId::EmNet, emNetDirector);
    registerTemplate(PATH_PULSE_BEAM, laserPulseBeam);
    registerTemplate(PATH_PULSE_SUB, laserPulseSub);
    registerDirector(HeroSkillId::LaserPulse, laserPulseDirector);
    registerTemplate(PATH_TORNADO, tornado);
    registerTemplate(PATH_SUB_TORNADO, subTornado);
    registerDirector(HeroSkillId::Tornado, tornadoDirector);
}

}  // namespace DayTemplates
