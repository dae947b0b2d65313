/*
 * Builds the run's scene in code and registers, by path, the recipes for monsters, pickups,
 * ground, decorations, hero figures and the stick. Each register function hands engine::Resources
 * a lambda that creates one object under a given parent and returns it. buildScene registers
 * first, because buildHero instantiates a hero figure by path during the build; it then sets the
 * layer matrix and makes camera, HUD, hero, pools and ground. The controller comes last and is
 * handed the objects it works with. Recipes and scene are joined only by path strings, so a
 * renamed path must change on both sides.
 */
#include "Game/Brakkan/SurvivorTemplates.h"

#include <array>
#include <string>

#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/DieFxPooler.h"
#include "Game/Brakkan/Food.h"
#include "Game/Brakkan/FoodPooler.h"
#include "Game/Brakkan/GroundGenerator.h"
#include "Game/Brakkan/GroundPlane.h"
#include "Game/Brakkan/GroupHold.h"
#include "Game/Brakkan/HealthBar.h"
#include "Game/Brakkan/HeroFollower.h"
#include "Game/Brakkan/HeroModelSurvivor.h"
#include "Game/Brakkan/IngameUI.h"
#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/MonsterAnimated.h"
#include "Game/Brakkan/MonsterParticle.h"
#include "Game/Brakkan/PickablePowerup.h"
#include "Game/Brakkan/Skill/SkillTemplates.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/SvvConstants.h"
#include "Game/Brakkan/ThemeObject.h"
#include "Game/Brakkan/UiDiamondIngameSurvivor.h"
#include "Kestrum/UI/UiBuild.h"
#include "Kestrum/Utility/AutoInactiveTimer.h"
#include "Kestrum/Utility/FirstCall.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The double loop switches off all 25 ordered pairs, each layer with itself included, so monsters
// do not collide with one another. The three calls after it open the pairs that matter. They must
// stay after the loop, which would otherwise close them again.
void SvvLayer::apply() {
    const std::array<int, 5> layers{MONSTER, HERO, PICKUP_ZONE, PICKABLE, WEAPON};
    for (int a : layers)
        for (int b : layers) engine::Physics2D::ignoreLayerCollision(a, b, true);
    engine::Physics2D::ignoreLayerCollision(MONSTER, HERO, false);
    engine::Physics2D::ignoreLayerCollision(MONSTER, WEAPON, false);
    engine::Physics2D::ignoreLayerCollision(PICKUP_ZONE, PICKABLE, false);
}

