#include "App/ModeScenes.h"
#include "Game/Day/DayHud.h"
#include "Game/Day/DayTemplates.h"
#include "Game/Shared/FieldFrame.h"
#include "Game/Day/Enemy.h"
#include "Game/Shared/FeedbackTemplates.h"
#include "Game/Shared/FloatDamageDirector.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Game/Day/SkillRangeDetector.h"
#include "Game/Day/Wall.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace vessim {
namespace {

// The play field on a phone held upright: 16 units high, 9 across.
constexpr float CAMERA_SIZE = 8.f;
constexpr float CAMERA_Z = -10.f;
constexpr float FIELD_WIDTH = 9.f;
// What the widest portrait screen shows across (a 3:4 tablet: 12 units): the ground, the strip
// before the wall and the wall are drawn this wide, so no screen shows them end short of its
// sides. Their zones stay as wide as the field.
constexpr float VIEW_WIDTH = 2 * CAMERA_SIZE;
constexpr float SPAWN_Y = 5.4f;
constexpr float SPAWN_HALF_WIDTH = 3.9f;
// How far above the spawn line an entering enemy reaches: its picture, its bar, and a damage number
// risen over it. The camera keeps this much clear of the HUD's top band.
constexpr float ENTRY_REACH = 1.3f;
constexpr float WALL_Y = -4.3f;
constexpr float WALL_HEIGHT = 1.1f;
constexpr float NEAR_WALL_HEIGHT = 2.4f;
constexpr float HERO_Y = WALL_Y - 0.05f;  // on the wall
// Skills reach enemies once they are well inside the field.
constexpr float SKILL_RANGE_TOP = 4.8f;
constexpr int ORDER_GROUND = -100;
constexpr int ORDER_ZONE = -90;
constexpr int ORDER_WALL = 10;
// The wall's points are drawn above the skills' shots and bursts (40) and the enemies' bars (45),
// so that a meteor falling by the wall does not hide the number.
constexpr int ORDER_WALL_NUMBER = 60;
constexpr int32_t WALL_PICTURES = 4;
// The wall's state word stands right of the hero (who stands on the wall's middle), mirroring the
// HP number at the left, inside what a phone shows of the field.
constexpr float WALL_STATE_X = 2.4f;
constexpr float WALL_STATE_WIDTH = 2.2f;

engine::GameObject* spriteObject(const char* name, engine::GameObject* parent, const std::string& sprite, engine::Vector2 size,
                                 int order) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setDrawMode(engine::SpriteDrawMode::Sliced);
    r->setSize(size);
    r->setSortingOrder(order);
    return go;
}

engine::BoxCollider2D* zone(engine::GameObject* go, const char* tag, engine::Vector2 size) {
    go->setTag(tag);
    go->setLayer(DayTemplates::LAYER_ZONE);
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize(size);
    return box;
}

ObjectPoolerInactive* pool(engine::GameObject* parent, const char* name, std::string_view prefab, int32_t size) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    auto* p = go->addComponent<ObjectPoolerInactive>();
    p->initSize = size;
    p->prefab = std::string(prefab);
    return p;
}

