/*
 * Assembles the night's monsters in code and registers a builder for each under its template path.
 * registerAll() gathers the ids; a builder, when run, reads the record for its id and hands it to
 * dress(), which makes the shared parts before the monster component that refers to them.
 * Computer-driven and steered monsters share ids but have separate paths, records and sprite
 * prefixes. A record that is absent or faulty is replaced by defaults, so building goes on without
 * it.
 */
#include "Game/Night/BossTemplates.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Game/Night/BossBot.h"
#include "Game/Night/BossMain.h"
#include "Game/Shared/FeedbackTemplates.h"
#include "Game/Shared/FigureMotion.h"
#include "Game/Shared/HpBarNc.h"
#include "Helper/DatabaseLists.h"
#include "Kestrum/Utility/RecordCheck.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/path/DestinationSetter.h"
#include "engine/path/Walker.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// Above the survivors (40..45), below the night's darkness.
constexpr int ORDER_AURA = 46;
// The body sprite lies over the aura and under the figure, with the markers and the level text on
// top.
constexpr int ORDER_BODY = 47;
constexpr int ORDER_FIGURE = 48;
constexpr int ORDER_MARKER = 49;
constexpr int ORDER_LEVEL = 50;

std::string pathOf(int32_t bossId) { return ResourceLoader::pathOf(ResourceLoader::FOLDER_BOSS_BOT, bossId); }
std::string mainPathOf(int32_t bossId) { return ResourceLoader::pathOf(ResourceLoader::FOLDER_BOSS_MAIN, bossId); }

// The record at `path`, else the defaults of the kind drawn with `spritePrefix`.
MonsterTemplateAsset recordAt(const std::string& path, int32_t bossId, std::string_view spritePrefix) {
    MonsterTemplateAsset fallback;
    fallback.bossId = bossId;
    // For id 7 this gives night/monster/7 for the computer's monster and night/reaperMain/7 for
    // the steered one.
    fallback.sprite = std::string(spritePrefix) + std::to_string(bossId);
    fallback.skeleton = std::string(BossTemplates::DEFAULT_SKELETON);
    // Having no record is an ordinary case and passes silently, while a record with faults has
    // each of them logged before the same defaults are used.
    if (!engine::Resources::exists(path + ".json")) return fallback;
    const std::vector<std::string> faults = checkNightTemplate(path);
    if (!faults.empty()) {
        for (const std::string& f : faults) engine::Log::error(f);
        return fallback;
    }
    std::optional<MonsterTemplateAsset> record = ResourceLoader::load<MonsterTemplateAsset>(path);
    return record ? *record : fallback;
}

// Reaper ids of the game database, and of the records authored beside the template paths.
std::set<int32_t> bossIds() {
    // A set, because an id may come from both the database and a record file and should be
    // registered once.
    std::set<int32_t> ids;
    if (const nlohmann::json* db = gameDatabaseRecord(); db && db->is_object()) {
        if (db->contains("listSoulReaper") && db->at("listSoulReaper").is_array())
            for (const auto& r : db->at("listSoulReaper"))
                if (r.is_object() && r.contains("id") && r["id"].is_number_integer()) ids.insert(r["id"].get<int32_t>());
    }
    // The error code overload makes a folder that cannot be examined count as no directory instead
    // of throwing.
    std::error_code ec;
    const std::filesystem::path dir = engine::Resources::assetRoot() / ResourceLoader::FOLDER_BOSS_BOT;
    if (std::filesystem::is_directory(dir, ec))
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string stem = entry.path().stem().string();
            // Only names made of digits are ids. At most eight digits are let through, so the
            // largest value is 99999999, which fits an int32_t and keeps std::stoi from throwing.
            if (!stem.empty() && stem.size() < 9 && std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
                ids.insert(std::stoi(stem));
        }
    return ids;
}

// The renderer is returned so that a caller can read the sprite's size from it.
engine::SpriteRenderer* drawn(engine::GameObject* go, std::string_view sprite, int order) {
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setSortingOrder(order);
    return r;
}