namespace {

constexpr float DIE_FX_SECONDS = 0.3f;

// The renderer is returned so that callers can tint or keep it. Sorting orders used in this mode,
// from back to front: ground -100, decorations -90, pickables 10, death flash 15, haze 19, monster
// picture 20, skeleton 21, shield 29, hero 30, health bar 40 and 41, dawn light 50. A new sprite
// needs a number that fits into this row.
engine::SpriteRenderer* sprite(engine::GameObject* go, const std::string& name, int order) {
    auto* sr = go->addComponent<engine::SpriteRenderer>();
    sr->setSprite(name);
    sr->setSortingOrder(order);
    return sr;
}

// How a kind's body moves: a still picture, a skeleton that walks, or a swarm of particles.
enum class MonsterLook { Sprite, Skeleton, Particles };

// The table below fills these fields by position, so a field added or moved here shifts the
// meaning of each row. The name serves as part of two paths: "Slime" gives the recipe
// "Survivor/Monster/Slime" and the picture "Svv/Monster/Slime". The radius sizes the collider and
// also the skeleton or the haze.
struct MonsterKind {
    const char* name;
    float speed, hp, damageTrigger, damagePerSecond, radius;
    MonsterLook look;
};
// Authored per kind; the boss-like ogre is larger and slower, and walks; the skull trails a haze.
// The last four come in the later minutes of the longer difficulties, each tougher than the kinds
// before it (the difficulty itself changes no kind): the wisp is quick and frail, the golem slow
// and hard, the wraith quick and hard, the warlord a walking boss.
constexpr std::array<MonsterKind, 8> MONSTERS{{
    {"Bat", 1.6f, 10.f, 4.f, 4.f, 0.25f, MonsterLook::Sprite},
    {"Slime", 1.2f, 20.f, 5.f, 5.f, 0.3f, MonsterLook::Sprite},
    {"Skull", 1.9f, 30.f, 6.f, 6.f, 0.28f, MonsterLook::Particles},
    {"Ogre", 1.0f, 150.f, 12.f, 10.f, 0.55f, MonsterLook::Skeleton},
    {"Wisp", 2.2f, 40.f, 7.f, 7.f, 0.24f, MonsterLook::Sprite},
    {"Golem", 1.1f, 140.f, 10.f, 9.f, 0.42f, MonsterLook::Sprite},
    {"Wraith", 1.8f, 110.f, 10.f, 10.f, 0.3f, MonsterLook::Particles},
    {"Warlord", 0.9f, 900.f, 22.f, 16.f, 0.7f, MonsterLook::Skeleton},
}};

// Chooses the component class from the kind's look and builds the extra child that class animates.
// Returning the base type lets registerMonster fill the shared fields without knowing which class
// it got. The extra child hangs under the look object, so it moves with the picture and not
// separately from it.
Monster* addMonster(engine::GameObject* go, engine::GameObject* look, const MonsterKind& kind) {
    switch (kind.look) {
        case MonsterLook::Skeleton: {
            auto* monster = go->addComponent<MonsterDB>();
            engine::GameObject* figure = engine::GameObject::create("Skeleton", look);
            // Size and offset follow the collider: the Ogre, with radius 0.55, has its figure
            // moved down by 0.55 and scaled to 1.1, the width of its circle.
            figure->transform()->setLocalPosition({0, -kind.radius, 0});
            figure->transform()->setLocalScale({kind.radius * 2, kind.radius * 2, 1});
            auto* armature = figure->addComponent<engine::ArmatureAnimation>();
            armature->setSkeletonName("svv_monster");
            // The renderer is looked up, not added here, so the code allows for there being none.
            // Order 21 puts the skeleton just in front of the picture at 20.
            if (auto* renderer = figure->getComponent<engine::SkeletonRenderer>()) renderer->setSortingOrder(21);
            monster->dbAnimator = armature;
            return monster;
        }
        case MonsterLook::Particles: {
            auto* monster = go->addComponent<MonsterParticle>();
            engine::GameObject* haze = engine::GameObject::create("Haze", look);
            auto* particles = haze->addComponent<engine::ParticleSystem>();
            particles->main.startLifetime = 0.6f;
            particles->main.startSpeed = 0.3f;
            particles->main.startSize = 0.08f;
            particles->main.startColor = engine::Color{0.75f, 0.85f, 1.f, 0.7f};
            // The haze does not start by itself; it is left to whoever holds particleAnimation to
            // play it.
            particles->main.playOnAwake = false;
            // At 14 particles a second, each living 0.6 seconds, about 8 are in the air at a time
            // (14 * 0.6 = 8.4). Raising either number raises the cost for each such monster on the
            // field.
            particles->emission.rateOverTime = 14;
            particles->shape.radius = kind.radius;
            particles->setSortingOrder(19);
            monster->particleAnimation = particles;
            return monster;
        }
        // A still picture needs no extra child, so it leaves the switch and takes the plain
        // Monster below. Without a default label, a compiler can warn when a new look has no case.
        case MonsterLook::Sprite: break;
    }
    return go->addComponent<Monster>();
}

// The lambda captures its own copy of the kind, so it does not depend on the reference passed in.
// The name inside is a pointer to a string literal, which lives as long as the program.
void registerMonster(const MonsterKind& kind) {
    engine::Resources::registerTemplate(std::string("Survivor/Monster/") + kind.name, [kind](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create(kind.name, parent);
        go->setTag(SurvivorController::TAG_MONSTER);
        go->setLayer(SvvLayer::MONSTER);
        // A kinematic body is moved by code and not pushed by forces, and the trigger collider
        // reports overlaps without blocking. A monster can therefore reach and overlap the hero,
        // whose own collider is solid.
        auto* body = go->addComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
        auto* collider = go->addComponent<engine::CircleCollider2D>();
        collider->setRadius(kind.radius);
        collider->setIsTrigger(true);
        // The picture sits on a child so that it can be turned or flipped through lookAtTransform
        // while the body and collider on the parent stay as they are. It has to exist before
        // addMonster, which hangs the skeleton or haze under it.
        engine::GameObject* look = engine::GameObject::create("Look", go);
        sprite(look, std::string("Svv/Monster/") + kind.name, 20);
        Monster* monster = addMonster(go, look, kind);
        monster->rb = body;
        monster->lookAtTransform = look->transform();
        // Must equal the path registered in registerPickables, which buildScene also gives to the
        // food pool.
        monster->prefabFoodDrop = "Survivor/Food/Small";
        monster->speed = kind.speed;
        monster->hp = kind.hp;
        monster->damageTrigger = kind.damageTrigger;
        monster->damagePerSecond = kind.damagePerSecond;
        return go;
    });
}

// The shared shell of food and power-ups: a trigger circle on the PICKABLE layer, which among this
// mode's layers meets only the pickup zone. It has no body of its own, unlike a monster. The
// caller adds the component that decides what picking it up does.
engine::GameObject* pickable(engine::GameObject* parent, const char* name, const char* spriteName, float radius) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    go->setLayer(SvvLayer::PICKABLE);
    auto* collider = go->addComponent<engine::CircleCollider2D>();
    collider->setRadius(radius);
    collider->setIsTrigger(true);
    sprite(go, spriteName, 10);
    return go;
}

