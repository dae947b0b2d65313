/*
 * Builds the survivors' objects in code and registers a builder for each under its template path.
 * The hero ids come from the hero table and from the names of authored records, and each id gets
 * both a bot and a main template. When a template is built, the hero's record is looked up first
 * and a complete set of defaults stands in for an unusable one. Both builders then share one body
 * assembly, which differs only in the player component added at its end; the bot also gets walking
 * and thinking components on the same root object.
 */
#include "Game/Night/SurvivorTemplates.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "Game/Night/NightSprites.h"
#include "Game/Night/PlayerBot.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/SurvivorBrain.h"
#include "Game/Shared/FigureMotion.h"
#include "Helper/HeroHelper.h"
#include "Helper/DatabaseLists.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/UI/TwoStateObject.h"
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

// Drawing order within a survivor: both poses at 40, the facing mark at 41 over them, the name at
// 45 over everything else built here.
constexpr int ORDER_BODY = 40;
constexpr int ORDER_FIGURE = 41;
constexpr int ORDER_LABEL = 45;

// The same string serves as the registered template path and, with ".json" added, as the record's
// file, so id 7 gives the folder followed by "/7". Registration and lookup have to keep using this
// one form.
std::string pathOf(std::string_view folder, int32_t heroId) { return std::string(folder) + "/" + std::to_string(heroId); }

// Hero ids of the game's hero table, read straight from the record (no store is loaded here).
std::set<int32_t> heroIds() {
    // A set, because a hero may appear in the table and in both record folders, yet must be
    // registered once per folder.
    std::set<int32_t> ids;
    // A missing or malformed table is not an error: its ids are left out and the record files
    // below still supply theirs.
    if (const nlohmann::json* db = gameDatabaseRecord(); db && db->is_object()) {
        if (db->contains("listHero") && db->at("listHero").is_array())
            for (const auto& hero : db->at("listHero"))
                if (hero.is_object() && hero.contains("id") && hero["id"].is_number_integer()) ids.insert(hero["id"].get<int32_t>());
    }
    // Records authored beside the template paths count too.
    std::error_code ec;
    // The error code overloads keep a missing or unreadable folder from throwing when it is tested
    // or opened; such a folder adds no ids.
    for (std::string_view folder : {ResourceLoader::FOLDER_BOT_PLAYER, ResourceLoader::FOLDER_MAIN_PLAYER}) {
        const std::filesystem::path dir = engine::Resources::assetRoot() / folder;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string stem = entry.path().stem().string();
            // Only names made wholly of digits count, so "12.json" gives 12 while "12b.json" is
            // passed over. At most eight digits are let through, which caps the id at 99999999 and
            // keeps std::stoi from throwing on overflow.
            if (!stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }) && stem.size() < 9)
                ids.insert(std::stoi(stem));
        }
    }
    return ids;
}

// Adds a renderer to an object that has none yet and returns it, so that the caller can hand it
// on, as the standing drawing is handed to the motion component.
engine::SpriteRenderer* drawn(engine::GameObject* go, std::string_view sprite, int order) {
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(sprite);
    r->setSortingOrder(order);
    return r;
}

// The shared body of both kinds: returns the Player component the caller added.
template <class T>
T* buildBody(engine::GameObject* root, const SurvivorTemplateAsset& record, int32_t heroId) {
    root->setTag(GameConfig::TAG_PLAYER);  // monsters know a survivor they touch by it
    auto* body = root->addComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Dynamic);
    // Physics may move the body but not turn it; a turn of the root would tilt the figure, the
    // facing mark and the name along with it.
    body->setFreezeRotation(true);
    auto* collider = root->addComponent<engine::CircleCollider2D>();
    collider->setRadius(SurvivorTemplates::BODY_RADIUS);
    collider->setIsTrigger(true);

    // Everything that has a left and a right hangs under Flip: both poses and the facing mark. The
    // name label is a child of the root instead, so mirroring Flip never reverses the text.
    engine::GameObject* flip = engine::GameObject::create("Flip", root);
    engine::GameObject* standLie = engine::GameObject::create("StandLie", flip);
    engine::GameObject* standing = engine::GameObject::create("Standing", standLie);
    engine::SpriteRenderer* drawing = drawn(standing, record.sprite, ORDER_BODY);
    // The skeleton times the poses; the standing drawing shows them, so no stand-in figure is drawn.
    engine::GameObject* figure = engine::GameObject::create("Figure", standing);
    auto* skeleton = figure->addComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonName(record.skeleton);
    auto* motion = root->addComponent<FigureMotion>();
    // The motion component gets the Standing transform, not Flip or the root, so whatever it does
    // to its model leaves the lying pose, the facing mark and the label alone.
    motion->model = engine::Ref<engine::Transform>(standing->transform());
    motion->body = engine::Ref<engine::SpriteRenderer>(drawing);
    motion->skeleton = engine::Ref<engine::Skeleton>(skeleton);
    motion->movementAnim = record.movementAnim;
    engine::GameObject* lying = engine::GameObject::create("Lying", standLie);
    drawn(lying, std::string(SurvivorTemplates::SPRITE_LYING_PREFIX) + std::to_string(heroId), ORDER_BODY);
    // Standing is the first state and lying the second. onValidate is called only after both
    // objects and the state are set, since it has nothing to work on before that.
    auto* poses = standLie->addComponent<TwoStateObject>();
    poses->obj1 = engine::Ref<engine::GameObject>(standing);
    poses->obj2 = engine::Ref<engine::GameObject>(lying);
    poses->state = TwoStateObject::StateEnum::State1;
    poses->onValidate();

    // The facing mark points the way the model looks at x scale +1.
    engine::GameObject* facing = engine::GameObject::create("Facing", flip);
    // With a radius of 0.3 the mark sits 0.42 from the centre, just outside the body's circle.
    facing->transform()->setLocalPosition({SurvivorTemplates::BODY_RADIUS + 0.12f, 0.f, 0.f});
    drawn(facing, SurvivorTemplates::SPRITE_FACING, ORDER_FIGURE);
    if (record.initFaceDirection < 0) facing->transform()->setLocalScale({-1.f, 1.f, 1.f});

    engine::GameObject* label = engine::GameObject::create("NameLabel", root);
    label->transform()->setLocalPosition({0.f, SurvivorTemplates::LABEL_OFFSET_Y, 0.f});
    auto* text = label->addComponent<engine::TextRenderer>();
    text->setText(HeroHelper::getCharacterName(heroId));
    text->setFontSize(SurvivorTemplates::LABEL_FONT_SIZE);
    text->setBold(true);
    text->setShadow(true);
    text->setColor(engine::Color::white());
    text->setSortingOrder(ORDER_LABEL);

    // The player component comes last because its fields point at parts made above: the flip node,
    // the pose switch, the rigid body and the skeleton. A part added later has to be created
    // before this point if the survivor is to refer to it.
    auto* survivor = root->addComponent<T>();
    survivor->flip = engine::Ref<engine::Transform>(flip->transform());
    survivor->nodeStandLie = engine::Ref<TwoStateObject>(poses);
    // Only a negative value means left; 0 counts as right. The current direction starts equal to
    // the initial one.
    survivor->initFaceDirection = record.initFaceDirection < 0 ? FaceDirection::Left : FaceDirection::Right;
    survivor->faceDirection = survivor->initFaceDirection;
    survivor->rb = engine::Ref<engine::Rigidbody2D>(body);
    survivor->modelAnimation = engine::Ref<engine::SkeletonAnimation>(skeleton);
    survivor->idleAnim = record.idleAnim;
    survivor->movementAnim = record.movementAnim;
    survivor->dieSound = record.dieSound;
    return survivor;
}

}  // namespace