Wall* buildWall() {
    // The zone enemies strike stays put while the wall's picture shakes.
    engine::GameObject* strikeZone = engine::GameObject::create("WallZone");
    strikeZone->transform()->setPosition({0, WALL_Y, 0});
    strikeZone->setTag(GameConfig::TAG_WALL);
    strikeZone->setLayer(DayTemplates::LAYER_WALL);
    auto* box = strikeZone->addComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize({FIELD_WIDTH + 2, WALL_HEIGHT});
    engine::GameObject* root = engine::GameObject::create("Wall");
    root->transform()->setPosition({0, WALL_Y, 0});
    auto* wall = root->addComponent<Wall>();
    for (int32_t i = 0; i < WALL_PICTURES; ++i) {
        engine::GameObject* picture = spriteObject("Picture", root, "day/wall/" + std::to_string(i), {VIEW_WIDTH, WALL_HEIGHT}, ORDER_WALL);
        engine::GameObject* state = spriteObject("State", picture, "day/wallState/" + std::to_string(i), {WALL_STATE_WIDTH, WALL_HEIGHT},
                                                 ORDER_WALL + 1);
        state->transform()->setLocalPosition({WALL_STATE_X, 0, 0});
        wall->listWall.emplace_back(picture->getComponent<engine::SpriteRenderer>());
    }
    engine::GameObject* barGo = engine::GameObject::create("HpBar", root);
    barGo->transform()->setLocalPosition({0, -WALL_HEIGHT / 2 - 0.25f, 0});
    auto* bar = barGo->addComponent<ProgressBarNonCanvasSliced>();
    const float width = FIELD_WIDTH - 1;
    // The bar's origin is its left end, so that the fill point's x is the fill's width.
    barGo->transform()->setLocalPosition({-FIELD_WIDTH / 2, -WALL_HEIGHT / 2 - 0.25f, 0});
    for (const char* part : {"Back", "Fill"}) {
        engine::GameObject* go = spriteObject(part, barGo, std::string("World/Bar/") + part, {width, 0.22f}, ORDER_WALL + 2);
        if (std::string_view(part) == "Back") bar->background = go->getComponent<engine::SpriteRenderer>();
        else bar->fill = go->getComponent<engine::SpriteRenderer>();
    }
    bar->width = width;
    wall->progressBar = bar;
    engine::GameObject* fill = engine::GameObject::create("FillPoint", barGo);
    fill->transform()->setLocalPosition({width, 0.35f, 0});
    wall->fillPoint = fill->transform();
    engine::GameObject* lowest = engine::GameObject::create("LowestPoint", root);
    lowest->transform()->setLocalPosition({0, -WALL_HEIGHT / 2, 0});
    wall->lowestPoint = lowest->transform();
    engine::GameObject* text = engine::GameObject::create("TextHp", root);
    text->transform()->setLocalPosition({-FIELD_WIDTH / 2 + 1.f, 0, 0});
    auto* label = text->addComponent<engine::TextRenderer>();
    label->setFontSize(4);
    label->setSortingOrder(ORDER_WALL_NUMBER);
    label->setColor(engine::Color::white());
    wall->textHp = label;
    if (engine::GameObject* number = engine::Resources::instantiate(std::string(FeedbackTemplates::PATH_DAMAGE_WALL), root))
        number->transform()->setLocalScale({0, 0, 0});
    return wall;
}

void buildHero() {
    engine::GameObject* root = engine::GameObject::create("Hero");
    root->transform()->setPosition({0, HERO_Y, 0});
    auto* hero = root->addComponent<Hero>();
    engine::GameObject* shooting = engine::GameObject::create("ShootingPoint", root);
    shooting->transform()->setLocalPosition({0, 0.4f, 0});
    hero->shootingPoint = shooting->transform();
    engine::GameObject* model = engine::GameObject::create("ModelPoint", root);
    hero->modelPoint = model->transform();
    // One range zone per skill, switched on when the skill is unlocked.
    const float height = SKILL_RANGE_TOP - WALL_Y;
    for (int32_t id = 1; id <= 15; ++id) {
        const auto skillId = static_cast<HeroSkillId>(id);
        if (skillId == HeroSkillId::Grenade) continue;
        engine::GameObject* go = engine::GameObject::create("SkillRange" + enumName(skillId));
        go->transform()->setPosition({0, WALL_Y + height / 2, 0});
        zone(go, Enemy::TAG_SKILL_RANGE, {FIELD_WIDTH + 2, height});
        auto* detector = go->addComponent<SkillRangeDetector>();
        detector->skillId = skillId;
        engine::GameObject* border = spriteObject("Border", go, "day/rangeBorder", {FIELD_WIDTH - 0.2f, height}, ORDER_ZONE + 1);
        border->setActive(false);
        detector->border = border;
        go->setActive(false);
        hero->mapSkillRangeDetector[skillId] = detector;
    }
}