void registerPickables() {
    engine::Resources::registerTemplate("Survivor/Food/Small", [](engine::GameObject* parent) {
        engine::GameObject* go = pickable(parent, "Food", "Svv/Food", 0.12f);
        go->addComponent<Food>();
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Powerup/Coin", [](engine::GameObject* parent) {
        engine::GameObject* go = pickable(parent, "Coin", "Svv/Coin", 0.2f);
        // Coin and Health share one component class, and the type set here is what tells them
        // apart beyond name and picture. A further power-up needs its own path, its picture and a
        // type.
        go->addComponent<PickablePowerup>()->type = PowerupType::Coin;
        return go;
    });
    engine::Resources::registerTemplate("Survivor/Powerup/Health", [](engine::GameObject* parent) {
        engine::GameObject* go = pickable(parent, "Health", "Svv/Heart", 0.2f);
        go->addComponent<PickablePowerup>()->type = PowerupType::Health;
        return go;
    });
    engine::Resources::registerTemplate("Survivor/DieFx", [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("DieFx", parent);
        sprite(go, "Svv/DieFx", 15);
        // A flash at the place of the death: it goes back to its pool, or the field fills up with
        // them and the pool grows for the whole run.
        go->addComponent<AutoInactiveTimer>()->time = DIE_FX_SECONDS;
        return go;
    });
}

