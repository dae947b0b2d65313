/*
 * Builds skill records from JSON and copies them. fromJson reads skillId first, because create
 * needs it to pick the concrete record class; it then fills the shared fields, the upgrades and
 * the magic-book fields, and finally lets the class read its own through readOwnFields. Input that
 * is refused ends in an nlohmann::json exception, so a half-read record is not returned. clone
 * starts from createInstance, and the subclasses with extra fields call it first and then copy
 * those fields.
 */
#include "Records/SkillAsset/SkillAsset.h"

#include <string>

#include "Records/SkillAsset/ArcaneMissileAsset.h"
#include "Records/SkillAsset/EmNetAsset.h"
#include "Records/SkillAsset/FlameSphereAsset.h"
#include "Records/SkillAsset/FocusedLaserAsset.h"
#include "Records/SkillAsset/FrostnovaAsset.h"
#include "Records/SkillAsset/HurricaneAsset.h"
#include "Records/SkillAsset/IceBoltAsset.h"
#include "Records/SkillAsset/LaserPulseAsset.h"
#include "Records/SkillAsset/LightningBallAsset.h"
#include "Records/SkillAsset/LightningChainAsset.h"
#include "Records/SkillAsset/LightningStrikeAsset.h"
#include "Records/SkillAsset/MeteoriteAsset.h"
#include "Records/SkillAsset/RollingLogAsset.h"
#include "Records/SkillAsset/TornadoAsset.h"

// Each key is optional, and one left out sets its member to 0 or empty; a value of the wrong kind
// throws. The type of the default picks the type read: with 0 in place of 0.f, a damageBuff of
// 0.25 would be read as an integer and become 0.
void from_json(const nlohmann::json& j, SkillUpgradeAsset& u) {
    u.id = j.value("id", 0);
    u.displayName = j.value("displayName", std::string());
    u.description = j.value("description", std::string());
    u.sprite = j.value("sprite", std::string());
    u.damageBuff = j.value("damageBuff", 0.f);
    u.extraReleaseCount = j.value("extraReleaseCount", 0);
    u.cooldownBuff = j.value("cooldownBuff", 0.f);
    u.penetration = j.value("penetration", 0);
    u.rangeBuff = j.value("rangeBuff", 0.f);
    u.explosionDamageBuff = j.value("explosionDamageBuff", 0.f);
    u.movementSpeedBuff = j.value("movementSpeedBuff", 0.f);
    u.upgradeDependency = j.value("upgradeDependency", std::vector<int32_t>());
    u.enhancementDependency = j.value("enhancementDependency", 0);
    u.unlockingLevel = j.value("unlockingLevel", 0);
}

std::shared_ptr<SkillAsset> SkillAsset::clone() const {
    // createInstance is virtual, so the copy has the same class as this record. Overrides such as
    // LightningChainAsset::clone depend on that when they static_cast the result to their own
    // type. A shared field added to the class must be added below too, or clones keep its start
    // value.
    std::shared_ptr<SkillAsset> c = createInstance();
    c->skillId = skillId;
    c->skillClass = skillClass;
    c->displayName = displayName;
    c->description = description;
    c->sprite = sprite;
    c->unlockLevel = unlockLevel;
    c->damage = damage;
    c->cooldown = cooldown;
    c->projectileLifetime = projectileLifetime;
    c->projectileSpeed = projectileSpeed;
    c->penetration = penetration;
    c->damageRange = damageRange;
    c->rangeDamage = rangeDamage;
    c->explosionDuration = explosionDuration;
    c->releaseInterval = releaseInterval;
    // These two lines copy pointers. The second replaces the empty list the new record was built
    // with, so an upgrade appended through a clone also appears in the source record.
    c->unlockingSkillAsset = unlockingSkillAsset;
    c->listUpgradeAsset = listUpgradeAsset;
    return c;
}

std::shared_ptr<SkillAsset> SkillAsset::create(HeroSkillId id) {
    // There is no default case, so compilers that check enum switches can report a new skill
    // without a record class.
    switch (id) {
        case HeroSkillId::ArcaneMissile: return std::make_shared<ArcaneMissileAsset>();
        case HeroSkillId::FlameSphere: return std::make_shared<FlameSphereAsset>();
        case HeroSkillId::IceBolt: return std::make_shared<IceBoltAsset>();
        case HeroSkillId::LightningStrike: return std::make_shared<LightningStrikeAsset>();
        case HeroSkillId::RollingLog: return std::make_shared<RollingLogAsset>();
        case HeroSkillId::LaserPulse: return std::make_shared<LaserPulseAsset>();
        case HeroSkillId::FocusedLaser: return std::make_shared<FocusedLaserAsset>();
        case HeroSkillId::Frostnova: return std::make_shared<FrostnovaAsset>();
        case HeroSkillId::LightningChain: return std::make_shared<LightningChainAsset>();
        case HeroSkillId::Meteorite: return std::make_shared<MeteoriteAsset>();
        case HeroSkillId::Tornado: return std::make_shared<TornadoAsset>();
        case HeroSkillId::EmNet: return std::make_shared<EmNetAsset>();
        case HeroSkillId::Hurricane: return std::make_shared<HurricaneAsset>();
        case HeroSkillId::LightningBall: return std::make_shared<LightningBallAsset>();
        case HeroSkillId::None:
        case HeroSkillId::Grenade: break;
    }
    // Reached for None, Grenade and numbers outside the enum. fromJson turns the null into an
    // error; other callers have to test for it.
    return nullptr;
}

