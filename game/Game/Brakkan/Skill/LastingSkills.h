#pragma once
// The skills that hurt by lasting contact: the lightning beam, a straight ray from the hero along
// the way it last moved that burns every monster in it for a while, and the spinning orbs, a ring
// that circles the hero for the whole run.
#include <vector>

#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"

namespace engine {
class LineRenderer;
}

// The texture placement every beam shares (one material for all of them).
struct BeamMaterial {
    engine::Vector2 textureScale{1, 1};
    engine::Vector2 textureOffset{0, 0};
};

class LightningBeam : public SvvSkillProjectile {
public:
    static constexpr float REPEATS_PER_UNIT = 0.6f;
    static constexpr float SCROLL_SPEED = 2.f;
    engine::Ref<engine::Transform> beamStart;
    engine::Ref<engine::Transform> beamEnd;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<DamagePerSecond> dps;

    static BeamMaterial& sharedMaterial();
    void setPositions(engine::Vector3 start, engine::Vector3 end, float damage, float duration);
    const char* typeName() const override { return "LightningBeam"; }

protected:
    void update() override;
};

class LightningBeamDirector : public HeroSkillDirector {
public:
    engine::Ref<ObjectPoolerInactive> beamPooler;
    const char* typeName() const override { return "LightningBeamDirector"; }

protected:
    void fire() override;
};

class SpinningOrbProjectile : public engine::Behaviour {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    void activateAtPosition(engine::Vector3 localPos, float damage);
    const char* typeName() const override { return "SpinningOrbProjectile"; }
};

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
