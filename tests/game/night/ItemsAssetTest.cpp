// Room item records by level: the authored entries, the growth past each list (held at the limits
// of each field), the single-record kinds, the controller's lookup and building hooks, and the
// authored file of the night scene.

// GCC 12 reports a false -Warray-bounds inside the JSON library's map when its diagnostics are on.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Night/AssetHolderVc.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "engine/core/Resources.h"
#include "support/Headless.h"

namespace {

// The expected value where growth in a 64-bit field (gold, effect, damage) would pass what the
// field can hold.
constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();
// Serves twice: as the ceiling of the 32-bit energy price, and as the largest level a caller can
// ask for.
constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();

std::shared_ptr<RoomItemAsset> record(int64_t gold, int32_t energy, int64_t effect) {
    auto a = std::make_shared<RoomItemAsset>();
    a->priceGold = gold;
    a->priceEnergy = energy;
    a->effectValue = effect;
    return a;
}

// n levels whose last one has the given values; the earlier ones are smaller.
std::vector<RoomItemAssetPtr> levels(size_t n, int64_t gold, int32_t energy, int64_t effect) {
    // levels(3, 200, 20, 10) gives gold 1, 2, 200 and effect 1, 2, 10, with energy only on the
    // last. The last entry is added outside the loop, so even n = 0 yields one record.
    std::vector<RoomItemAssetPtr> list;
    for (size_t i = 1; i < n; ++i) list.push_back(record(static_cast<int64_t>(i), 0, static_cast<int64_t>(i)));
    list.push_back(record(gold, energy, effect));
    return list;
}

// Growth is tested on records built by hand, so rebalancing the authored file cannot shift the
// expected numbers; the tests of that file load it themselves.
class ItemsAssetTest : public vessim::test::HeadlessTest {
protected:
    // 10 bed levels (last: 1000 gold, no energy, effect 20000), 5 door levels (last effect 300),
    // 8 turret levels (last damage 100), 3 energy tower levels, and one record per other kind.
    AssetHolderVc* fixture() {
        auto* h = engine::GameObject::create("Assets")->addComponent<AssetHolderVc>(std::string());
        h->listAssetBed = levels(10, 1000, 0, 20000);
        h->listAssetDoor = levels(5, 400, 50, 300);
        h->listAssetEnergyTower = levels(3, 200, 20, 10);
        // Index 7 is the last level and the base of all turret growth: 800 gold, 100 energy,
        // damage 100, attack speed 1.5 + 0.7 = 2.2. The effect is 7 throughout, so the growth rows
        // can show that it stays put.
        for (int i = 0; i < 8; ++i) {
            auto t = std::make_shared<TurretAsset>();
            t->priceGold = i == 7 ? 800 : i;
            t->priceEnergy = i == 7 ? 100 : 0;
            t->effectValue = 7;
            t->stat = {i == 7 ? 100 : 10 + i, 1.5f + 0.1f * static_cast<float>(i), 3.5f};
            h->listAssetTurret.push_back(t);
        }
        // Walks the addresses of the holder's fields so that each assignment lands in the holder.
        // Every field gets a record of its own: the contents are equal but the pointers differ,
        // which lets a test that compares pointers notice a kind answered with another kind's
        // record.
        for (RoomItemAssetPtr* single : {&h->assetRepairStation, &h->assetMineCopper, &h->assetMineSilver,
                                         &h->assetMineGold, &h->assetMineDiamond, &h->assetCrucifix, &h->assetSiren,
                                         &h->assetAtm, &h->assetRefrig, &h->assetMirror, &h->assetSealingPot,
                                         &h->assetTrap, &h->assetCompass, &h->assetHolyWater, &h->assetEBooster,
                                         &h->assetTorch})
            *single = record(10, 1, 1);
        return h;
    }
};

struct LevelRow {
    const char* name;
    RoomItemType type;
    // An index from zero: 9 is the tenth level.
    int32_t level;
    int64_t gold;
    int32_t energy;
    int64_t effect;
    int64_t damage;  // turrets only
};

// With e as the level minus the last authored index, prices double e times. Bed effect adds 5000
// per step, tower effect adds 30, door effect doubles and turret damage is multiplied by 1.8. Bed
// level 12 has e = 12 - 9 = 3, so its price is 1000 * 8 = 8000 and its effect 20000 + 3 * 5000 =
// 35000.
TEST_F(ItemsAssetTest, LevelsOnAndPastTheListFollowTheGrowthRules) {
    const AssetHolderVc* h = fixture();
    // Fields reach their ceilings separately. For the door at e = 30 the gold price, 400 * 2^30,
    // still fits 64 bits, while the energy price, 50 * 2^30, is about 53.7 billion and stops at
    // the 32-bit limit. In the bed rows an energy price of 0 must stay 0 however large the factor
    // gets. At the largest level e is 2147483638, so the bed effect must be worked out in 64 bits:
    // 10737418210000.
    const std::vector<LevelRow> rows = {
        {"last authored bed level", RoomItemType::Bed, 9, 1000, 0, 20000, 0},
        {"first bed level past the list", RoomItemType::Bed, 10, 2000, 0, 25000, 0},
        {"third bed level past the list", RoomItemType::Bed, 12, 8000, 0, 35000, 0},
        {"first door level past the list", RoomItemType::Door, 5, 800, 100, 600, 0},
        {"second door level past the list", RoomItemType::Door, 6, 1600, 200, 1200, 0},
        {"first tower level past the list", RoomItemType::EnergyTower, 3, 400, 40, 40, 0},
        {"first turret level past the list", RoomItemType::Turret, 8, 1600, 200, 7, 180},
        {"1.8 squared is 3.24 in double precision", RoomItemType::Turret, 9, 3200, 400, 7, 324},
        {"583.2 is cut toward zero", RoomItemType::Turret, 10, 6400, 800, 7, 583},
        // Free upgrades raise levels without bound: every product holds at its field's largest value.
        {"energy price past int at e = 30", RoomItemType::Door, 5 + 29, 400LL << 30, I32_MAX, 300LL << 30, 0},
        {"turret energy price past int at e = 30", RoomItemType::Turret, 8 + 29, 800LL << 30, I32_MAX, 7, 4551715960},
        {"door at e = 1000", RoomItemType::Door, 5 + 999, I64_MAX, I32_MAX, I64_MAX, 0},
        {"turret at e = 1000", RoomItemType::Turret, 8 + 999, I64_MAX, I32_MAX, 7, I64_MAX},
        {"bed at e = 1000 grows linearly, exactly", RoomItemType::Bed, 10 + 999, I64_MAX, 0, 20000 + 5000LL * 1000, 0},
        {"tower at e = 1000 grows linearly, exactly", RoomItemType::EnergyTower, 3 + 999, I64_MAX, I32_MAX, 10 + 30 * 1000, 0},
        {"bed at the largest level", RoomItemType::Bed, I32_MAX, I64_MAX, 0, 20000 + 5000LL * (int64_t{I32_MAX} - 9), 0},
    };
    // All rows ask the same holder, so a lookup that wrote its growth back into the last record
    // would also spoil the rows after it.
    for (const LevelRow& r : rows) {
        SCOPED_TRACE(r.name);
        const RoomItemAssetPtr a = h->getItemAsset(r.type, r.level);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->priceGold, r.gold);
        EXPECT_EQ(a->priceEnergy, r.energy);
        EXPECT_EQ(a->effectValue, r.effect);
        if (r.type != RoomItemType::Turret) continue;
        // Null if the grown record was made as a plain item record, which would have lost the
        // turret's stat.
        const auto t = std::dynamic_pointer_cast<const TurretAsset>(a);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->stat.damage, r.damage);
        // Only damage grows; speed and range stay those of the last authored level.
        EXPECT_FLOAT_EQ(t->stat.attackSpeed, h->listAssetTurret[7]->stat.attackSpeed);
        EXPECT_FLOAT_EQ(t->stat.range, h->listAssetTurret[7]->stat.range);
    }
    // The growth leaves the authored records as they were.
    EXPECT_EQ(h->listAssetBed.back()->priceGold, 1000);
    EXPECT_EQ(h->listAssetTurret.back()->stat.damage, 100);
}