namespace {
// Being noreturn, it lets callers go on without an else: after the null check in fromJson, the
// record can be dereferenced.
[[noreturn]] void refuse(const nlohmann::json& j, const std::string& why) {
    throw nlohmann::json::other_error::create(501, why, &j);
}
}  // namespace

std::shared_ptr<SkillAsset> SkillAsset::fromJson(const nlohmann::json& j) {
    if (!j.is_object()) refuse(j, "a skill record is an object");
    if (!j.contains("skillId")) refuse(j, "a skill record needs its skillId");
    const auto id = j.at("skillId").get<HeroSkillId>();
    std::shared_ptr<SkillAsset> s = create(id);
    if (!s) refuse(j, "skill " + enumName(id) + " has no record class");

    // The id has to be set before readOwnFields runs, since the pulse-count error there names the
    // skill from it.
    s->skillId = id;
    s->skillClass = j.value("skillClass", SkillClass::None);
    s->displayName = j.value("displayName", std::string());
    s->description = j.value("description", std::string());
    s->sprite = j.value("sprite", std::string());
    s->unlockLevel = j.value("unlockLevel", 0);
    s->damage = j.value("damage", 0.f);
    s->cooldown = j.value("cooldown", 0.f);
    s->projectileLifetime = j.value("projectileLifetime", 0.f);
    s->projectileSpeed = j.value("projectileSpeed", 0.f);
    s->penetration = j.value("penetration", 0);
    s->damageRange = j.value("damageRange", 0.f);
    s->rangeDamage = j.value("rangeDamage", 0.f);
    s->explosionDuration = j.value("explosionDuration", 0.f);
    s->releaseInterval = j.value("releaseInterval", 0.f);

    if (j.contains("listUpgradeAsset")) {
        for (const auto& u : j.at("listUpgradeAsset")) {
            auto upgrade = std::make_shared<SkillUpgradeAsset>();
            u.get_to(*upgrade);
            // The list is created together with the record, so it exists even when the key is
            // absent, and then stays empty.
            s->listUpgradeAsset->push_back(std::move(upgrade));
        }
    }
    // The unlocking upgrade is named by its id and must be one of the skill's own upgrades.
    if (const int32_t unlockingId = j.value("unlockingSkillAsset", 0); unlockingId != 0) {
        // An id of 0 or a missing key means no unlocking upgrade. The loop does not stop at a
        // match, so with ids 3, 5, 5 and a wanted 5 the last one is taken. The pointer stored is
        // the list's own element, not a copy.
        for (const auto& u : *s->listUpgradeAsset)
            if (u->id == unlockingId) s->unlockingSkillAsset = u;
        if (!s->unlockingSkillAsset)
            refuse(j, "skill " + enumName(id) + ": unlockingSkillAsset " + std::to_string(unlockingId) +
                          " is not in its listUpgradeAsset");
    }

    s->listEnhancementStat = j.value("listEnhancementStat", std::vector<SkillStatType>());
    s->listEnhancementAsset = j.value("listEnhancementAsset", std::vector<SkillEnhancementAsset>());
    if (j.contains("mapEnhancementStatPerStep")) {
        const auto& m = j.at("mapEnhancementStatPerStep");
        if (!m.is_object()) refuse(m, "mapEnhancementStatPerStep maps stat names to numbers");
        for (const auto& [name, value] : m.items()) {
            // Keys are enum names, not numbers: "Damage" becomes SkillStatType::Damage, while a
            // misspelt key throws instead of being dropped.
            const auto stat = enumFromName<SkillStatType>(name);
            if (!stat) refuse(m, "unknown stat \"" + name + "\" in mapEnhancementStatPerStep");
            s->mapEnhancementStatPerStep[*stat] = value.get<float>();
        }
    }
    s->listEnhancementPerStep = j.value("listEnhancementPerStep", std::vector<EnhancementStatEachLevel>());
    // Comes last so the class can rely on the shared fields. An EmNet record without damageTimes
    // keeps 0 and throws here, whereas a Tornado record without it keeps the 24 set by its
    // constructor.
    s->readOwnFields(j);
    return s;
}
