#pragma once
// A black hole: falls onto a point near the hero and blasts where it lands.
#include <functional>

#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/Skill/SvvSkillProjectile.h"

class BlackHoleProjectile : public SvvSkillProjectile {
public:
    static constexpr float FALL_HEIGHT = 10.f;
    static constexpr float FALL_DELAY = 0.1f;
    static constexpr float FALL_SECONDS = 0.5f;
    static constexpr float AFTER_SECONDS = 0.3f;
    engine::Ref<engine::GameObject> fx;
    engine::Ref<engine::Transform> trail;

    // Falls onto pos and calls onBlast when it lands.
    void activateAtPosition(engine::Vector3 pos, std::function<void()> onBlast);
    // Puts the trail back under the hole and switches the hole off.
    void inactivate() override;
    const char* typeName() const override { return "BlackHoleProjectile"; }
};