// Each theme gets a ground tile and a control pad under its own name, so one theme name completes
// both paths. The pad's lambda captures nothing because the pad is the same for both themes. The
// captured theme and decor pointers refer to literals and stay valid after the loops end.
void registerGround() {
    for (const char* theme : {"Plain", "Desert"}) {
        engine::Resources::registerTemplate(std::string("Survivor/Ground/") + theme, [theme](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::create(std::string("Ground") + theme, parent);
            sprite(go, std::string("Svv/Ground/") + theme, -100);
            go->addComponent<GroundPlane>();
            return go;
        });
        engine::Resources::registerTemplate(std::string("Survivor/ControlPad/") + theme, [](engine::GameObject* parent) {
            // The area is fully transparent, yet it is the part that receives the finger: base and
            // knob give up raycasts, so a touch on them falls through to it. Making them raycast
            // targets would put them in the way of the stick.
            engine::GameObject* area = UiBuild::element("ControlPad", parent, {1080, 900}, {0, -500});
            UiBuild::image(area, "UI/White", engine::Color{1, 1, 1, 0}, false);
            engine::GameObject* base = UiBuild::element("Base", area, {300, 300}, {0, 0});
            UiBuild::image(base, "Svv/Stick", engine::Color{1, 1, 1, 0.25f}, false)->setRaycastTarget(false);
            // The knob is a child of the base, so it moves along when the floating stick shifts
            // its base.
            engine::GameObject* knob = UiBuild::element("Knob", base, {120, 120}, {0, 0});
            UiBuild::image(knob, "Svv/Stick", engine::Color{1, 1, 1, 0.6f}, false)->setRaycastTarget(false);
            auto* stick = area->addComponent<engine::Joystick>();
            stick->setBackground(base->getComponent<engine::RectTransform>());
            stick->setHandle(knob->getComponent<engine::RectTransform>());
            stick->setFloating(true);
            stick->setDeadZone(0.05f);
            return area;
        });
    }
    for (const char* decor : {"Bush", "Rock"}) {
        engine::Resources::registerTemplate(std::string("Survivor/Decor/") + decor, [decor](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::create(decor, parent);
            sprite(go, std::string("Svv/Decor/") + decor, -90);
            auto* object = go->addComponent<ThemeObject>();
            object->spawningRate = {2, 5};
            object->posZ = 4.f;
            return go;
        });
    }
}

// The paths come from ResourceLoader::pathOf, the same call buildHero makes, so both sides agree
// without spelling out a string. Ids run from 1 to 7 inclusive; an id outside that range has no
// recipe here. The picture sits on the "Flip" child, so it can be mirrored without mirroring the
// model's root.
void registerHeroModels() {
    for (int32_t id = 1; id <= 7; ++id) {
        engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_MODEL_SURVIVOR, id), [id](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::create("HeroModel" + std::to_string(id), parent);
            engine::GameObject* flip = engine::GameObject::create("Flip", go);
            sprite(flip, "Svv/Hero/" + std::to_string(id), 30);
            auto* model = go->addComponent<HeroModelSurvivor>();
            model->flip = flip->transform();
            return go;
        });
    }
}

// Builds a display-only bar: a dark back, a coloured fill and a slider that sizes the fill by its
// value. The slider is not interactable, since the player would otherwise be able to drag the
// progress. The caller keeps the returned slider to set the value.
engine::Slider* bar(engine::GameObject* parent, const std::string& name, engine::Vector2 size, engine::Vector2 pos, const char* color) {
    engine::GameObject* go = UiBuild::element(name, parent, size, pos);
    UiBuild::image(go, "UI/White", engine::Palette::get("panelDark"), false);
    engine::GameObject* fill = UiBuild::stretched("Fill", go, 4);
    UiBuild::image(fill, "UI/White", engine::Palette::get(color), false)->setRaycastTarget(false);
    auto* slider = go->addComponent<engine::Slider>();
    slider->setFillRect(fill->getComponent<engine::RectTransform>());
    slider->setInteractable(false);
    return slider;
}

// Inside this function the parameter hides the helper that is also called sprite, so that helper
// cannot be called here by its plain name.
void counterIcon(engine::GameObject* parent, const std::string& name, std::string_view sprite, engine::Vector2 pos) {
    engine::GameObject* go = UiBuild::element(name, parent, {60, 60}, pos);
    UiBuild::image(go, sprite, engine::Color::white(), false)->setRaycastTarget(false);
}

