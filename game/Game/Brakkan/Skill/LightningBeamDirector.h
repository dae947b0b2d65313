/*
 * Declares a director that takes its timing from the base loop and overrides only the one-frame
 * firing.
 */
#pragma once
// Fires the lightning beam from its pool.
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/Skill/LightningBeam.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

class LightningBeamDirector : public HeroSkillDirector {
public:
    // Without a pool, or a free beam, a firing does nothing.
    engine::Ref<ObjectPoolerInactive> beamPooler;
    const char* typeName() const override { return "LightningBeamDirector"; }

protected:
    void fire() override;
};
