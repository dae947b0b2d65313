/*
 * Checks the night's template records and gathers their faults as texts instead of stopping at the
 * first. checkNightTemplate picks the record type by the folder of the path, loads the record and
 * runs its validate(), which tests ids, number ranges and the sprites, sounds and skeletons it
 * names. Room items have their path checked as well, because the loader builds it from an item
 * type and a level. nightTemplateFolders lists the places such records live in.
 */
#include "Game/Night/NightTemplateAsset.h"

#include <cmath>
#include <charconv>
#include <initializer_list>

#include "Helper/DatabaseIds.h"
#include "Records/RoomItemType.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

void requireSprite(RecordCheck& check, const std::string& name, std::string_view field) {
    // The lookup runs only for a name that is not empty, so a missing name gives one fault, not
    // two.
    if (check.require(!name.empty(), field, "names no sprite"))
        check.require(engine::Sprite::find(name).has_value(), field, "no sprite \"" + name + "\" in sprites.json");
}

// An empty name is allowed where the sound is optional.
void requireSound(RecordCheck& check, const std::string& name, std::string_view field) {
    if (name.empty()) return;
    check.require(engine::AudioClip::find(name) != nullptr, field, "no clip \"" + name + "\" in sounds.json");
}

// The skeleton file exists and holds every named animation.
void requireSkeleton(RecordCheck& check, const std::string& skeleton,
                     std::initializer_list<std::pair<const char*, const std::string*>> animations) {
    // Each early return keeps one cause from showing up as many faults: without a skeleton file,
    // the animations are not tested at all.
    if (!check.require(!skeleton.empty(), "skeleton", "names no skeleton")) return;
    if (!check.require(engine::Resources::exists("skeletons/" + skeleton + ".json"), "skeleton",
                       "no skeleton file skeletons/" + skeleton + ".json"))
        return;
    const auto data = engine::SkeletonData::load(skeleton);
    // If the file exists but gives no data, each animation is reported under its own field.
    for (const auto& [field, name] : animations)
        check.require(data && data->findAnimation(*name) != nullptr, field,
                      "skeleton " + skeleton + " has no animation \"" + *name + "\"");
}

void requireFacing(RecordCheck& check, int32_t direction) {
    check.require(direction == 1 || direction == -1, "initFaceDirection",
                  "must be 1 or -1, is " + std::to_string(direction));
}

}  // namespace

void SurvivorTemplateAsset::validate(RecordCheck& check) const {
    DatabaseIds::night().requireHero(check, heroId, "heroId");
    requireSprite(check, sprite, "sprite");
    requireSkeleton(check, skeleton, {{"idleAnim", &idleAnim}, {"movementAnim", &movementAnim}});
    requireFacing(check, initFaceDirection);
    requireSound(check, dieSound, "dieSound");
    // A NaN speed fails this comparison too.
    check.require(movementSpeed > 0, "movementSpeed", "must be above 0, is " + std::to_string(movementSpeed));
}

void MonsterTemplateAsset::validate(RecordCheck& check) const {
    DatabaseIds::night().requireMonster(check, bossId, "bossId");
    requireSprite(check, sprite, "sprite");
    requireSkeleton(check, skeleton,
                    {{"idleAnim", &idleAnim}, {"movementAnim", &movementAnim}, {"attackAnim", &attackAnim},
                     {"dieAnim", &dieAnim}});
    requireFacing(check, initFaceDirection);
    check.requireAtLeastFloat(attackHitDelay, 0, "attackHitDelay");
    // NaN already fails the first test; isfinite adds the case of infinity, which is above 0.
    check.require(hpScale > 0 && std::isfinite(hpScale), "hpScale", "must be above 0, is " + std::to_string(hpScale));
    check.require(damageScale > 0 && std::isfinite(damageScale), "damageScale",
                  "must be above 0, is " + std::to_string(damageScale));
    requireSound(check, bossSpawn, "bossSpawn");
    requireSound(check, bossUpgrade, "bossUpgrade");
}

void RoomItemTemplateAsset::validate(RecordCheck& check) const {
    requireSprite(check, sprite, "sprite");
    // One filled field of the three makes the item animated and brings in the whole skeleton
    // check. An item with only an idle animation name is thus reported for naming no skeleton,
    // while one with all three empty is a plain sprite.
    const bool animated = !skeleton.empty() || !actionAnimationName.empty() || !idleAnimationName.empty();
    if (animated)
        requireSkeleton(check, skeleton,
                        {{"actionAnimationName", &actionAnimationName}, {"idleAnimationName", &idleAnimationName}});
    requireSound(check, shootSound, "shootSound");
}

void ProjectileTemplateAsset::validate(RecordCheck& check) const {
    requireSprite(check, sprite, "sprite");
    check.require(hitOffsetSqr > 0, "hitOffsetSqr", "must be above 0, is " + std::to_string(hitOffsetSqr));
}