// The label starts with empty text; whoever keeps the returned pointer fills it in.
engine::Text* hudLabel(engine::GameObject* parent, const std::string& name, engine::Vector2 size, engine::Vector2 pos, float fontSize) {
    UiBuild::LabelStyle style;
    style.size = fontSize;
    style.bold = true;
    style.color = UiBuild::textColor();
    return UiBuild::label(name, parent, "", size, pos, style);
}

IngameUI* buildHud() {
    engine::GameObject* canvas = engine::GameObject::find("CanvasLocal");
    // An existing canvas of this name is used again, so the HUD joins it and no second one is
    // made.
    if (!canvas) {
        canvas = engine::createUiObject("CanvasLocal");
        canvas->addComponent<engine::Canvas>();
    }
    engine::GameObject* hud = UiBuild::stretched("IngameUI", canvas);
    auto* ui = hud->addComponent<IngameUI>();
    // Created before the bars and buttons, so that they come later among the HUD's children and
    // lie above whatever is put into this container.
    engine::GameObject* container = UiBuild::stretched("JoystickContainer", hud);
    ui->joystickContainer = container->transform();
    ui->levelProgressBar = bar(hud, "LevelProgressBar", {1000, 40}, {0, 900}, "hero");
    ui->timeBar = bar(hud, "TimeBar", {600, 24}, {0, 780}, "warning");
    // The thin bar alone would read as a second level bar: its label says it fills up to the win.
    engine::Text* timeLabel = hudLabel(hud, "TextTimeBar", {200, 40}, {-430, 780}, 28);
    timeLabel->setText(std::string(SvvText::TEXT_TIME_BAR));
    timeLabel->setAlignment(engine::TextAnchor::MiddleRight);
    ui->textLevel = hudLabel(hud, "TextLevel", {240, 70}, {-400, 840}, 44);
    ui->textLevelProgress = hudLabel(hud, "TextLevelProgress", {200, 70}, {420, 840}, 36);
    ui->textTimeCount = hudLabel(hud, "TextTimeCount", {300, 80}, {0, 720}, 56);
    // The two counters each stand beside the picture of what they count: kills and diamonds.
    counterIcon(hud, "IconKilled", "Svv/Monster/Skull", {-460, 720});
    ui->textKilledCount = hudLabel(hud, "TextKilledCount", {200, 70}, {-320, 720}, 40);
    ui->textKilledCount->setAlignment(engine::TextAnchor::MiddleLeft);
    engine::GameObject* gold = UiBuild::element("UiDiamondIngameSurvivor", hud, {300, 70}, {360, 720});
    // Positions inside this element count from the element itself: the icon at -100 lands at 360 -
    // 100 = 260 across the HUD. Moving the element therefore moves icon and amount together.
    auto* counter = gold->addComponent<UiDiamondIngameSurvivor>();
    counterIcon(gold, "IconDiamond", "Currency/Diamond", {-100, 0});
    counter->textAmount = hudLabel(gold, "TextAmount", {200, 70}, {40, 0}, 40);
    counter->textAmount->setAlignment(engine::TextAnchor::MiddleLeft);
    ButtonText* pause = UiBuild::textButton("ButtonPause", hud, "UI/Button", "II", {120, 120}, {460, 620});
    // The click handlers keep a Ref instead of the raw pointer and ask it at each click, so a
    // click that comes when the HUD no longer exists does nothing.
    engine::Ref<IngameUI> ref(ui);
    pause->onClick().add([ref] {
        if (IngameUI* u = ref.get()) u->onClickButtonPause();
    });
#ifndef NDEBUG
    // This button exists only where NDEBUG is not defined. In other builds buttonFakeLevelUp is
    // not assigned here, so code that uses it has to allow for that.
    ButtonText* fake = UiBuild::textButton("ButtonFakeLevelUp", hud, "UI/ButtonOrange", "Lv+", {120, 120}, {-460, 620});
    fake->onClick().add([ref] {
        if (IngameUI* u = ref.get()) u->onClickButtonFakeLevelUp();
    });
    ui->buttonFakeLevelUp = fake->gameObject();
#endif
    return ui;
}