TEST_F(ItemsAssetTest, AuthoredLevelsAreSharedAndLevelsPastTheListAreNewEqualRecords) {
    const AssetHolderVc* h = fixture();
    // Compares pointers: a level on the list is answered with the holder's own record, not a copy,
    // so whoever holds it shares it with the list.
    EXPECT_EQ(h->getItemAsset(RoomItemType::Bed, 3), h->listAssetBed[3]);
    EXPECT_EQ(h->getItemAsset(RoomItemType::Turret, 7), h->listAssetTurret[7]);

    // Each pair lies past its list, whose last indexes in the fixture are 9, 4 and 7.
    for (const auto& [type, level] : std::vector<std::pair<RoomItemType, int32_t>>{
             {RoomItemType::Bed, 12}, {RoomItemType::Door, 6}, {RoomItemType::Turret, 9}}) {
        SCOPED_TRACE(enumName(type));
        const RoomItemAssetPtr first = h->getItemAsset(type, level);
        const RoomItemAssetPtr second = h->getItemAsset(type, level);
        ASSERT_NE(first, nullptr);
        // Pointers first, contents next: each call builds a new record, so callers must compare
        // values and not addresses to tell whether two levels are the same.
        EXPECT_NE(first, second);
        EXPECT_EQ(*first, *second);
        if (type == RoomItemType::Turret) {
            // The comparison above goes through the base type; this one goes through the turret
            // type, which has the stat.
            EXPECT_EQ(*std::dynamic_pointer_cast<const TurretAsset>(first), *std::dynamic_pointer_cast<const TurretAsset>(second));
        }
    }
}

