/*
 * Checks how ResourceLoader turns folders, ids, enum values and popup types into resource paths,
 * and that a load by path gives nothing when the record cannot be had. The path cases compare
 * plain strings and need no game. The load case runs on a headless fixture: it writes small JSON
 * files into the data directory and points the asset root there before it loads. Enum names reach
 * the path builders through EnumNames tables, popup names through TYPE_NAME.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Helper/Currency.h"
#include "Records/PackageRewardType.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "support/Headless.h"

namespace {

// Stand-ins for item kinds the modes define; only the value and name matter to the path rules.
enum class FakeRoomItemType : int32_t { Bed = 1, Turret = 3 };
enum class FakeTdRoomItemType : int32_t { Bed = 1, Door = 2, Turret = 3 };
struct PopupDailyReward {
    static constexpr std::string_view TYPE_NAME = "PopupDailyReward";
};

}  // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a namespace
// that encloses its template.
template <>
struct EnumNames<FakeRoomItemType> {
    static constexpr std::array<std::pair<FakeRoomItemType, std::string_view>, 2> table{
        {{FakeRoomItemType::Bed, "Bed"}, {FakeRoomItemType::Turret, "Turret"}}};
};
template <>
struct EnumNames<FakeTdRoomItemType> {
    static constexpr std::array<std::pair<FakeTdRoomItemType, std::string_view>, 3> table{
        {{FakeTdRoomItemType::Bed, "Bed"}, {FakeTdRoomItemType::Door, "Door"}, {FakeTdRoomItemType::Turret, "Turret"}}};
};

namespace {

using RL = ResourceLoader;

TEST(ResourceLoaderPaths, JoinRule) {
    struct Case {
        const char *left, *right, *joined;
    };
    // One slash parts two non-empty sides: "a/" + "b" gives "a/b", not "a//b". An empty side adds
    // no slash.
    for (const Case& c : std::vector<Case>{{"", "b", "b"}, {"a", "", "a"}, {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"", "", ""}})
        EXPECT_EQ(RL::join(c.left, c.right), c.joined) << c.left << " + " << c.right;
}

TEST(ResourceLoaderPaths, IdentifiersAndLevels) {
    EXPECT_EQ(RL::pathOf(RL::FOLDER_HERO_ICON, 5), "Icons/Hero/5");
    EXPECT_EQ(RL::pathOf(RL::FOLDER_ENEMY, -3), "Enemy/-3");
    EXPECT_EQ(RL::pathOf(RL::FOLDER_ITEM_RESOURCE, PackageRewardType::GemMythic), "ItemResource/GemMythic");
    EXPECT_EQ(RL::pathItemRoulette(CurrencyType::MagicRune), "RouletteItem/ItemMagicRune");

    // Levels above 30 share the picture of 30, while 7 keeps its own.
    EXPECT_EQ(RL::pathRoomItemPrefab(FakeRoomItemType::Turret, 45), RL::pathRoomItemPrefab(FakeRoomItemType::Turret, 30));
    EXPECT_EQ(RL::pathRoomItemPrefab(FakeRoomItemType::Turret, 7), "RoomItem/Turret/7");
    EXPECT_EQ(RL::pathRoomItemPrefab(FakeRoomItemType::Bed, -1), "RoomItem/Bed/-1");  // no lower bound
    // A door has one prefab whatever its level, so 12 becomes 0; a turret at 31 is cut to 30.
    EXPECT_EQ(RL::pathTdRoomItemPrefab(FakeTdRoomItemType::Door, 12), "TdRoomItem/Door/0");
    EXPECT_EQ(RL::pathTdRoomItemPrefab(FakeTdRoomItemType::Turret, 31), "TdRoomItem/Turret/30");

    // The endless stage record lies beside the endless maps.
    EXPECT_EQ(RL::pathStageAssetNightEndless(), "Map/Endless/StageAssetNightEndless");
    EXPECT_EQ(RL::pathOf(RL::FOLDER_ENDLESS, 4), "Map/Endless/4");
}

TEST(ResourceLoaderPaths, PopupPathsAndStoredTextsStayInsideTheAssetRoot) {
    EXPECT_EQ(RL::getPathPopup<PopupDailyReward>(), "Popup/PopupDailyReward");
    EXPECT_EQ(RL::getPathPopup<PopupDailyReward>("DailyRewardAlt"), "Popup/DailyRewardAlt");
    EXPECT_EQ(RL::getPathPopup<PopupDailyReward>(""), "Popup");  // empty is not absent
    EXPECT_EQ(RL::pathFlagSprite("en"), "Icons/Flag/en");
    // A parent step, a backslash and a leading slash are each refused: the popup path comes back
    // empty, the flag path as no value.
    for (const char* bad : {"../../etc/passwd", "..", "a\\b", "/abs"}) {
        EXPECT_EQ(RL::getPathPopup<PopupDailyReward>(bad), "") << bad;
        EXPECT_FALSE(RL::pathFlagSprite(bad)) << bad;
    }
}

struct StageRecord {
    int waves = 0;
};
// at() throws when the key is absent, so valid JSON without "waves" still fails as a StageRecord.
void from_json(const nlohmann::json& j, StageRecord& r) { j.at("waves").get_to(r.waves); }

class ResourceLoaderLoadTest : public vessim::test::HeadlessTest {};

TEST_F(ResourceLoaderLoadTest, MissingMalformedOrUnsafeResourcesGiveNone) {
    const auto dir = h.dataDir() / "assets";
    std::filesystem::create_directories(dir / "StageAsset");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "StageAsset" / "1.json") << R"({"waves": 3})";
    std::ofstream(dir / "StageAsset" / "2.json") << R"({"wave": 3})";
    engine::Resources::setAssetRoot(dir);

    const auto one = RL::load<StageRecord>(RL::pathOf(RL::FOLDER_STAGE_ASSET, 1));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->waves, 3);
    EXPECT_FALSE(RL::load<StageRecord>(RL::pathOf(RL::FOLDER_STAGE_ASSET, 9)));
    // The exception from the missing "waves" key has to be caught inside load and turned into an
    // empty result.
    EXPECT_NO_THROW(EXPECT_FALSE(RL::load<StageRecord>(RL::pathOf(RL::FOLDER_STAGE_ASSET, 2))));
    EXPECT_TRUE(h.logged("StageAsset/2"));
    // This would resolve to the existing 1.json, so the empty result comes from the ".." and not
    // from a missing file.
    EXPECT_FALSE(RL::load<StageRecord>("StageAsset/../StageAsset/1"));
}

}  // namespace
