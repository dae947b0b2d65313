#pragma once
// The spinning orbs: a ring that circles the hero for the whole run.
#include <vector>

#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/Skill/SpinningOrbProjectile.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

class SpinningOrbDirector : public HeroSkillDirector {
public:
    engine::Ref<ObjectPoolerInactive> projectilePooler;
    engine::Ref<engine::AudioSource> spawningSound;
    std::vector<engine::Ref<SpinningOrbProjectile>> listOrb;

    // Rebuilds the ring on the first record and when the count or the radius changes; otherwise
    // the orbs keep their places and take the new damage.
    void setData(const HeroSkill& record) override;
    void respawnOrbs();
    const char* typeName() const override { return "SpinningOrbDirector"; }

protected:
    engine::Routine attackLoop() override;

private:
    bool hasRecord_ = false;
};