// For these kinds the level plays no part, so even -1 gets the record, whereas a levelled kind
// answers null for a negative level.
TEST_F(ItemsAssetTest, SingleRecordKindsAnswerTheirRecordAtEveryLevelAndOthersAnswerNone) {
    const AssetHolderVc* h = fixture();
    const std::map<RoomItemType, RoomItemAssetPtr> singles = {
        {RoomItemType::RepairStation, h->assetRepairStation}, {RoomItemType::Compass, h->assetCompass},
        {RoomItemType::Atm, h->assetAtm},                     {RoomItemType::HolyWater, h->assetHolyWater},
        {RoomItemType::Siren, h->assetSiren},                 {RoomItemType::EBooster, h->assetEBooster},
        {RoomItemType::Refrig, h->assetRefrig},               {RoomItemType::Crucifix, h->assetCrucifix},
        {RoomItemType::Mirror, h->assetMirror},               {RoomItemType::SealingPot, h->assetSealingPot},
        {RoomItemType::Trap, h->assetTrap},                   {RoomItemType::OreCopper, h->assetMineCopper},
        {RoomItemType::OreSilver, h->assetMineSilver},        {RoomItemType::OreGold, h->assetMineGold},
        {RoomItemType::OreDiamond, h->assetMineDiamond},      {RoomItemType::Torch, h->assetTorch},
    };
    for (const auto& [type, asset] : singles)
        for (int32_t level : {0, 7, -1, 40}) EXPECT_EQ(h->getItemAsset(type, level), asset) << enumName(type) << " " << level;

    EXPECT_EQ(h->getItemAsset(RoomItemType::None, 0), nullptr);
    // A number that stands for no kind has to come back as null as well, since a cast can produce
    // one.
    EXPECT_EQ(h->getItemAsset(static_cast<RoomItemType>(21), 0), nullptr);
    // A negative index would read in front of the list, so it must be turned away before the list
    // is touched.
    for (RoomItemType levelled : {RoomItemType::Bed, RoomItemType::Door, RoomItemType::Turret, RoomItemType::EnergyTower})
        EXPECT_EQ(h->getItemAsset(levelled, -1), nullptr) << enumName(levelled);

    // With nothing in a list there is no last level to grow from, so level 3 must answer null
    // instead of reaching for the back of an empty list. A single kind whose record was not set
    // answers null too.
    auto* empty = engine::GameObject::create("Empty")->addComponent<AssetHolderVc>(std::string());
    EXPECT_EQ(empty->getItemAsset(RoomItemType::Door, 3), nullptr);
    EXPECT_EQ(empty->getItemAsset(RoomItemType::Turret, 0), nullptr);
    EXPECT_EQ(empty->getItemAsset(RoomItemType::Torch, 0), nullptr);
}

TEST_F(ItemsAssetTest, OnlyTheFourLevelledKindsAreUpgradable) {
    // The numbers go beyond the named kinds on purpose: -1 and 21 must be answered with false.
    for (int32_t v = -1; v <= 21; ++v) {
        const bool upgradable = v >= 1 && v <= 4;
        EXPECT_EQ(VessimCitadelController::isItemUpgradable(static_cast<RoomItemType>(v)), upgradable) << v;
    }
}

