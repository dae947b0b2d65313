// The authored values of the night's templates: every record under the template folders follows
// its schema, and each broken rule of a schema names its field.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Game/Night/NightTemplateAsset.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;

// Collects the faults under the fixed label "T", which is why the expected messages below start
// with "T: ".
template <class T>
std::vector<std::string> faultsOf(const T& record) {
    RecordCheck check{"T"};
    record.validate(check);
    return check.errors();
}

// Records that pass against the authored sprites, skeletons, sounds and database.
SurvivorTemplateAsset soundSurvivor() {
    // Sets just the fields the checks need filled. The rest, such as `movementSpeed` and
    // `initFaceDirection`, keep defaults that must pass too, or `expectEachFault` stops at its
    // first line.
    SurvivorTemplateAsset s;
    s.heroId = 1;
    s.sprite = "night/survivor/1";
    s.skeleton = "night_survivor";
    s.dieSound = "playerDie";
    return s;
}

// `attackAnim` and `attackHitDelay` stay at their defaults, so those defaults have to pass against
// the `night_reaper` skeleton.
MonsterTemplateAsset soundMonster() {
    MonsterTemplateAsset m;
    m.bossId = 1;
    m.sprite = "night/reaper/1";
    m.skeleton = "night_reaper";
    m.bossSpawn = "bossSpawn";
    return m;
}

// One way to break a sound record, with the complete text of the single fault it must cause.
template <class T>
struct Bad {
    std::function<void(T&)> spoil;
    std::string message;
};

// Proves the starting record sound first; otherwise a fault it already had would be blamed on the
// cases. The ASSERT leaves only this helper, so a test goes on to its next group of cases.
template <class T>
void expectEachFault(const T& sound, const std::vector<Bad<T>>& cases) {
    // The streamed part is evaluated only when the assertion fails, so `[0]` is not reached on an
    // empty list.
    ASSERT_TRUE(faultsOf(sound).empty()) << faultsOf(sound)[0];
    for (const Bad<T>& c : cases) {
        // Each case spoils its own copy, so faults do not add up from one case to the next.
        T record = sound;
        c.spoil(record);
        // Matching against a list of one also fails when the spoiled field sets off a second
        // message.
        EXPECT_EQ(faultsOf(record), std::vector<std::string>{c.message});
    }
}

class RecordsTemplateTest : public vessim::test::HeadlessTest {};

TEST_F(RecordsTemplateTest, SurvivorAndMonsterSchemasNameTheBrokenField) {
    // An empty sprite and an unknown one are told apart by their messages. The bounds differ as
    // well: a speed of 0 is refused here, while the monster's `attackHitDelay` below may be 0 and
    // fails only under it.
    expectEachFault<SurvivorTemplateAsset>(
        soundSurvivor(),
        {
            {[](auto& s) { s.heroId = 99; }, "T: heroId: no hero has id 99"},
            {[](auto& s) { s.sprite = "night/nothing"; }, "T: sprite: no sprite \"night/nothing\" in sprites.json"},
            {[](auto& s) { s.sprite.clear(); }, "T: sprite: names no sprite"},
            {[](auto& s) { s.skeleton = "ghost"; }, "T: skeleton: no skeleton file skeletons/ghost.json"},
            {[](auto& s) { s.movementAnim = "crawl"; },
             "T: movementAnim: skeleton night_survivor has no animation \"crawl\""},
            {[](auto& s) { s.initFaceDirection = 0; }, "T: initFaceDirection: must be 1 or -1, is 0"},
            {[](auto& s) { s.dieSound = "scream"; }, "T: dieSound: no clip \"scream\" in sounds.json"},
            {[](auto& s) { s.movementSpeed = 0; }, "T: movementSpeed: must be above 0, is 0.000000"},
        });
    expectEachFault<MonsterTemplateAsset>(
        soundMonster(),
        {
            {[](auto& m) { m.bossId = 4; }, "T: bossId: no monster has id 4"},
            {[](auto& m) { m.attackAnim = "bite"; }, "T: attackAnim: skeleton night_reaper has no animation \"bite\""},
            {[](auto& m) { m.attackHitDelay = -1; }, "T: attackHitDelay: must be at least 0, is -1"},
            {[](auto& m) { m.bossUpgrade = "roar"; }, "T: bossUpgrade: no clip \"roar\" in sounds.json"},
        });
}

