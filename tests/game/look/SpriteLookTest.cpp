// The game's own drawings: every sprite the game asks for is drawn (never the missing-sprite box),
// the families already drawn as pictures carry no word, letter or digit, and the icons of one
// family tell apart by their outline alone.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/Night/AssetHolderVc.h"
#include "Game/Night/NightSprites.h"
#include "Records/RoomItemType.h"
#include "Helper/GearType.h"
#include "Helper/GemEffect.h"
#include "Helper/GemGrade.h"
#include "Helper/LanguageHelper.h"
#include "Records/PackageRewardType.h"
#include "Helper/PersistenceAsset.h"
#include "Records/SkillAsset/SkillAsset.h"
#include "Kestrum/UI/ItemSprite.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "App/GameContent.h"
#include "support/Headless.h"
#include "support/Pictures.h"

namespace {

using engine::Sprite;

// The families drawn as pictures so far: no entry under them may draw a word. The list grows as
// families are drawn; "night/item/level/" is left out on purpose (a level mark is its number).
const std::vector<std::string> kDrawnFamilies = {
    // What the windows show.
    "Currency/", "Icons/Hero/", "Icons/Survivor/", "Icons/Reaper/", "Icons/Boss/", "Icons/Enemy/", "Icons/Gem/",
    "Icons/Gear/", "Icons/Reward/", "Icons/Item/", "Gems/Chest", "hud/icon", "night-windows/Fallen", "night-windows/Reaper",
    // The figures and things of the modes.
    "night/survivor/", "night/survivorLying/", "night/reaper/", "night/reaperMain/", "night/monster/", "night/item/",
    "day/hero/", "day/enemy/", "Svv/Hero/", "Svv/Monster/", "Svv/Coin", "Svv/Heart", "td/hero/", "td/building/",
    "td/monster/", "td/door", "td/portal", "World/Item/", "World/Enemy/", "World/Boss/",
    // Every skill: the day's, the reaper's cards, the endless night's cards, the survivor run's; the gems' effects.
    "Icons/Skill/", "svv-skills/Icon/", "Gems/Effect/",
    // Marks on the field.
    "night/airdrop", "night/recoverySpot", "night/sticker/", "night/fx/", "night/monsterFx/", "day/effect/", "day/skill/hurricane",
    "day/skill/rollingLog", "svv-skills/ThunderBomb", "svv-skills/Whirlwind",
    // Stage and mode pictures, the wall's state, flags and the window marks that were words.
    "Images/Reaper/", "Images/Stage/", "Icons/Mode/", "Icons/Flag/", "day/wallState/", "UI/Info", "UI/Float/Wow",
    "day-windows/SpellButton", "day-windows/WallRepair", "Home/PageIcon/",
    // The lobby's stage boxes, mode cards and story pictures, the locks and the window buttons' marks.
    "Home/StageBox/", "Home/Card/", "Home/Story/", "Home/Lock", "Home/Castle/Lock", "Popup/Lock", "Popup/Clock",
    "Popup/Achievement/Icon", "UI/Close", "UI/Back", "UI/Settings", "UI/Plus", "UI/Ad", "UI/Check", "UI/TileLocked",
    "UI/Stage/Night", "UI/Tutorial/Hand", "Icons/Talent/Star", "td/placable", "td/upgrade", "td/fx/stun",
    "td-windows/LevelLocked",
};
const std::vector<std::string> kLeftOut = {"night/item/level/"};

bool drawnFamily(const std::string& name) {
    for (const std::string& left : kLeftOut)
        if (name.starts_with(left)) return false;
    return std::any_of(kDrawnFamilies.begin(), kDrawnFamilies.end(), [&](const std::string& f) { return name.starts_with(f); });
}

// A word drawn as part of a sprite: a label, or a glyph with a letter or digit in it.
std::string wordIn(const engine::SpriteData& d) {
    if (!d.label.empty()) return "label \"" + d.label + "\"";
    for (unsigned char c : d.glyph)
        if (std::isalnum(c)) return "glyph \"" + d.glyph + "\"";
    return {};
}

class SpriteLookTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        vessim::registerGameContent();
        engine::SpriteLibrary::reload();
    }
};