// The hero's root carries the body and the solid collider; pickup zone, health bar, figure and
// effects are children and travel with it. The recipes must be registered before this runs, or the
// figure cannot be found.
BrakkanHero* buildHero() {
    engine::GameObject* go = engine::GameObject::create("BrakkanHero");
    go->setTag(SurvivorController::TAG_HERO);
    go->setLayer(SvvLayer::HERO);
    // Dynamic: the monsters' bodies are kinematic, and two kinematic bodies never touch.
    auto* body = go->addComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Dynamic);
    // A dynamic body can be spun by contacts, and its children, health bar and figure included,
    // would turn with it.
    body->setFreezeRotation(true);
    auto* bodyCollider = go->addComponent<engine::CircleCollider2D>();
    bodyCollider->setRadius(0.35f);
    // The zone is an object of its own because a layer belongs to a whole object: the root must be
    // HERO to meet monsters, while the zone must be PICKUP_ZONE to meet pickables. Its radius is
    // not set here and is open to change through hero->pickupZone.
    engine::GameObject* zone = engine::GameObject::create("PickupZone", go);
    zone->setLayer(SvvLayer::PICKUP_ZONE);
    auto* zoneCollider = zone->addComponent<engine::CircleCollider2D>();
    zoneCollider->setIsTrigger(true);
    engine::GameObject* hpBar = engine::GameObject::create("HealthBar", go);
    hpBar->transform()->setLocalPosition({0, 0.65f, 0});
    auto* health = hpBar->addComponent<HealthBar>();
    health->back = sprite(engine::GameObject::create("Back", hpBar), "Svv/HpBack", 40);
    health->fill = sprite(engine::GameObject::create("Fill", hpBar), "Svv/HpFill", 41);
    auto* hero = go->addComponent<BrakkanHero>();
    hero->rb = body;
    hero->pickupZone = zoneCollider;
    hero->healthBar = health;
    engine::GameObject* model = engine::Resources::instantiate(ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_MODEL_SURVIVOR, 2), go);
    // Without a figure the hero is still built, with heroModel unset and listSpriteRd empty. The
    // list gathers only renderers below the figure, so whatever is done to it leaves health bar
    // and shield alone.
    if (model) {
        hero->heroModel = model->getComponent<HeroModelSurvivor>();
        for (auto* sr : model->getComponentsInChildren<engine::SpriteRenderer>()) hero->listSpriteRd.emplace_back(sr);
    }
    engine::GameObject* heal = engine::GameObject::create("FxHeal", go);
    heal->setActive(false);
    hero->fxHeal = heal;
    engine::GameObject* shield = engine::GameObject::create("FxImmortalShield", go);
    // Order 29 places the shield just behind the hero's picture at 30, and the low alpha lets the
    // ground show through.
    sprite(shield, "Svv/Stick", 29)->setColor({0.6f, 0.8f, 1.f, 0.35f});
    shield->setActive(false);
    hero->fxImmortalShield = shield;
    // Comes last, so that the directors receive a hero whose body, zone, health bar and effects
    // are already in place.
    SvvSkillTemplates::buildDirectors(hero);
    return hero;
}