void AirdropTemplateAsset::validate(RecordCheck& check) const {
    requireSprite(check, sprite, "sprite");
    // requireSound accepts an empty name, so a sound that must be there is tested for that first.
    if (check.require(!clickSound.empty(), "clickSound", "names no clip")) requireSound(check, clickSound, "clickSound");
}

namespace {

// Loads the record at `path` as T and validates it. A missing file and a ResourceError both become
// entries in the list, so the caller gets faults and not that exception. `check` lives outside the
// try block, so faults noted before a throw are kept.
template <class T>
std::vector<std::string> checkAs(std::string_view path) {
    RecordCheck check{std::string(path)};
    try {
        const auto record = engine::Resources::load<T>(path);
        if (!record) {
            check.require(false, "(file)", "missing");
            return check.errors();
        }
        record->validate(check);
    } catch (const engine::ResourceError& e) {
        check.require(false, "(record)", e.what());
    }
    return check.errors();
}

bool startsWithFolder(std::string_view path, std::string_view folder) {
    // The slash test keeps a folder from matching a longer name that starts the same way: for
    // folder "A/B", "A/B/x" matches, but "A/Bc/x" and "A/B" alone do not.
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

// RoomItem/<type>/<level>: the parts the loader builds.
void checkRoomItemPath(std::string_view path, std::vector<std::string>& faults) {
    // Needs a path that startsWithFolder has accepted: the + 1 steps over the slash after the
    // folder.
    const std::string_view rest = path.substr(ResourceLoader::FOLDER_ROOM_ITEM.size() + 1);
    const size_t slash = rest.find('/');
    RecordCheck check{std::string(path)};
    if (check.require(slash != std::string_view::npos, "(path)", "must be RoomItem/<item type>/<level>")) {
        const std::string_view type = rest.substr(0, slash);
        const std::string_view level = rest.substr(slash + 1);
        const auto parsed = enumFromName<RoomItemType>(type);
        check.require(parsed && *parsed != RoomItemType::None, "(path)", "no item type \"" + std::string(type) + "\"");
        // from_chars leaves the value alone when it finds no number, so -1 stays outside the
        // allowed range.
        int32_t value = -1;
        const auto res = std::from_chars(level.data(), level.data() + level.size(), value);
        // The number must fill the whole part: "12x" and "3/extra" stop early and fail, and so
        // does an empty part. "-1" parses in full but falls to the range test below.
        const bool whole = res.ec == std::errc() && res.ptr == level.data() + level.size();
        check.require(whole && value >= 0 && value <= ResourceLoader::MAX_ROOM_ITEM_LEVEL, "(path)",
                      "level part must be 0 to " + std::to_string(ResourceLoader::MAX_ROOM_ITEM_LEVEL) + ", is \"" +
                          std::string(level) + "\"");
    }
    faults.insert(faults.end(), check.errors().begin(), check.errors().end());
}

}  // namespace

std::vector<std::string_view> nightTemplateFolders() {
    using R = ResourceLoader;
    return {R::FOLDER_BOT_PLAYER, R::FOLDER_MAIN_PLAYER, R::FOLDER_BOSS_BOT,        R::FOLDER_BOSS_MAIN,
            R::FOLDER_ROOM_ITEM,  R::FOLDER_TURRET_PROJECTILE, R::PATH_AIRDROP};
}

// Gives the faults of one template, or an empty list if there are none. A path outside the known
// folders also gives an empty list, so that result alone does not show that a record was checked.
std::vector<std::string> checkNightTemplate(std::string_view path) {
    using R = ResourceLoader;
    if (path == R::PATH_AIRDROP) return checkAs<AirdropTemplateAsset>(path);
    if (startsWithFolder(path, R::FOLDER_BOT_PLAYER) || startsWithFolder(path, R::FOLDER_MAIN_PLAYER))
        return checkAs<SurvivorTemplateAsset>(path);
    if (startsWithFolder(path, R::FOLDER_BOSS_BOT) || startsWithFolder(path, R::FOLDER_BOSS_MAIN))
        return checkAs<MonsterTemplateAsset>(path);
    if (startsWithFolder(path, R::FOLDER_TURRET_PROJECTILE)) return checkAs<ProjectileTemplateAsset>(path);
    if (startsWithFolder(path, R::FOLDER_ROOM_ITEM)) {
        std::vector<std::string> faults;
        // Path and record are checked separately and both lists joined, path first, so a misnamed
        // file still has its contents checked.
        checkRoomItemPath(path, faults);
        const auto record = checkAs<RoomItemTemplateAsset>(path);
        faults.insert(faults.end(), record.begin(), record.end());
        return faults;
    }
    return {};
}