// The names the game builds from its records and templates.
std::vector<std::string> namesTheGameAsksFor() {
    std::vector<std::string> names;
    const PersistenceAsset& records = PersistenceAsset::instance();
    for (const HeroAsset& hero : records.listHero) {
        const std::string id = std::to_string(hero.id);
        for (const char* folder : {"Icons/Hero/", "day/hero/", "Svv/Hero/", "td/hero/"}) names.push_back(folder + id);
        names.push_back(NightSprites::survivor(hero.id));
    }
    for (const SoulReaperAsset& reaper : records.listSoulReaper) {
        names.push_back(NightSprites::reaper(reaper.id));
        names.push_back(NightSprites::reaper(reaper.id, true));
        names.push_back("Icons/Reaper/" + std::to_string(reaper.id));
        names.push_back("night/monster/" + std::to_string(reaper.id));
    }
    for (const auto& skill : records.listSkill)
        if (skill) names.push_back(skill->sprite.empty() ? "day/skillIcon/" + std::string(enumName(skill->skillId)) : skill->sprite);
    for (const auto& [type, name] : EnumNames<GearType>::table) names.push_back("Icons/Gear/" + std::string(name));
    for (const auto& [grade, name] : EnumNames<GemGrade>::table)
        if (grade != GemGrade::None) names.push_back("Icons/Gem/" + std::string(name));
    for (const auto& [type, name] : EnumNames<PackageRewardType>::table) names.push_back(ItemSprite::of(type, 0));
    for (int32_t t = 1; t <= 20; ++t) names.push_back(NightSprites::item(static_cast<RoomItemType>(t)));
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) names.push_back("day/enemy/" + std::to_string(id));
    for (int id = 1; id <= 14; ++id) names.push_back("td/monster/" + std::to_string(id));
    for (int id = 102; id <= 117; ++id) names.push_back("td/monster/" + std::to_string(id));
    for (const char* name : {"td/door", "td/portal", "night/reaper/skillLocked", "Gems/ChestCommon", "Gems/ChestSparkling",
                             "hud/iconGold", "hud/iconEnergy", "Svv/Coin", "Svv/Heart"})
        names.push_back(name);
    for (const char* icon : {"Speed", "HpLimit", "HealHp", "PickupRange", "DamageBoost", "ImmortalShield", "BasicAttack",
                                    "MagicMissile", "ThrowingAxe", "SpinningOrb", "ElectricWave", "Freeze", "BlackHole", "Shuriken",
                                    "ThunderBomb", "LightningBeam", "Whirlwind"})
        names.push_back(std::string("svv-skills/Icon/") + icon);
    for (const char* picture : {"Images/Reaper/1", "Images/Stage/1", "day/skill/hurricane", "day/skill/rollingLog0",
                                "day/skill/rollingLog1", "svv-skills/ThunderBomb", "svv-skills/Whirlwind"})
        names.push_back(picture);
    for (const char* effect : {"Slow", "Stun", "Ignite", "Frozen", "Paralyze", "Frostbite"})
        names.push_back(std::string("day/effect/") + effect);
    for (const char* mark : {"night/airdrop", "night/recoverySpot", "night/sticker/build", "night/sticker/upgrade", "night/sticker/upgradeLocked",
                             "night/fx/vineLocking", "night/fx/refrig", "night/fx/poisoned", "night/fx/upgrade", "night/fx/propRepair",
                             "night/monsterFx/frenzy", "night/monsterFx/corrosion", "night/monsterFx/trap"})
        names.push_back(mark);
    for (const char* kind : {"Slime", "Skull", "Ogre"}) names.push_back(std::string("Svv/Monster/") + kind);
    // The buff cards of the endless and reaper nights, as the night's records author them.
    if (auto* holder = engine::GameObject::create("Assets")->addComponent<AssetHolderVc>()) {
        for (const auto* list : {&holder->listEndlessBuffOrdinary, &holder->listEndlessBuffRare})
            for (const EndlessBuffAsset& buff : *list) names.push_back(buff.sprite);
        for (const ReaperBuffAsset& buff : holder->listReaperBuff) names.push_back(buff.sprite);
    }
    // A gem without an effect shows an empty mark on purpose.
    for (const auto& [effect, name] : EnumNames<GemEffect>::table)
        if (effect != GemEffect::None) names.push_back("Gems/Effect/" + std::string(name));
    for (const LanguageInfo& language : LanguageHelper::listLanguage()) names.push_back("Icons/Flag/" + language.code);
    for (int state = 0; state < 4; ++state) names.push_back("day/wallState/" + std::to_string(state));
    for (int page = 0; page < 5; ++page) names.push_back("Home/PageIcon/" + std::to_string(page));
    for (const char* mark : {"UI/Info", "UI/Float/Wow", "day-windows/SpellButton", "day-windows/WallRepair"}) names.push_back(mark);
    for (const char* mark : {"Home/StageBox/Day", "Home/StageBox/Night", "Home/Card/Endless", "Home/Card/Reaper", "Home/Story/1",
                             "Home/Story/2", "Home/Story/3", "Home/Lock", "Home/Castle/Lock", "Popup/Lock", "Popup/Clock",
                             "Popup/Achievement/Icon", "UI/Close", "UI/Back", "UI/Settings", "UI/Plus", "UI/Ad", "UI/Check",
                             "UI/TileLocked", "UI/Stage/Night", "UI/Tutorial/Hand", "Icons/Talent/Star", "td/placable",
                             "td/upgradeReady", "td/upgradeWaiting", "td/fx/stun", "td-windows/LevelLocked"})
        names.push_back(mark);
    for (const char* c : {"Gold", "Diamond", "Energy", "Stamina", "Crystal", "Ticket", "Key", "MagicBook", "RefiningStone", "SoulStone"})
        names.push_back(std::string("Currency/") + c);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