// --- the controller -----------------------------------------------------------------------------

class RecordingListener : public engine::Behaviour, public GameplayListenerVessim {
public:
    // One list for all hooks, so a single comparison checks the order of the calls, their
    // arguments and that nothing else was heard.
    std::vector<std::string> heard;
    void onPlayerReachedBed() override { heard.push_back("bed reached"); }
    void onUpgradeBed() override { heard.push_back("bed"); }
    void onUpgradeDoor() override { heard.push_back("door"); }
    void onBuildBuilding(RoomItemType t) override { heard.push_back("build " + enumName(t)); }
    void onUpgradeTurret(int32_t level) override { heard.push_back("turret " + std::to_string(level)); }
};

// Follows one holder and one controller from creation to destruction. The static lookups must work
// while both live and answer null, not a stale pointer, once they are gone.
TEST_F(ItemsAssetTest, ControllerAnswersFromTheLiveHolderAndIsTheNightsHostWhileItLives) {
    EXPECT_EQ(VessimCitadelController::getItemAsset(RoomItemType::Bed, 0), nullptr) << "no holder";

    auto* night = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
    // Created after the controller, so the lookups below succeed only if the holder is sought at
    // the time of the call and not when the controller wakes.
    AssetHolderVc* h = fixture();
    EXPECT_EQ(AssetHolderVc::instance(), h);
    EXPECT_EQ(VessimCitadelController::instance(), night);
    EXPECT_EQ(ModeControllers::getAs<GameplayListenerHost>(ControlledMode::VessimCitadel), night);
    EXPECT_EQ(VessimCitadelController::getItemAsset(RoomItemType::OreGold, 7), h->assetMineGold);
    // Growth works through the controller too: 20000 + 3 * 5000.
    EXPECT_EQ(VessimCitadelController::getItemAsset(RoomItemType::Bed, 12)->effectValue, 35000);

    engine::destroy(h->gameObject());
    engine::destroy(night->gameObject());
    // Destruction takes effect with the frame, so the instances are expected to be null only after
    // one has run.
    frames(1);
    EXPECT_EQ(AssetHolderVc::instance(), nullptr);
    EXPECT_EQ(VessimCitadelController::instance(), nullptr);
    // The mode registry has to drop the controller as well, or code that reaches the host through
    // the mode would get a destroyed object.
    EXPECT_EQ(ModeControllers::get(ControlledMode::VessimCitadel), nullptr);
    EXPECT_EQ(VessimCitadelController::getItemAsset(RoomItemType::OreGold, 0), nullptr);
}

TEST_F(ItemsAssetTest, BuildingHooksReachTheListenerOnlyWhenOneIsSet) {
    auto* night = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
    // No listener: nothing happens, nothing breaks.
    night->onBuildBuilding(RoomItemType::Turret);
    // Both hooks are called with no listener, because each has to check for one by itself.
    night->onUpgradeBuilding(RoomItemType::Turret, 3);

    auto* listener = engine::GameObject::create("Guide")->addComponent<RecordingListener>();
    night->setGamePlayListener(listener);
    EXPECT_EQ(night->gameplayListener(), listener);
    // Building is reported with its kind whatever that is; the upgrades that follow are reported
    // only for the turret, the door and the bed.
    night->onBuildBuilding(RoomItemType::EnergyTower);
    night->onUpgradeBuilding(RoomItemType::Turret, 3);  // a turret at level index 2
    night->onUpgradeBuilding(RoomItemType::Door, 2);
    night->onUpgradeBuilding(RoomItemType::Bed, 5);
    night->onUpgradeBuilding(RoomItemType::EnergyTower, 2);
    night->onUpgradeBuilding(RoomItemType::Mirror, 1);
    // Six calls, four entries: the upgrades of the tower and the mirror are silent, and only the
    // turret's carries its level.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"build EnergyTower", "turret 3", "door", "bed"}));

    // The listener is destroyed without being unset, so the controller itself must notice that it
    // is gone; the last call would otherwise go to a dead object.
    engine::destroy(listener->gameObject());
    frames(1);
    EXPECT_EQ(night->gameplayListener(), nullptr) << "a destroyed listener reads as none";
    night->onUpgradeBuilding(RoomItemType::Door, 3);
}

// --- the authored file --------------------------------------------------------------------------

