// The six skills of the family together in the day scene: unlocked, each fires on its own at the
// enemies in its range and deals damage, and all of them share the one field without harm.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/Day/SkillDirector/FlameSphere.h"
#include "Game/Day/SkillDirector/Hurricane.h"
#include "Game/Day/SkillDirector/IceBolt.h"
#include "Game/Day/SkillDirector/LightningChain.h"
#include "Game/Day/SkillDirector/Meteorite.h"
#include "Game/Day/SkillDirector/RollingLog.h"
#include "SkillsATestSupport.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "Game/Day/DayHud.h"
#include "Game/Day/Hero.h"
#include "engine/ui/Image.h"
#include "support/Pictures.h"

namespace skills_a_test {
namespace {

class SkillFamilyTest : public SkillsATest {};

// The six records with the fields their shots need, all ready every 1.5 s.
std::vector<std::shared_ptr<SkillAsset>> family() {
    auto hurricane = record<HurricaneAsset>(HeroSkillId::Hurricane, {});
    hurricane->damageRange = 0.3f;
    auto flame = record<FlameSphereAsset>(HeroSkillId::FlameSphere, {});
    flame->damageRange = 1;
    flame->rangeDamage = 50;
    flame->explosionDuration = 0.3f;
    auto meteor = record<MeteoriteAsset>(HeroSkillId::Meteorite, {});
    meteor->damageRange = 1;
    meteor->rangeDamage = 50;
    meteor->explosionDuration = 0.3f;
    meteor->explosionDelay = 0.3f;
    std::vector<std::shared_ptr<SkillAsset>> skills = {
        hurricane, record<IceBoltAsset>(HeroSkillId::IceBolt, {}), flame, record<RollingLogAsset>(HeroSkillId::RollingLog, {}),
        record<LightningChainAsset>(HeroSkillId::LightningChain, {}), meteor};
    for (auto& s : skills) s->cooldown = 1.5f;
    return skills;
}

// The picture of the six at work (a file in the test's temporary folder, or VESSIM_SHOT_DIR), and
// each skill in a slot shows its own drawing: no two alike in colour (that their shapes differ is
// checked with the other icon families, pixel by pixel).
TEST_F(SkillFamilyTest, TheirShotsAreDrawn) {
    field(family(), {{0, 1.5f, 0}, {0.8f, 2, 0}, {-0.8f, 2.5f, 0}, {0.4f, 3, 0}, {-0.4f, 1.8f, 0}});
    c->resume();
    frames(12);
    ASSERT_TRUE(vessim::test::drawPicture("day_skills_a.png", 2));

    std::vector<const engine::SpriteData*> icons;
    engine::GameObject* hud = engine::GameObject::find("DayHud");
    ASSERT_NE(hud, nullptr);
    for (ItemHeroSkill* slot : hud->getComponentsInChildren<ItemHeroSkill>())
        if (slot->skillAsset() && slot->icon) icons.push_back(slot->icon->sprite().data());
    ASSERT_EQ(icons.size(), static_cast<size_t>(Hero::SKILL_SLOTS));
    for (size_t i = 0; i < icons.size(); ++i) {
        ASSERT_NE(icons[i], nullptr);
        EXPECT_FALSE(icons[i]->missing) << icons[i]->name;
        EXPECT_FALSE(icons[i]->layers.empty()) << icons[i]->name << " is a drawing";
        EXPECT_TRUE(icons[i]->glyph.empty() && icons[i]->label.empty()) << icons[i]->name << " draws no word";
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(icons[i]->color == icons[j]->color) << icons[i]->name << " and " << icons[j]->name;
        }
    }
}

TEST_F(SkillFamilyTest, EachSkillFiresOnItsOwnAndDealsDamage) {
    const auto skills = family();
    field(skills, {{0, 1.5f, 0}, {0.8f, 2, 0}, {-0.8f, 2.5f, 0}, {0.4f, 3, 0}, {-0.4f, 1.8f, 0}});
    c->resume();
    gameSeconds(6.f);
    for (const auto& s : skills) {
        const SkillDirector* d = Hero::instance()->getSkillDirector(s->skillId);
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(enumName(s->skillId));
        EXPECT_GE(d->shotCount(), 2);
        EXPECT_GT(d->totalDamage(), 0);
    }
}

}  // namespace
}  // namespace skills_a_test
