/*
 * Builds the hero's skills for a run and then keeps the record of what has been taken. `start`
 * creates the directors first, because the list of offered skills and the starting unlocks both
 * ask `hasDirectorFor`, and it places the model last. During the run `upgradeSkill` takes each
 * pick and either unlocks a skill or records an upgrade. Both ways add to `listUpgradedSkill_`,
 * which the `is...` queries read, and both end in `announce`.
 */
#include "Game/Day/Hero.h"

#include <algorithm>

#include "Game/Day/GameController.h"
#include "Game/Day/Wall.h"
#include "Helper/GameplayHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/TExtension.h"

void Hero::start() {
    listUnlockedSkill_.clear();
    // Directors: one per database skill whose template exists and takes the record.
    for (const std::shared_ptr<SkillAsset>& skill : PersistenceAsset::instance().listSkill) {
        // A second record with the same id is passed over, so the first one in the database list
        // gets the director.
        if (!skill || mapSkillDirector_.count(skill->skillId)) continue;
        const std::string path = ResourceLoader::pathOf(ResourceLoader::FOLDER_SKILL_DIRECTOR, skill->skillId);
        if (!engine::Resources::hasTemplate(path)) continue;
        engine::GameObject* go = engine::Resources::instantiate(path, gameObject());
        SkillDirector* director = go ? go->getComponent<SkillDirector>() : nullptr;
        std::shared_ptr<SkillAsset> record = director ? director->applyOutterBuffToSkillAsset(*skill) : nullptr;
        // Without an entry in the map the skill fails `hasDirectorFor`, so it is neither offered
        // nor unlocked. The half-made object is destroyed so that it does not stay under the hero.
        if (!record) {
            engine::Log::error("Hero: the director of skill " + enumName(skill->skillId) +
                               " does not take its record; the skill is left out of the run");
            if (go) engine::destroy(go);
            continue;
        }
        director->setData(std::move(record));
        mapSkillDirector_[skill->skillId] = director;
    }
    listOriginalSkill_.clear();
    // The level test is inclusive: a skill with `unlockLevel` 3 is offered once the reached day
    // number is 3.
    for (const std::shared_ptr<SkillAsset>& skill : PersistenceAsset::instance().listSkill)
        if (skill && skill->unlockLevel <= StageHelper::reachedDayNumber() && hasDirectorFor(*skill))
            listOriginalSkill_.push_back(skill);

    GameController* controller = GameController::instance();
    // Test skills replace the initial skill and do not pass the unlock level test; with an empty
    // test list the run starts with no skill unlocked. Upgrades are applied in the order of the
    // skill's own list, whatever the order of the test ids.
    if (controller && controller->testSkill) {
        for (HeroSkillId id : controller->listSkillForTest) {
            std::shared_ptr<const SkillAsset> skill = GameplayHelper::getSkillAsset(id);
            if (!skill || !hasDirectorFor(*skill)) continue;
            unlockSkill(*skill);
            for (const auto& upgrade : *skill->listUpgradeAsset) {
                const auto& ids = controller->listUpgradeAssetIdForTest;
                if (upgrade && std::find(ids.begin(), ids.end(), upgrade->id) != ids.end()) upgradeSkill(upgrade);
            }
        }
    } else if (std::shared_ptr<const SkillAsset> initial = HeroHelper::getInitialSkillAsset()) {
        if (hasDirectorFor(*initial)) unlockSkill(*initial);
    }

    const int32_t heroId = controller && controller->testHero ? controller->heroIdForTesting : HeroHelper::currentPlayerId();
    const std::string modelPath = ResourceLoader::pathOf(ResourceLoader::FOLDER_HERO_MODEL_DAY, heroId);
    if (engine::Resources::hasTemplate(modelPath))
        model_ = engine::Resources::instantiate(modelPath, modelPoint ? modelPoint->gameObject() : gameObject());
}

bool Hero::hasDirectorFor(const SkillAsset& skill) const { return mapSkillDirector_.count(skill.skillId) > 0; }