std::vector<RoomItemAssetPtr> asItems(const std::vector<TurretAssetPtr>& turrets) {
    // A vector of turret pointers does not convert to a vector of item pointers, so the range
    // constructor converts them one by one. The records themselves are shared, not copied.
    return {turrets.begin(), turrets.end()};
}

// Checks the shipped data rather than the code: prices, the pace of upgrades, reachable
// preconditions, the sets of cards and their terms. A change of balance in the authored file can
// fail here with no code touched.
TEST_F(ItemsAssetTest, AuthoredFileLoadsWhenTheHolderWakes) {
    auto* h = engine::GameObject::create("Assets")->addComponent<AssetHolderVc>();
    ASSERT_EQ(AssetHolderVc::instance(), h);
    // Gathers the four levelled kinds under one type so the checks below can loop over them; the
    // map copies pointers, so these are still the holder's records.
    const std::map<RoomItemType, std::vector<RoomItemAssetPtr>> lists = {
        {RoomItemType::Bed, h->listAssetBed},
        {RoomItemType::Door, h->listAssetDoor},
        {RoomItemType::Turret, asItems(h->listAssetTurret)},
        {RoomItemType::EnergyTower, h->listAssetEnergyTower},
    };
    for (const auto& [type, list] : lists) {
        SCOPED_TRACE(enumName(type));
        ASSERT_GE(list.size(), 10u);
        // Each level costs more than the one before and does more; the first one of the bed and
        // the door is the room's own and free.
        for (size_t i = 1; i < list.size(); ++i) {
            EXPECT_GT(list[i]->priceGold, list[i - 1]->priceGold) << i;
            // A turret's strength lies in its damage, not its effect value, so its rise is checked
            // in a loop of its own.
            if (type != RoomItemType::Turret) {
                EXPECT_GT(list[i]->effectValue, list[i - 1]->effectValue) << i;
            }
        }
    }
    for (size_t i = 1; i < h->listAssetTurret.size(); ++i)
        EXPECT_GT(h->listAssetTurret[i]->stat.damage, h->listAssetTurret[i - 1]->stat.damage) << i;
    EXPECT_EQ(h->listAssetBed[0]->priceGold, 0);
    EXPECT_EQ(h->listAssetDoor[0]->priceGold, 0);

    // An upgrade of the bed pays for itself after more and more seconds of its own income, never
    // in a blink and never beyond a long night.
    double lastPayback = 0;
    for (size_t i = 1; i < h->listAssetBed.size(); ++i) {
        // Extra gold divided by extra income: a level that costs 1000 and lifts the effect by 50
        // pays back in 20, inside the allowed 5 to 300. Two levels with the same effect would
        // divide by zero and give infinity, which the upper bound rejects.
        const double payback = static_cast<double>(h->listAssetBed[i]->priceGold) /
                               static_cast<double>(h->listAssetBed[i]->effectValue - h->listAssetBed[i - 1]->effectValue);
        EXPECT_GE(payback, lastPayback) << i;
        EXPECT_GE(payback, 5.0) << i;
        EXPECT_LE(payback, 300.0) << i;
        lastPayback = payback;
    }

    // Every precondition names a levelled kind at an authored level, and starting from nothing a
    // survivor can reach every level: no pair of preconditions waits on the other.
    std::map<RoomItemType, int32_t> reached = {{RoomItemType::Bed, 0}, {RoomItemType::Door, 0},
                                               {RoomItemType::Turret, 0}, {RoomItemType::EnergyTower, 0}};
    // Levels here are indexes, with 0 already owned. The at() also tests the kind: a precondition
    // on anything outside the four levelled kinds throws and fails the test.
    auto passes = [&](const RoomItemAsset& a) {
        return a.preconditionType == RoomItemType::None || reached.at(a.preconditionType) >= a.preconditionLevel;
    };
    // Repeats until a whole round raises nothing. A turret level that needs bed level 2 is passed
    // over until the bed has got there, whatever order the map is walked in. Each kind rises at
    // most one level a round and never past its list, so the loop ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [type, list] : lists) {
            const auto next = static_cast<size_t>(reached.at(type) + 1);
            // The size is tested first, so the record after the last level is never read.
            if (next < list.size() && passes(*list[next])) {
                ++reached[type];
                moved = true;
            }
        }
    }
    // The highest index plus one equals the list size only if every level was reached. A smaller
    // number shows the kind that got stuck and at which level.
    for (const auto& [type, list] : lists) EXPECT_EQ(reached.at(type) + 1, static_cast<int32_t>(list.size())) << enumName(type);

    std::vector<RoomItemAssetPtr> all;
    for (const auto& entry : lists) all.insert(all.end(), entry.second.begin(), entry.second.end());
    // The cast stands in for ++, which a scoped enum lacks. The loop relies on the single kinds
    // having consecutive values from RepairStation to Torch, so a new kind placed between them is
    // checked here without further change.
    for (RoomItemType t = RoomItemType::RepairStation; t <= RoomItemType::Torch; t = static_cast<RoomItemType>(static_cast<int32_t>(t) + 1)) {
        const RoomItemAssetPtr single = h->getItemAsset(t, 0);
        ASSERT_NE(single, nullptr) << enumName(t);
        EXPECT_EQ(single->preview, "Icons/Item/" + enumName(t));
        all.push_back(single);
    }
    // By now reached holds the top level of every kind, so a failure means a precondition asks for
    // a level beyond the authored list.
    for (const RoomItemAssetPtr& a : all) {
        if (a->preconditionType != RoomItemType::None) {
            EXPECT_TRUE(passes(*a)) << a->displayName << " " << a->nameSuffix;
        }
    }

    // One reaper card per type but None; the Shock and Frenzy chains need levels 0, 1 and 2.
    ASSERT_EQ(h->listReaperBuff.size(), 25u);
    // With 25 cards in all and exactly one found for each of the 25 types, there is no room for a
    // second copy or for a card of type None.
    for (int32_t v = 1; v <= 25; ++v) {
        const auto type = static_cast<ReaperBuffType>(v);
        int found = 0;
        for (const ReaperBuffAsset& card : h->listReaperBuff)
            if (card.buffType == type) {
                ++found;
                const bool up1 = type == ReaperBuffType::ShockUp1 || type == ReaperBuffType::FrenzyUp1;
                const bool up2 = type == ReaperBuffType::ShockUp2 || type == ReaperBuffType::FrenzyUp2;
                // Up1 cards expect 1, Up2 cards 2, and every other card 0, so a precondition set
                // by mistake on an ordinary card fails too.
                EXPECT_EQ(card.preCondition, up1 ? 1 : up2 ? 2 : 0) << enumName(type);
            }
        EXPECT_EQ(found, 1) << enumName(type);
    }
    // The endless cards: both lists offer something, none repeats, and the card that would do
    // nothing is not among them.
    std::vector<EndlessBuffType> endless;
    // Both lists go into one, so a card offered as ordinary and again as rare counts as a repeat.
    for (const auto* list : {&h->listEndlessBuffOrdinary, &h->listEndlessBuffRare}) {
        EXPECT_FALSE(list->empty());
        for (const EndlessBuffAsset& card : *list) endless.push_back(card.buffType);
    }
    for (size_t i = 0; i < endless.size(); ++i) {
        EXPECT_NE(endless[i], EndlessBuffType::ReduceBossAtkSpeed);
        // Comparing only with earlier entries takes each pair once and never a card with itself.
        for (size_t k = 0; k < i; ++k) EXPECT_NE(endless[i], endless[k]) << enumName(endless[i]);
    }

    // Every name and description is an English term.
    const auto en = engine::Resources::loadJson("i18n/en.json");
    // Stops the test here, since the terms below are looked up through this value.
    ASSERT_TRUE(en.has_value());
    std::vector<std::string> terms = {"precondition"};
    for (const RoomItemAssetPtr& a : all) terms.push_back(a->displayName);
    for (const ReaperBuffAsset& card : h->listReaperBuff) terms.push_back(card.effect);
    for (const auto* list : {&h->listEndlessBuffOrdinary, &h->listEndlessBuffRare})
        for (const EndlessBuffAsset& card : *list) terms.push_back(card.effect);
    // contains looks at the top-level keys, so the names and effects in the records are keys of
    // the language file, not the words a player reads.
    for (const std::string& term : terms) EXPECT_TRUE(en->contains(term)) << term;
}