TEST_F(SpriteLookTest, EveryNameTheGameAsksForIsDrawnWithoutWords) {
    const auto names = namesTheGameAsksFor();
    ASSERT_GT(names.size(), 100u);
    for (const char* card : {"Icons/Skill/BedLevel", "Icons/Skill/StunBossDelayed", "Icons/Skill/Syringe"})
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), card)) << card << ": the night's buff records were not read";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto s = Sprite::find(name);
        ASSERT_TRUE(s && !s->isMissing()) << "drawn as the missing-sprite box";
        if (drawnFamily(name)) {
            EXPECT_EQ(wordIn(*s->data()), "");
            EXPECT_FALSE(s->data()->layers.empty()) << "a drawn family's member is a layered picture";
        }
    }
    EXPECT_FALSE(h.logged("sprites.json:")) << "an entry of the main table was refused";
    EXPECT_FALSE(h.logged("sprites/")) << "an entry of a folder table was refused";
}

TEST_F(SpriteLookTest, NoEntryOfADrawnFamilyDrawsAWord) {
    int drawn = 0;
    for (const std::string& key : engine::SpriteLibrary::names()) {
        if (!drawnFamily(key)) continue;
        ++drawn;
        const std::string path = key.ends_with("/*") ? key.substr(0, key.size() - 1) + "AnyMember" : key;
        const auto s = Sprite::find(path);
        ASSERT_TRUE(s) << key;
        EXPECT_EQ(wordIn(*s->data()), "") << key;
    }
    EXPECT_GT(drawn, 0);
}

// Beyond the drawn families: no entry of any table writes a word, a letter or a digit, but a level mark,
// whose number is what it shows.
TEST_F(SpriteLookTest, NoEntryOfAnyTableDrawsAWordButTheLevelMarks) {
    for (const std::string& key : engine::SpriteLibrary::names()) {
        if (std::any_of(kLeftOut.begin(), kLeftOut.end(), [&](const std::string& left) { return key.starts_with(left); })) continue;
        const std::string path = key.ends_with("/*") ? key.substr(0, key.size() - 1) + "AnyMember" : key;
        const auto s = Sprite::find(path);
        ASSERT_TRUE(s) << key;
        EXPECT_EQ(wordIn(*s->data()), "") << key;
    }
}

// No entry draws a character as its picture, a symbol included (a cross, a moon, a star): a font's
// symbol is drawn differently on each system, and some fonts lack it and draw an empty box. Symbols
// are shapes of the tables, shared as parts.
TEST_F(SpriteLookTest, NoEntryOfAnyTableDrawsACharacter) {
    for (const std::string& key : engine::SpriteLibrary::names()) {
        const std::string path = key.ends_with("/*") ? key.substr(0, key.size() - 1) + "AnyMember" : key;
        const auto s = Sprite::find(path);
        ASSERT_TRUE(s) << key;
        EXPECT_EQ(s->data()->glyph, "") << key;
    }
}