// Never fails: the result is either the loaded record or the defaults, which are filled first so
// that each early return can hand them back. The two are not merged, so fields a loaded record
// leaves out do not take the hero's defaults from here.
SurvivorTemplateAsset SurvivorTemplates::recordFor(std::string_view folder, int32_t heroId) {
    const std::string path = pathOf(folder, heroId);
    SurvivorTemplateAsset fallback;
    fallback.heroId = heroId;
    fallback.sprite = NightSprites::survivor(heroId);
    fallback.skeleton = std::string(DEFAULT_SKELETON);
    if (!engine::Resources::exists(path + ".json")) return fallback;
    // The record is checked before it is loaded. Each fault is logged and the hero falls back to
    // the default look, so a bad record changes how a survivor appears but does not stop it from
    // being built.
    const std::vector<std::string> faults = checkNightTemplate(path);
    if (!faults.empty()) {
        for (const std::string& f : faults) engine::Log::error(f);
        return fallback;
    }
    std::optional<SurvivorTemplateAsset> record = ResourceLoader::load<SurvivorTemplateAsset>(path);
    return record ? *record : fallback;
}

// The record is read when the template is built, not when it is registered. The setter has no
// target yet; the brain keeps a reference to it and gives it one in createDestinationTarget.
engine::GameObject* SurvivorTemplates::buildBot(engine::GameObject* parent, int32_t heroId) {
    const SurvivorTemplateAsset record = recordFor(ResourceLoader::FOLDER_BOT_PLAYER, heroId);
    engine::GameObject* root = engine::GameObject::create("BotPlayer" + std::to_string(heroId), parent);
    auto* walker = root->addComponent<engine::Walker>();
    walker->setSpeed(SurvivorBrain::WALK_SPEED);
    auto* setter = root->addComponent<engine::DestinationSetter>();
    auto* brain = root->addComponent<SurvivorBrain>();
    brain->destinationSetter = engine::Ref<engine::DestinationSetter>(setter);
    // The brain drives the Player on its own object, so the body has to go on this same root and
    // not on a child.
    buildBody<PlayerBot>(root, record, heroId);
    return root;
}

// The user's survivor has the same body but no walker, destination setter or brain.
engine::GameObject* SurvivorTemplates::buildMain(engine::GameObject* parent, int32_t heroId) {
    const SurvivorTemplateAsset record = recordFor(ResourceLoader::FOLDER_MAIN_PLAYER, heroId);
    engine::GameObject* root = engine::GameObject::create("MainPlayer" + std::to_string(heroId), parent);
    buildBody<PlayerMain>(root, record, heroId);
    return root;
}

// Every id is registered in both folders, even if only one holds a record for it; the other
// template then uses the defaults. The builders capture the id by value because they run long
// after the loop variable is gone.
void SurvivorTemplates::registerAll() {
    for (const int32_t id : heroIds()) {
        engine::Resources::registerTemplate(pathOf(ResourceLoader::FOLDER_BOT_PLAYER, id),
                                            [id](engine::GameObject* parent) { return buildBot(parent, id); });
        engine::Resources::registerTemplate(pathOf(ResourceLoader::FOLDER_MAIN_PLAYER, id),
                                            [id](engine::GameObject* parent) { return buildMain(parent, id); });
    }
}