// A hidden marker beside the body.
engine::GameObject* marker(engine::GameObject* root, const char* name, std::string_view sprite, engine::Vector3 at, float side) {
    engine::GameObject* go = engine::GameObject::create(name, root);
    go->transform()->setLocalPosition(at);
    go->transform()->setLocalScale({side, side, 1.f});
    drawn(go, sprite, ORDER_MARKER);
    // Hidden from the start; the monster receives these objects through fxInvincible and
    // mapSkillEffectMarker.
    go->setActive(false);
    return go;
}

}  // namespace

MonsterTemplateAsset BossTemplates::recordFor(int32_t bossId) { return recordAt(pathOf(bossId), bossId, SPRITE_PREFIX); }

MonsterTemplateAsset BossTemplates::recordForMain(int32_t bossId) {
    return recordAt(mainPathOf(bossId), bossId, SPRITE_PREFIX_MAIN);
}

engine::GameObject* BossTemplates::buildBot(engine::GameObject* parent, int32_t bossId) {
    engine::GameObject* root = engine::GameObject::create("BossBot" + std::to_string(bossId), parent);
    auto* walker = root->addComponent<engine::Walker>();
    auto* setter = root->addComponent<engine::DestinationSetter>();
    auto* boss = dress<BossBot>(root, recordFor(bossId));
    // The walker and setter are made before dress(), but these references can be filled only once
    // it has returned the monster.
    boss->walker = engine::Ref<engine::Walker>(walker);
    boss->destinationSetter = engine::Ref<engine::DestinationSetter>(setter);
    return root;
}

engine::GameObject* BossTemplates::buildMain(engine::GameObject* parent, int32_t bossId) {
    engine::GameObject* root = engine::GameObject::create("BossMain" + std::to_string(bossId), parent);
    // A solid core inside the trigger: walls and unbroken doors stop the steered monster, which no
    // path keeps out of them.
    engine::GameObject* core = engine::GameObject::create("SolidCore", root);
    // The core has radius 0.3 inside a trigger of 0.45, so the trigger reaches a door while the
    // core is still 0.15 or less away from it. BossMain ignores contacts reported by this solid
    // collider, which keeps a single door from counting twice.
    core->addComponent<engine::CircleCollider2D>()->setRadius(SOLID_CORE_RADIUS);
    dress<BossMain>(root, recordForMain(bossId));
    return root;
}

