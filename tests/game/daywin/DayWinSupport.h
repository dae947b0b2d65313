#pragma once
// Fixture skills for the day windows: held skills of their own beside the ArcaneMissile of the day
// fixture, each driven by a quiet director that keeps the skill's level and taken upgrades and
// never fires. The windows read only that, so their tests do not hang on how far the real
// directors of those skills have come.
#include <initializer_list>
#include <memory>
#include <string>

#include "Game/Day/DayTemplates.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Resources.h"
#include "game/day/DayTestSupport.h"

namespace day_test {

class QuietSkillDirector : public SkillDirector {
public:
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& original) const override { return original.clone(); }
    const char* typeName() const override { return "QuietSkillDirector"; }
};

// A skill record for `id` with the given upgrades, the first one its unlocking, and the quiet
// director in place of the skill's own. The director template stands for the rest of the test
// binary, which uses only the ArcaneMissile's real director.
inline std::shared_ptr<SkillAsset> quietSkill(HeroSkillId id, std::initializer_list<int32_t> upgradeIds) {
    DayTemplates::registerAll();  // the day scene's own templates go in once; this one must come after them
    engine::Resources::registerTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_SKILL_DIRECTOR, id), [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::create("QuietSkillDirector", parent);
        go->addComponent<QuietSkillDirector>();
        return go;
    });
    std::shared_ptr<SkillAsset> skill = arcaneMissile();
    skill->skillId = id;
    skill->listUpgradeAsset->clear();
    for (int32_t u : upgradeIds) skill->listUpgradeAsset->push_back(upgrade(u));
    skill->unlockingSkillAsset = skill->listUpgradeAsset->front();
    return skill;
}

}  // namespace day_test