// ---- telling icons apart --------------------------------------------------------------------

constexpr int kCell = 48;  // icon side in pixels, as a phone shows a slot's icon
constexpr int kGap = 8;

// Which pixels an icon covers, drawn alone at 48 pixels.
using Mask = std::vector<bool>;

// A background no drawing uses, so that dark outlines count as covered.
constexpr Uint32 kBackground = 0x00FF00u;

// A grid of drawings: each name at kCell pixels in its own cell, an optional caption under it.
struct Grid {
    int columns = 1;
    int cellWidth = kCell + kGap, cellHeight = kCell + kGap;
    float captionSize = 0;  // no captions when 0
    engine::Color background = engine::Color::rgb(0, 255, 0);
    // Where cell i's drawing starts, from the top-left of the picture: in the middle of its cell.
    int left(size_t i) const {
        return kGap + static_cast<int>(i % static_cast<size_t>(columns)) * cellWidth + (cellWidth - kGap - kCell) / 2;
    }
    int top(size_t i) const { return kGap + static_cast<int>(i / static_cast<size_t>(columns)) * cellHeight; }
    int width() const { return kGap + columns * cellWidth; }
    int height(size_t n) const { return kGap + static_cast<int>((n + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns)) * cellHeight; }
};

// Each drawing's pixels, row by row from the top, as the offscreen picture holds them.
using Cells = std::vector<std::vector<Uint32>>;

// Draws `names` offscreen on the grid, saves the picture to `file` and reads back each cell's drawing.
Cells drawGrid(const std::vector<std::string>& names, const std::vector<std::string>& captions, const Grid& g,
               const std::filesystem::path& file) {
    const int width = g.width(), height = g.height(names.size());
    auto backend = engine::render::createOffscreen(width, height);
    if (!backend) return {};
    engine::render::install(std::move(backend));
    engine::RenderQueue::add(engine::RenderStage::SceneCanvas, 0, [names, captions, g, height](engine::Painter& p) {
        p.fillRect({0, 0, p.size().x, p.size().y}, g.background);
        for (size_t i = 0; i < names.size(); ++i) {
            const float x = static_cast<float>(g.left(i)), y = static_cast<float>(height - g.top(i) - kCell);
            // Drawn as a window shows it: the whole sprite inside the cell, in its own proportions.
            const Sprite s = Sprite::named(names[i]);
            const engine::Vector2 size = s.rect().size();
            const float k = kCell / std::max(size.x, size.y), w = size.x * k, hgt = size.y * k;
            p.drawImage(s, {x + (kCell - w) / 2, y + (kCell - hgt) / 2, w, hgt});
            if (g.captionSize > 0 && i < captions.size()) {
                engine::TextStyle caption;
                caption.pixelSize = g.captionSize;
                caption.alignH = engine::TextAlignH::Center;
                const float side = (static_cast<float>(g.cellWidth - kGap) - kCell) / 2;
                p.drawText(captions[i], {x - side, y - g.captionSize * 1.6f, static_cast<float>(g.cellWidth - kGap), g.captionSize * 1.5f}, caption);
            }
        }
    });
    engine::Engine::runFrames(1);
    const bool saved = engine::render::saveScreenshot(file);
    engine::render::uninstall();
    if (!saved) return {};
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    Cells cells(names.size(), std::vector<Uint32>(kCell * kCell));
    for (size_t i = 0; i < names.size(); ++i)
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const Uint32 c = static_cast<const Uint32*>(s->pixels)[(g.top(i) + y) * (s->pitch / 4) + g.left(i) + x];
                cells[i][static_cast<size_t>(y * kCell + x)] = c & 0xFFFFFFu;
            }
    SDL_FreeSurface(s);
    return cells;
}

// Draws `names` side by side offscreen on the background and reads back each one's covered pixels.
std::vector<Mask> masksOf(const std::vector<std::string>& names, const std::filesystem::path& file) {
    Grid strip;
    strip.columns = std::max<int>(1, static_cast<int>(names.size()));
    std::vector<Mask> masks;
    for (const auto& cell : drawGrid(names, {}, strip, file)) {
        Mask& m = masks.emplace_back(cell.size());
        for (size_t i = 0; i < cell.size(); ++i) m[i] = cell[i] != kBackground;
    }
    return masks;
}