SkillDirector* Hero::getSkillDirector(HeroSkillId skillId) const {
    const auto it = mapSkillDirector_.find(skillId);
    return it == mapSkillDirector_.end() ? nullptr : it->second.get();
}

// Call it once per skill: a second call would add a second entry, and `hasFullSkillSlot` counts
// entries, so five of them fill the slots.
void Hero::unlockSkill(const SkillAsset& skill) {
    SkillDirector* director = getSkillDirector(skill.skillId);
    if (!director) return;
    const auto zone = mapSkillRangeDetector.find(skill.skillId);
    if (zone != mapSkillRangeDetector.end() && zone->second) zone->second->gameObject()->setActive(true);
    director->setUnlocked();
    // The list keeps the director's own record, not the database record passed in.
    listUnlockedSkill_.push_back(director->baseSkillAsset());
    // This entry can be null when the skill has no unlocking record, so readers of the list must
    // test before they dereference.
    listUpgradedSkill_.push_back(skill.unlockingSkillAsset);
    announce(skill.unlockingSkillAsset);
}

void Hero::upgradeSkill(std::shared_ptr<SkillUpgradeAsset> upgradeAsset) {
    if (!upgradeAsset) return;
    for (const auto& skill : listOriginalSkill_) {
        // Matched by address, not by id. The early return matters because `unlockSkill` already
        // records and announces the pick; going on would do both twice.
        if (skill->unlockingSkillAsset.get() == upgradeAsset.get()) {
            unlockSkill(*skill);
            return;
        }
    }
    listUpgradedSkill_.push_back(upgradeAsset);
    // The wall repair acts at once, with a share of 0.3; without a wall it is still recorded and
    // announced.
    if (upgradeAsset->id == UPGRADE_WALL_REPAIR)
        if (Wall* wall = Wall::instance()) wall->updateHpPercent(WALL_REPAIR_SHARE);
    announce(upgradeAsset);
}

// Both callers add the upgrade to `listUpgradedSkill_` before this call, so a listener that
// questions the hero finds it there.
void Hero::announce(std::shared_ptr<SkillUpgradeAsset> upgradeAsset) {
    if (!upgradeAsset) return;
    // The record is held until the event is posted.
    TExtension::invokeDelayed(this, 0, [upgradeAsset] {
        EventManager::TriggerEvent(UpgradeSkillEvent{engine::Ref<SkillUpgradeAsset>(upgradeAsset.get())});
    });
}

bool Hero::isSkillUnlocked(const SkillAsset& skill) const {
    const SkillUpgradeAsset* unlocking = skill.unlockingSkillAsset.get();
    return unlocking && std::any_of(listUpgradedSkill_.begin(), listUpgradedSkill_.end(),
                                    [unlocking](const auto& u) { return u.get() == unlocking; });
}

// Compares addresses, so a copy with the same id does not count as upgraded.
bool Hero::isUpgradeAssetUpgraded(const SkillUpgradeAsset& upgradeAsset) const {
    return std::any_of(listUpgradedSkill_.begin(), listUpgradedSkill_.end(),
                       [&upgradeAsset](const auto& u) { return u.get() == &upgradeAsset; });
}

// Compares ids, unlike the two queries above. An empty list gives true, so an upgrade with no
// required ids passes; for {1, 2} both must have been taken.
bool Hero::isListUpgradeAssetUpgraded(const std::vector<int32_t>& listId) const {
    return std::all_of(listId.begin(), listId.end(), [this](int32_t id) {
        return std::any_of(listUpgradedSkill_.begin(), listUpgradedSkill_.end(),
                           [id](const auto& u) { return u && u->id == id; });
    });
}

// Damage of a skill without a director is dropped.
void Hero::logSkillTotalDamage(HeroSkillId skillId, int32_t damage) {
    if (SkillDirector* director = getSkillDirector(skillId)) director->addToTotalDamage(damage);
}
