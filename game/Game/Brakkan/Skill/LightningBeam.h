#pragma once
// The lightning beam: a straight ray from the hero along the way it last moved that burns every
// monster in it for a while.
#include "Game/Brakkan/DamagePerSecond.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/Skill/SvvSkillProjectile.h"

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