// Start and end points are paired by index, so both lists must keep the same length and order.
GroupHold* buildGroupHold() {
    engine::GameObject* go = engine::GameObject::create("GroupHold");
    auto* hold = go->addComponent<GroupHold>();
    // Six walkers in a row crossing the ground from one side to the other, 8 units from the hero.
    for (int32_t i = 0; i < 6; ++i) {
        // Centres the six rows on the middle: i = 0 gives -2.5, i = 5 gives 2.5, one unit apart.
        // With another number of rows, the -2.5 has to change too.
        const float y = -2.5f + float(i);
        engine::GameObject* s = engine::GameObject::create("Start" + std::to_string(i), go);
        s->transform()->setLocalPosition({-8.f, y, 0});
        engine::GameObject* e = engine::GameObject::create("End" + std::to_string(i), go);
        e->transform()->setLocalPosition({8.f, y, 0});
        hold->listHoldStart.emplace_back(s->transform());
        hold->listHoldEnd.emplace_back(e->transform());
    }
    return hold;
}

}  // namespace

void SvvTemplates::registerAll() {
    // buildScene calls this for each scene it builds; calls after the first return here, so the
    // recipes are not registered again.
    if (!firstCall<&SvvTemplates::registerAll>()) return;
    for (const MonsterKind& kind : MONSTERS) registerMonster(kind);
    registerPickables();
    registerGround();
    registerHeroModels();
    SvvSkillTemplates::registerAll();
}

// The order follows the references: the camera's follower and the ground need the hero, and the
// controller needs HUD, container, walkers and dawn light.
void SvvTemplates::buildScene() {
    registerAll();
    SvvLayer::apply();
    engine::GameObject* cameraGo = engine::GameObject::create("MainCamera");
    cameraGo->setTag(engine::Camera::kMainCameraTag);
    cameraGo->transform()->setPosition({0, 0, -10});
    auto* camera = cameraGo->addComponent<engine::Camera>();
    camera->setOrthographicSize(8);
    camera->setBackgroundColor(engine::Palette::get("svvGround"));
    engine::GameObject::create("AssetHolderSurvivor")->addComponent<AssetHolderSurvivor>();

    IngameUI* ui = buildHud();
    BrakkanHero* hero = buildHero();
    cameraGo->addComponent<HeroFollower>()->objectToFollow = hero->transform();

    engine::GameObject* container = engine::GameObject::create("MonsterContainer");
    engine::GameObject* pooler = engine::GameObject::create("FoodPooler");
    pooler->addComponent<FoodPooler>()->addPool("Survivor/Food/Small", 20);
    engine::GameObject* dieFx = engine::GameObject::create("DieFxPooler");
    // The pooler is added while its object is switched off, so that prefab and initSize are set
    // before it becomes active. On an active object it could start up with both still at their
    // defaults.
    dieFx->setActive(false);
    auto* fxPool = dieFx->addComponent<DieFxPooler>();
    fxPool->prefab = "Survivor/DieFx";
    fxPool->initSize = 10;
    dieFx->setActive(true);

    engine::GameObject* dawn = engine::GameObject::create("FxDawnLight");
    sprite(dawn, "Svv/Dawn", 50)->setColor({1, 0.92f, 0.8f, 0.3f});
    dawn->setActive(false);
    cameraGo->transform();  // the light follows the camera
    dawn->transform()->setParent(cameraGo->transform(), false);
    // Set after the parent, so it counts from the camera: the camera stands at z = -10, and 10 in
    // front of it puts the light at z = 0.
    dawn->transform()->setLocalPosition({0, 0, 10});

    engine::GameObject* ground = engine::GameObject::create("GroundGenerator");
    ground->addComponent<GroundGenerator>()->hero = hero->transform();

    GroupHold* hold = buildGroupHold();
    auto* controller = engine::GameObject::create("SurvivorController")->addComponent<SurvivorController>();
    controller->monsterContainer = container->transform();
    controller->ingameUi = ui;
    // Both strings must match the paths in registerPickables; the compiler cannot notice a
    // mismatch.
    controller->prefabPowerupHealth = "Survivor/Powerup/Health";
    controller->prefabPowerupCoin = "Survivor/Powerup/Coin";
    controller->groupHold = hold;
    controller->fxDawnLight = dawn;
}