TEST_F(RecordsTemplateTest, ItemProjectileAndCrateSchemasNameTheBrokenField) {
    // With a sprite and no animation the item counts as still, and passes without a skeleton.
    RoomItemTemplateAsset still;
    still.sprite = "night/item/Turret";
    expectEachFault<RoomItemTemplateAsset>(
        still, {
                   // Naming one animation makes it an animated item: the skeleton must come too.
                   {[](auto& r) { r.idleAnimationName = "idle"; }, "T: skeleton: names no skeleton"},
                   {[](auto& r) { r.shootSound = "pew"; }, "T: shootSound: no clip \"pew\" in sounds.json"},
               });
    ProjectileTemplateAsset projectile;
    projectile.sprite = "World/Projectile";
    expectEachFault<ProjectileTemplateAsset>(
        projectile, {{[](auto& p) { p.hitOffsetSqr = 0; }, "T: hitOffsetSqr: must be above 0, is 0.000000"}});
    AirdropTemplateAsset crate;
    crate.sprite = "Icons/Reward/Airdrop";
    crate.clickSound = "crateClick";
    // The crate's sound is required, so clearing it is a fault, whereas the item record above
    // passes without `shootSound` being set.
    expectEachFault<AirdropTemplateAsset>(crate, {{[](auto& a) { a.clickSound.clear(); }, "T: clickSound: names no clip"}});
}

TEST_F(RecordsTemplateTest, RoomItemPathsNameAKnownTypeAndLevel) {
    const auto faults = checkNightTemplate("RoomItem/Turrett/3");
    // Guards the `faults[0]` below, which would read past the end of an empty list.
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0], "RoomItem/Turrett/3: (path): no item type \"Turrett\"");
    // 31 is the first level past the allowed range, so this pins the upper end at 30.
    EXPECT_EQ(checkNightTemplate("RoomItem/Turret/31")[0],
              "RoomItem/Turret/31: (path): level part must be 0 to 30, is \"31\"");
    EXPECT_TRUE(checkNightTemplate("Popup/PopupSetting").empty()) << "not a template folder of the night";
}

// Every authored record under the night's template folders follows its schema.
TEST_F(RecordsTemplateTest, EveryAuthoredTemplateRecordIsSound) {
    const fs::path root = engine::Resources::assetRoot();
    for (const std::string_view folder : nightTemplateFolders()) {
        const fs::path dir = root / folder;
        std::vector<fs::path> files;
        // A template folder's name may also stand for a single record, `<folder>.json`, beside or
        // instead of a directory of records; both forms are gathered.
        if (fs::is_regular_file(dir.string() + ".json")) files.push_back(dir.string() + ".json");
        if (fs::is_directory(dir))
            for (const auto& entry : fs::recursive_directory_iterator(dir))
                if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        // Without this, a folder that was renamed or emptied would pass, as the loop below would
        // have nothing to check.
        EXPECT_FALSE(files.empty()) << "no authored record for " << folder;
        for (const fs::path& file : files) {
            // Turns a file into the path form the checks expect: relative to the root, no
            // extension, forward slashes. `<root>/RoomItem/Turret/3.json` becomes
            // `RoomItem/Turret/3`.
            std::string path = fs::relative(file, root).replace_extension().generic_string();
            // Reports every fault and carries on, so one run lists all the records that need work.
            for (const std::string& fault : checkNightTemplate(path)) ADD_FAILURE() << fault;
        }
    }
}

}  // namespace
