/*
 * Drives the game headless for the tests that derive from the fixture here. Set-up fixes the
 * clock, builds the skill, package and gem databases, installs them, registers the UI templates
 * and only then boots, because the boot instantiates the canvases by template path. A restart
 * boots again with the same database objects, so a test can compare what the stores kept against
 * unchanged data. The helpers then place tiles, look up the reward window under the global canvas
 * and search the recorded toasts. Expected numbers in the tests are worked out from the amounts
 * written here, so changing one means rechecking those sums.
 */
#pragma once
// What the gear, gem, magic book, package and shop tests share: the game booted the way the first
// scene boots it (the stores through the start-up root, the global and the scene canvas), a
// settable clock on a fixed day, small fixture databases, and recorders of toasts and events.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Records/SkillAsset/ArcaneMissileAsset.h"
#include "Records/SkillAsset/FlameSphereAsset.h"
#include "Game/Home/ShopTemplates.h"
#include "Records/SkillAsset/LightningChainAsset.h"
#include "Helper/GemDatabase.h"
#include "Helper/PersistenceAsset.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/CanvasLocal.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/UI/UiTemplates.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/EventRegister.h"
#include "Kestrum/Utility/InitScript.h"
#include "Popup/PopupListPackageReward.h"
#include "engine/core/Core.h"
#include "game/helper/HelperTestSupport.h"
#include "support/Headless.h"