void buildDay() {
    engine::Engine::BuildScope build;
    FeedbackTemplates::registerAll();
    DayTemplates::registerAll();
    GameplayHelper::setContainerScale(1.f, FIELD_WIDTH / (2 * CAMERA_SIZE));

    engine::GameObject* cameraGo = engine::GameObject::create("Main Camera");
    cameraGo->setTag(engine::Camera::kMainCameraTag);
    cameraGo->transform()->setPosition({0, 0, CAMERA_Z});
    auto* camera = cameraGo->addComponent<engine::Camera>();
    camera->setOrthographicSize(CAMERA_SIZE);
    camera->setBackgroundColor(engine::Palette::get("dayGround"));

    engine::GameObject* ground = spriteObject("Ground", nullptr, "day/ground/0", {VIEW_WIDTH + 2, 2 * CAMERA_SIZE + 8}, ORDER_GROUND);
    auto* meta = ground->addComponent<MetaGroundDay>();
    meta->spriteRenderer = ground->getComponent<engine::SpriteRenderer>();
    for (int i = 0; i < 3; ++i) meta->listGroundSprite.push_back("day/ground/" + std::to_string(i));

    engine::GameObject* nearWall = spriteObject("NearWallZone", nullptr, "day/nearWall", {VIEW_WIDTH, NEAR_WALL_HEIGHT}, ORDER_ZONE);
    nearWall->transform()->setPosition({0, WALL_Y + WALL_HEIGHT / 2 + NEAR_WALL_HEIGHT / 2, 0});
    zone(nearWall, Enemy::TAG_NEAR_WALL, {FIELD_WIDTH + 2, NEAR_WALL_HEIGHT});

    engine::GameObject* controllerGo = engine::GameObject::create("GameController");
    engine::GameObject* container = engine::GameObject::create("EnemyContainer");
    engine::GameObject* left = engine::GameObject::create("SpawningPointLeft");
    left->transform()->setPosition({-SPAWN_HALF_WIDTH, SPAWN_Y, 0});
    engine::GameObject* right = engine::GameObject::create("SpawningPointRight");
    right->transform()->setPosition({SPAWN_HALF_WIDTH, SPAWN_Y, 0});
    auto* controller = controllerGo->addComponent<GameController>();
    controller->enemyContainer = container->transform();
    controller->spawningPointLeft = left->transform();
    controller->spawningPointRight = right->transform();
    controller->fxEnemyDiePooler = pool(controllerGo, "FxEnemyDie", DayTemplates::PATH_FX_ENEMY_DIE, 4);

    buildWall();
    buildHero();

    engine::GameObject* numbers = engine::GameObject::create("FloatDamageDirector");
    auto* director = numbers->addComponent<FloatDamageDirector>();
    director->pooler = pool(numbers, "Damage", FeedbackTemplates::PATH_DAMAGE, 8);
    director->poolerMiss = pool(numbers, "Miss", FeedbackTemplates::PATH_MISS, 2);
    director->poolerHeal = pool(numbers, "Heal", FeedbackTemplates::PATH_HEAL, 2);

    engine::GameObject* canvas = buildSceneCanvas();
    DayHud::build(canvas);
    auto* frame = cameraGo->addComponent<FieldFrame>();
    frame->baseSize = CAMERA_SIZE;
    frame->fieldTop = SPAWN_Y + ENTRY_REACH;
    frame->fieldBottom = WALL_Y - WALL_HEIGHT / 2 - 0.45f;  // the wall and the bar under it
    for (const char* path : {"DayHud/TopBar", "DayHud/ButtonQuitGameplay", "DayHud/ButtonGameSpeed", "DayHud/MetaSpellPreview"})
        if (engine::Transform* t = canvas->transform()->find(path)) frame->topBand.emplace_back(t->gameObject());
    if (engine::Transform* t = canvas->transform()->find("DayHud/ItemHeroSkill/Name")) frame->bottomBand.emplace_back(t->gameObject());
    buildSceneMusic({"musicDay"});
}

}  // namespace

void registerDayScene() {
    engine::SceneManager::registerScene(SceneHelper::SCENE_GAME_DAY, buildDay);
}

}  // namespace vessim