struct RefusedRow {
    const char* name;
    const char* patch;  // a JSON patch applied to the authored file
    // Looked for anywhere in the message, so the text around it may change but the path to the
    // field may not.
    const char* field;  // the refusal names it
};

TEST_F(ItemsAssetTest, ABadFileIsRefusedByFieldAndChangesNothing) {
    const auto authored = engine::Resources::loadJson(AssetHolderVc::PATH_AUTHORED);
    ASSERT_TRUE(authored.has_value());
    // Each patch spoils one thing in an otherwise valid file, so the refusal can have no other
    // cause. Patch paths write an index as /2/ where the message writes [2]. For the repeated
    // reaper card the type of card 0 is copied over that of card 1, and the message must name the
    // second one.
    const std::vector<RefusedRow> rows = {
        {"empty level list", R"([{"op": "replace", "path": "/listAssetBed", "value": []}])", "listAssetBed"},
        {"missing level list", R"([{"op": "remove", "path": "/listAssetDoor"}])", "listAssetDoor"},
        {"missing single record", R"([{"op": "remove", "path": "/assetTorch"}])", "assetTorch"},
        {"negative price", R"([{"op": "replace", "path": "/listAssetBed/2/priceGold", "value": -5}])",
         "listAssetBed[2].priceGold"},
        {"energy price as text", R"([{"op": "replace", "path": "/listAssetEnergyTower/0/priceEnergy", "value": "ten"}])",
         "listAssetEnergyTower[0]"},
        {"turret that never shoots", R"([{"op": "replace", "path": "/listAssetTurret/3/stat/attackSpeed", "value": 0}])",
         "listAssetTurret[3].stat.attackSpeed"},
        {"precondition nobody checks", R"([{"op": "replace", "path": "/assetTrap/preconditionType", "value": "Turret"}])",
         "assetTrap.preconditionType"},
        {"unknown item kind", R"([{"op": "replace", "path": "/assetSiren/preconditionType", "value": "Sofa"}])", "assetSiren"},
        {"unknown buff", R"([{"op": "replace", "path": "/listEndlessBuffRare/0/buffType", "value": "NoSuch"}])",
         "listEndlessBuffRare[0]"},
        {"reaper card None", R"([{"op": "replace", "path": "/listReaperBuff/0/buffType", "value": "None"}])",
         "listReaperBuff[0].buffType"},
        {"reaper card twice", R"([{"op": "copy", "from": "/listReaperBuff/0/buffType", "path": "/listReaperBuff/1/buffType"}])",
         "listReaperBuff[1].buffType"},
        {"not an object", R"([{"op": "replace", "path": "", "value": []}])", "the record"},
    };
    // Filled with known records beforehand, so that a refused file which had already replaced some
    // of the lists would show.
    AssetHolderVc* h = fixture();
    for (const RefusedRow& r : rows) {
        SCOPED_TRACE(r.name);
        // patch returns a changed copy, so the authored file stays whole and each row starts from
        // it afresh.
        const nlohmann::json j = authored->patch(nlohmann::json::parse(r.patch));
        try {
            // Must throw std::invalid_argument. Any other exception, such as the JSON library's
            // own, is not caught here and fails the test, so the reader has to turn those into a
            // refusal that names the field.
            h->readAuthored(j);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(r.field), std::string::npos) << e.what();
        }
        // Checked after every row, so a partial change is reported under the row that caused it.
        EXPECT_EQ(h->listAssetBed.size(), 10u);
        EXPECT_EQ(h->listAssetBed.back()->effectValue, 20000);
        EXPECT_TRUE(h->listReaperBuff.empty());
    }

    // Unlike readAuthored, this answers false instead of throwing, and the log is where the path
    // that failed can be found.
    EXPECT_FALSE(h->loadAuthored("Night/NoSuchFile"));
    // The local holder hides the fixture's member of the same name, so this-> is needed to reach
    // the log.
    EXPECT_TRUE(this->h.logged("Night/NoSuchFile"));
    EXPECT_EQ(h->listAssetDoor.size(), 5u);
    // A path that climbs out of its folder is turned down in the same way, and the door list keeps
    // its five records.
    EXPECT_FALSE(h->loadAuthored("../outside"));
    EXPECT_EQ(h->listAssetDoor.size(), 5u);
    // The same holder still takes a good file after all the refusals, and the 25 cards show that
    // its lists were really replaced.
    EXPECT_TRUE(h->loadAuthored(AssetHolderVc::PATH_AUTHORED));
    EXPECT_EQ(h->listReaperBuff.size(), 25u);
}

}  // namespace