// B must offer the fields of Boss that are set below. The definition lives in this source file, so
// the template can be instantiated only here, which buildBot() and buildMain() do.
template <class B>
B* BossTemplates::dress(engine::GameObject* root, const MonsterTemplateAsset& record) {
    auto* body = root->addComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Dynamic);
    // Otherwise a collision could turn the root, and with it the bar, level text and markers that
    // hang from it.
    body->setFreezeRotation(true);
    auto* collider = root->addComponent<engine::CircleCollider2D>();
    collider->setRadius(BODY_RADIUS);
    collider->setIsTrigger(true);

    engine::GameObject* aura = marker(root, "FxInvincible", SPRITE_INVINCIBLE, {0.f, 0.f, 0.f}, 1.f);
    // marker() draws at the marker order; the aura is moved down so that it lies behind the body.
    aura->getComponent<engine::SpriteRenderer>()->setSortingOrder(ORDER_AURA);

    // Body and figure hang from this node while the bar, text and markers hang from the root, so
    // turning the monster through flip does not mirror the text.
    engine::GameObject* flip = engine::GameObject::create("Flip", root);
    engine::GameObject* model = engine::GameObject::create("Model", flip);
    engine::SpriteRenderer* bodyRenderer = drawn(model, record.sprite, ORDER_BODY);
    engine::GameObject* figure = engine::GameObject::create("Figure", flip);
    auto* skeleton = figure->addComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonName(record.skeleton);

    const engine::Sprite& look = bodyRenderer->sprite();
    // The distance from the pivot to the sprite's top, plus the gap. A sprite 1.2 high with its
    // pivot at 0.5 gives 0.6 + 0.16 = 0.76, and the level text then sits at 1.02.
    const float barY = look.worldSize().y * (1.f - look.pivot().y) + HP_BAR_GAP;
    HpBarNc* hpBar = nullptr;
    // If the bar template yields nothing, the monster is still built, with a null hpBar.
    if (engine::GameObject* bar = engine::Resources::instantiate(std::string(FeedbackTemplates::PATH_HP_BAR), root)) {
        bar->transform()->setLocalPosition({0.f, barY, 0.f});
        hpBar = bar->getComponent<HpBarNc>();
    }
    engine::GameObject* label = engine::GameObject::create("Level", root);
    label->transform()->setLocalPosition({0.f, barY + LEVEL_GAP, 0.f});
    auto* text = label->addComponent<engine::TextRenderer>();
    text->setFontSize(LEVEL_FONT_SIZE);
    text->setBold(true);
    text->setShadow(true);
    text->setColor(engine::Color::white());
    text->setSortingOrder(ORDER_LEVEL);

    // Added after the parts it points to, so the references below can be set in one go.
    auto* boss = root->addComponent<B>();
    boss->canFlip = record.canFlip;
    boss->flip = engine::Ref<engine::Transform>(flip->transform());
    boss->initFaceDirection = record.initFaceDirection;
    boss->rb = engine::Ref<engine::Rigidbody2D>(body);
    boss->hpBar = engine::Ref<HpBarNc>(hpBar);
    boss->attackPointOffset = {record.attackPointOffset[0], record.attackPointOffset[1]};
    boss->modelAnimation = engine::Ref<engine::Skeleton>(skeleton);
    boss->idleAnim = record.idleAnim;
    boss->movementAnim = record.movementAnim;
    boss->attackAnim = record.attackAnim;
    boss->dieAnim = record.dieAnim;
    boss->attackHitDelay = record.attackHitDelay;
    boss->hpScale = record.hpScale;
    boss->damageScale = record.damageScale;
    boss->textLevel = engine::Ref<engine::TextRenderer>(text);
    boss->fxInvincible = engine::Ref<engine::GameObject>(aura);
    boss->bossSpawn = record.bossSpawn;
    boss->bossUpgrade = record.bossUpgrade;
    auto* motion = root->addComponent<FigureMotion>();
    motion->model = engine::Ref<engine::Transform>(model->transform());
    motion->body = engine::Ref<engine::SpriteRenderer>(bodyRenderer);
    motion->skeleton = engine::Ref<engine::Skeleton>(skeleton);
    // The health callback holds a Ref and reports 0 once the monster is gone, so the motion never
    // reads a dead pointer.
    const engine::Ref<Boss> self(boss);
    motion->health = [self] { return self ? self->hp() : 0.0; };
    motion->movementAnim = record.movementAnim;
    motion->attackAnim = record.attackAnim;
    motion->dieAnim = record.dieAnim;
    // 0.45 + 0.15 = 0.6, which puts the markers just outside the trigger circle: stun at 0.8
    // above, trap at 0.6 below, frenzy and corrosion at the upper left and right.
    const float side = BODY_RADIUS + 0.15f;
    boss->mapSkillEffectMarker = {
        {BossSkillEffect::StunDebuff, marker(root, "MarkerStun", SPRITE_STUN, {0.f, side + 0.2f, 0.f}, 1.f)},
        {BossSkillEffect::Frenzy, marker(root, "MarkerFrenzy", SPRITE_FRENZY, {-side, side, 0.f}, 1.f)},
        {BossSkillEffect::Corrosion, marker(root, "MarkerCorrosion", SPRITE_CORROSION, {side, side, 0.f}, 1.f)},
        {BossSkillEffect::TrapDebuff, marker(root, "MarkerTrap", SPRITE_TRAP, {0.f, -side, 0.f}, 1.f)},
    };
    return boss;
}

void BossTemplates::registerAll() {
    for (const int32_t id : bossIds()) {
        // A path that already has a template keeps it, so calling this again adds no duplicates.
        // The id is captured by value because the builder outlives the loop.
        if (const std::string path = pathOf(id); !engine::Resources::hasTemplate(path))
            engine::Resources::registerTemplate(path, [id](engine::GameObject* parent) { return buildBot(parent, id); });
        if (const std::string path = mainPathOf(id); !engine::Resources::hasTemplate(path))
            engine::Resources::registerTemplate(path, [id](engine::GameObject* parent) { return buildMain(parent, id); });
    }
}