namespace p2 {

// 10 March 2026, noon; the fixture runs in UTC.
inline void at(int hour, int minute = 0, int second = 0, int day = 10) { engine::Clock::setLocal(2026, 3, day, hour, minute, second); }
// Countdown tests call this together with seconds(): one moves the clock, the other lets the tiles
// tick.
inline void laterSeconds(int64_t s) { engine::Clock::advance(std::chrono::seconds(s)); }
// Widened to 64 bits before multiplying, since a 32-bit int product overflows from 24856 days on.
inline void laterDays(int days) { laterSeconds(int64_t{days} * 86400); }

// For a gem reward, itemId carries the packed number from gemNumber().
inline PackageItem item(PackageRewardType type, int32_t amount, int32_t itemId = 0) { return PackageItem(type, amount, itemId); }

inline ProductPackageAsset package(PackageType type, CurrencyType currency, int32_t price, std::vector<PackageItem> items) {
    ProductPackageAsset p;
    p.packageType = type;
    p.priceCurrency = currency;
    p.price = price;
    p.listPackage = std::move(items);
    return p;
}

// Two skills (ArcaneMissile from day 1, FlameSphere from day 5), a lightning chain, and packages.
inline std::shared_ptr<PersistenceAsset> smallDatabase() {
    using R = PackageRewardType;
    auto db = std::make_shared<PersistenceAsset>();
    auto missile = std::make_shared<ArcaneMissileAsset>();
    missile->skillId = HeroSkillId::ArcaneMissile;
    missile->unlockLevel = 1;
    missile->damage = 10;
    missile->cooldown = 2;
    missile->penetration = 1;
    missile->rangeDamage = 4;
    missile->sprite = "Icons/Skill/ArcaneMissile";
    missile->mapEnhancementStatPerStep = {{SkillStatType::Damage, 2.f}, {SkillStatType::Cooldown, -0.1f}};
    // One entry per book level. Level 3 covers all three, so Damage is reached twice: 2 x 2 = 4
    // extra base damage, and Cooldown once: -0.1. A level past the end still counts these three.
    missile->listEnhancementPerStep = {{{SkillStatType::Damage}}, {{SkillStatType::Cooldown}}, {{SkillStatType::Damage}}};
    auto sphere = std::make_shared<FlameSphereAsset>();
    sphere->skillId = HeroSkillId::FlameSphere;
    sphere->unlockLevel = 5;
    sphere->damage = 20;
    sphere->rangeDamage = 8;
    sphere->damageRange = 1.5f;
    auto chain = std::make_shared<LightningChainAsset>();
    chain->skillId = HeroSkillId::LightningChain;
    chain->unlockLevel = 9;
    chain->damage = 6;
    chain->ejectionsTimes = 4;
    // Tests address the skills by index (0 missile, 1 sphere, 2 chain), so append new ones at the
    // end.
    db->listSkill = {missile, sphere, chain};

    // Tests assert balances built from these rows. The value pass, for example, takes 100 diamonds
    // and gives 300, and the first daily reward adds 30, so a player with 100 ends at 330.
    db->listProductPackage = {
        package(PackageType::Gold1, CurrencyType::Ad, 0, {item(R::Gold, 1000)}),
        package(PackageType::Gold2, CurrencyType::Diamond, 50, {item(R::Gold, 100), item(R::Gold, 50)}),
        package(PackageType::Gold3, CurrencyType::Gold, 300, {item(R::Diamond, 5)}),
        package(PackageType::ShopMagicRune, CurrencyType::Gold, 100, {item(R::MagicRune, 50)}),
        package(PackageType::ShopGearBlueprint, CurrencyType::Crystal, 10, {item(R::Blueprint, 5)}),
        package(PackageType::ShopRuneStone, CurrencyType::Free, 7, {item(R::RuneStone, 1)}),
        package(PackageType::Diamond1, CurrencyType::Crystal, 10, {item(R::Diamond, 100), item(R::Gold, 40)}),
        package(PackageType::Diamond2, CurrencyType::Crystal, 20, {item(R::Diamond, 300)}),
        package(PackageType::ValueMonthlyPass, CurrencyType::Diamond, 100, {item(R::Diamond, 300)}),
        package(PackageType::PrivilegeMonthlyPass, CurrencyType::Diamond, 200, {item(R::Stamina, 10)}),
        package(PackageType::ValuePack1, CurrencyType::Diamond, 60, {item(R::Stamina, 30)}),
    };
    return db;
}

// Takes the day pair first, then the night pair. A gem of Common grade is worth its base: SkillDmg
// gives 0.1. An entry left at gear None also serves gems numbered for a concrete slot, as with the
// Hood and Staff gems of the magic book tests.
inline GemAsset gem(GemEffect effect, float base, float step, float baseNight, float stepNight, GearType gear = GearType::None) {
    GemAsset g;
    g.gemId.effect = effect;
    g.gemId.gear = gear;
    g.baseValue = base;
    g.gradeStep = step;
    g.baseValueNight = baseNight;
    g.gradeStepNight = stepNight;
    g.description = "desc_" + enumName(effect);
    g.descriptionNight = "night_" + enumName(effect);
    return g;
}

inline std::shared_ptr<GemDatabase> smallGemDatabase() {
    using E = GemEffect;
    auto db = std::make_shared<GemDatabase>();
    db->listGem = {
        gem(E::AttackBoost, 10, 5, 0, 0),
        gem(E::ArcaneMissileDmgPenetration, 0.1f, 0.05f, 0.1f, 0.05f),
        gem(E::DmgBossBoost, 0.1f, 0.05f, 0.1f, 0.05f),
        gem(E::LightningStrikeDmg, 0.1f, 0.05f, 0.1f, 0.05f),
        gem(E::CritDmg, 0.1f, 0.05f, 0.1f, 0.05f),
        gem(E::RampartStrength, 50, 25, 0.1f, 0.05f, GearType::Robe),
        gem(E::RampartFirstDefense, 1, 0.5f, 0.3f, 0),
        gem(E::CloseRangeDmgBoost, 0.3f, 0, 0.3f, 0),
        gem(E::SkillDmg, 0.1f, 0.05f, 0.1f, 0.05f),
        gem(E::SkillCd, 0.1f, 0, 0.1f, 0),
        gem(E::FireDmg, 0.2f, 0, 0.2f, 0),
        gem(E::FlameSphereExplosionBuff, 0.5f, 0, 0.5f, 0),
    };
    // Built apart from the list because gem() has no parameter for undroppable.
    GemAsset storm = gem(E::IceBoltReleaseIceStorm, 1, 0, 0, 0, GearType::Staff);
    storm.undroppable = true;
    db->listGem.push_back(storm);
    // Grades are cast from 1 to 7, and each icon path follows from the enumerator's name.
    for (int g = 1; g <= 7; ++g) {
        GemGradeInfo info;
        info.grade = static_cast<GemGrade>(g);
        info.icon = "Icons/Gem/" + enumName(info.grade);
        db->listGemGradeInfo.push_back(info);
    }
    return db;
}

// Packs grade, gear and effect into the single int32 by which inventories and reward items refer
// to a gem.
inline int32_t gemNumber(GemGrade grade, GearType gear, GemEffect effect) { return gemIdToRawData(GemId(grade, gear, effect)); }

// Counts the events of one type posted while alive.
template <class T>
class EventCounter : public EventListener<T> {
public:
    // Only events posted after construction count, so create the counter just before the step
    // under test.
    EventCounter() { EventRegister::StartEventListener<T>(this); }
    // Unregisters so that no later event is sent to a destroyed counter.
    ~EventCounter() override { EventRegister::StopEventListener<T>(this); }
    void OnEvent(T) override { ++count; }
    int count = 0;
};

class Progress2Test : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        at(12);
        database = smallDatabase();
        gems = smallGemDatabase();
        // The hook reinstalls the databases when the harness boots again; the direct call below
        // covers this first start.
        h.onBoot = [this] { installDatabases(); };
        installDatabases();
        UiTemplates::registerAll();
        bootGame();
    }

    void installDatabases() {
        PersistenceAsset::setInstance(database);
        GemDatabase::setInstance(gems);
    }
    // The first scene: the canvases, then the start-up root (every store loads).
    void bootGame() {
        global = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL))->getComponent<CanvasGlobal>();
        local = engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_LOCAL))->getComponent<CanvasLocal>();
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        // Lets the new components start before the test body runs.
        frames(2);
        toasts = std::make_unique<ToastRecorder>();  // after the canvas took the toast
    }
    // Shutdown without saving (what a crash keeps), boot, and the first scene again.
    void restartGame() {
        // Dropped before the shutdown; bootGame() makes a fresh recorder, so earlier toasts are
        // forgotten. Tile and window pointers taken before the restart must be fetched again.
        toasts.reset();
        h.restart();
        bootGame();
    }

    // The reward window open now, or none.
    PopupListPackageReward* rewardWindow() const {
        // Needs the global canvas to be alive. With several windows the last one found is
        // returned.
        const auto all = global->canvasTransform->gameObject()->getComponentsInChildren<PopupListPackageReward>();
        return all.empty() ? nullptr : all.back();
    }
    // The entries the reward window shows so far.
    std::vector<ILvPackageReward*> rewardEntries() const {
        PopupListPackageReward* w = rewardWindow();
        // An empty result can also mean an open window with nothing revealed yet, so check
        // rewardWindow() to tell them apart.
        if (!w) return {};
        return w->gridLayout->gameObject()->getComponentsInChildren<ILvPackageReward>();
    }
    // Closes the reward window a grant opened, so that the next grant opens one afresh.
    void closeRewards() {
        if (PopupListPackageReward* w = rewardWindow()) w->Close();
        // Time for the closing to finish, after which rewardWindow() returns null and the work
        // that waits for the close has run.
        seconds(0.5f);
    }
    // A shop tile of the template at `path` for a package, placed on the scene canvas and started.
    template <class T>
    T* tile(std::string_view path, PackageType type) {
        // Null when no tile was placed or when it has no component of type T.
        engine::GameObject* go = ShopTemplates::placePackageTile(path, local->gameObject(), type);
        frames(1);
        return go ? go->getComponent<T>() : nullptr;
    }
    bool toasted(const std::string& part) const {
        // Matches a substring in any toast since the last boot, so a message from an earlier step
        // also satisfies it.
        for (const RecordedToast& t : toasts->toasts)
            if (t.message.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<PersistenceAsset> database;
    std::shared_ptr<GemDatabase> gems;
    // Both canvas pointers are replaced by each bootGame().
    CanvasGlobal* global = nullptr;
    CanvasLocal* local = nullptr;
    std::unique_ptr<ToastRecorder> toasts;
};

}  // namespace p2