// The share of pixels covered by one icon and not the other, of those either covers.
float apart(const Mask& a, const Mask& b) {
    int either = 0, one = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        either += a[i] || b[i];
        one += a[i] != b[i];
    }
    return either ? static_cast<float>(one) / static_cast<float>(either) : 0.f;
}

struct Family {
    const char* name;
    std::vector<std::string> icons;
};

std::vector<std::string> numbered(const std::string& folder, std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(folder + std::to_string(id));
    return out;
}

std::vector<std::string> skillIcons(std::initializer_list<const char*> ids) {
    std::vector<std::string> out;
    for (const char* id : ids) out.push_back(std::string("Icons/Skill/") + id);
    return out;
}

std::vector<Family> families() {
    std::vector<std::string> items, gems, gear, rewards, daySkills, svvSkills;
    for (const char* n : {"Speed", "HpLimit", "HealHp", "PickupRange", "DamageBoost", "ImmortalShield", "BasicAttack", "MagicMissile",
                          "ThrowingAxe", "SpinningOrb", "ElectricWave", "Freeze", "BlackHole", "Shuriken", "ThunderBomb",
                          "LightningBeam", "Whirlwind"})
        svvSkills.push_back(std::string("svv-skills/Icon/") + n);
    for (const auto& skill : PersistenceAsset::instance().listSkill)
        if (skill && !skill->sprite.empty()) daySkills.push_back(skill->sprite);
    for (int32_t t = 1; t <= 20; ++t) items.push_back(NightSprites::item(static_cast<RoomItemType>(t)));
    for (const char* g : {"Common", "Refined", "Rare", "Epic", "Legendary", "Nonpareil", "Mythic"}) gems.push_back(std::string("Icons/Gem/") + g);
    for (const char* g : {"Hood", "Robe", "Boot", "Staff", "Ring", "Necklace"}) gear.push_back(std::string("Icons/Gear/") + g);
    for (const char* r : {"Blueprint", "MagicRune", "TombOfInheritance", "AdFree", "ChestClosed", "ChestOpened", "ValuePack", "Airdrop", "Exp"})
        rewards.push_back(std::string("Icons/Reward/") + r);
    return {
        {"currencies", {"Currency/Gold", "Currency/Diamond", "Currency/Energy", "Currency/Stamina", "Currency/Crystal",
                        "Currency/Ticket", "Currency/Key", "Currency/MagicBook", "Currency/RefiningStone", "Currency/SoulStone"}},
        {"gems", gems},
        {"day skills", daySkills},
        {"survivor-run skills", svvSkills},
        {"status marks", {"day/effect/Slow", "day/effect/Stun", "day/effect/Ignite", "day/effect/Frozen", "day/effect/Paralyze",
                          "day/effect/Frostbite"}},
        {"gear", gear},
        {"rewards", rewards},
        {"survivors", numbered("night/survivor/", {1, 2, 3, 4, 5, 6, 7})},
        {"day heroes", numbered("day/hero/", {1, 2, 3, 4, 5, 6, 7, 8})},
        {"reapers", numbered("night/reaper/", {1, 2, 3})},
        {"night monsters", numbered("night/monster/", {1, 2, 3})},
        {"day enemies", numbered("day/enemy/", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})},
        {"room items", items},
        {"survivor-run monsters", {"Svv/Monster/Slime", "Svv/Monster/Skull", "Svv/Monster/Ogre"}},
        {"tower-defence monsters", numbered("td/monster/", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
        // A card's level is its text ("+10%"), so the leveled cards share their kind's drawing and one of each kind
        // is measured here.
        {"reaper cards", skillIcons({"Frenzy", "Shock", "Corrosion", "MovementSpeed30", "AtkDmg5", "AtkSpeed5", "Hp5", "Invincible4",
                                     "LowerTurretAtkSpd", "RecoverHp05", "LowerDoorRepair30", "Rebirth", "Syringe"})},
        {"endless cards", skillIcons({"BedLevel", "SleepRevX3", "PowerGenX3", "TurretDamage", "TurretAtkSpeed", "RecoverDoorHp",
                                      "RecoverDoorHpSuper", "AllBuildingLevelup", "StunBossDelayed"})},
        // Gem effects are drawn by kind (the element or the thing they strengthen); the window writes the effect.
        {"gem effect kinds", {"Gems/Effect/AttackBoost", "Gems/Effect/CritDmg", "Gems/Effect/DmgBossBoost", "Gems/Effect/DebuffDuration",
                              "Gems/Effect/SkillCd", "Gems/Effect/RandomDmg", "Gems/Effect/RampartStrength", "Gems/Effect/PhysicalDmg",
                              "Gems/Effect/FireDmg", "Gems/Effect/IceDmg", "Gems/Effect/LightningDmg", "Gems/Effect/LaserDmg",
                              "Gems/Effect/AnemoDmg", "Gems/Effect/ArcaneMissileDmg", "Gems/Effect/LearnRollingLogAtStart"}},
        {"wall states", numbered("day/wallState/", {0, 1, 2, 3})},
        {"lobby page icons", numbered("Home/PageIcon/", {0, 1, 2, 3, 4})},
        {"tower-defence bosses", numbered("td/monster/", {102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117})},
    };
}

TEST_F(SpriteLookTest, IconsOfOneFamilyDifferInAFifthOfTheirPixelsAt48) {
    for (const Family& f : families()) {
        SCOPED_TRACE(f.name);
        std::string file = std::string("look_") + f.name + ".png";
        std::replace(file.begin(), file.end(), ' ', '_');
        const std::vector<Mask> masks = masksOf(f.icons, vessim::test::shotDir() / file);
        ASSERT_EQ(masks.size(), f.icons.size()) << "the offscreen picture was not drawn";
        for (size_t i = 0; i < masks.size(); ++i)
            for (size_t j = i + 1; j < masks.size(); ++j)
                EXPECT_GE(apart(masks[i], masks[j]), 0.2f) << f.icons[i] << " and " << f.icons[j] << " differ too little";
    }
}

// ---- contact sheets ---------------------------------------------------------------------------

// Every entry of the tables, one picture a family (the name up to its last '/'), each at 48 pixels with
// its name under it, so that a reviewer sees every drawing of a family at once. The pictures go to
// VESSIM_SHOT_DIR/sheets. An entry that covers no pixel of its cell draws nothing a player could see.
TEST_F(SpriteLookTest, ContactSheetsShowEveryEntryAndEachDrawsSomething) {
    std::map<std::string, std::vector<std::string>> families;
    for (const std::string& key : engine::SpriteLibrary::names()) {
        const size_t slash = key.rfind('/');
        families[slash == std::string::npos ? std::string("top") : key.substr(0, slash)].push_back(key);
    }
    ASSERT_FALSE(families.empty());
    const std::filesystem::path dir = vessim::test::shotDir() / "sheets";
    std::filesystem::create_directories(dir);
    Grid sheet;
    sheet.columns = 8;
    sheet.cellWidth = 150;
    sheet.cellHeight = kCell + 30;
    sheet.captionSize = 11;
    sheet.background = engine::Color::rgb(0x80, 0x88, 0x90);
    constexpr Uint32 kSheetBackground = 0x808890u;
    for (const auto& [family, keys] : families) {
        SCOPED_TRACE(family);
        std::vector<std::string> paths, captions;
        for (const std::string& key : keys) {
            paths.push_back(key.ends_with("/*") ? key.substr(0, key.size() - 1) + "AnyMember" : key);
            captions.push_back(key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1));
        }
        std::string file = family;
        std::replace(file.begin(), file.end(), '/', '_');
        const Cells cells = drawGrid(paths, captions, sheet, dir / (file + ".png"));
        ASSERT_EQ(cells.size(), paths.size()) << "the sheet was not drawn";
        for (size_t i = 0; i < cells.size(); ++i) {
            const engine::SpriteData* d = Sprite::named(paths[i]).data();
            // A see-through entry (a cover that is clear until it is tinted, a gem without an effect) is meant to
            // show nothing.
            const bool clearOnPurpose = d && d->layers.empty() && d->color.a == 0 && d->outline.a == 0;
            if (clearOnPurpose) continue;
            const bool drawn = std::any_of(cells[i].begin(), cells[i].end(), [](Uint32 c) { return c != kSheetBackground; });
            EXPECT_TRUE(drawn) << keys[i] << " covers no pixel at 48 px";
        }
    }
}

}  // namespace
