#pragma once
// A skill's burst: a pooled circle trigger that damages every enemy entering it for a fixed time of
// the day clock, sized to the record's radius. It goes back to its pool by deactivating itself.
#include <memory>

#include "Game/Shared/DamageData.h"
#include "Records/SkillAsset/SkillAsset.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/render/ParticleSystem.h"

class Enemy;
class SkillDirector;

class SkillExplosion : public engine::Behaviour {
public:
    engine::Ref<engine::CircleCollider2D> colliderTrigger;
    engine::Ref<engine::ParticleSystem> fxExplosion;  // may be absent

    virtual void returnToPool();
    virtual void onGameplayFrame();
    virtual void dealDamage(Enemy* enemy, const DamageData& damageData);
    virtual void hitEnemy(Enemy* enemy);
    virtual void onHitEnemy(Enemy* /*enemy*/) {}
    // With none for explosionAsset, the director's explosion record.
    virtual void explode(SkillDirector* skillDirector, std::shared_ptr<SkillAsset> explosionAsset);
    void simulateFx(float time);

    float remainingDuration() const { return remainingDuration_; }
    const std::shared_ptr<SkillAsset>& explosionAsset() const { return explosionAsset_; }
    SkillDirector* skillDirector() const { return skillDirector_.get(); }

    const char* typeName() const override { return "SkillExplosion"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;

    float remainingDuration_ = 0;
    std::shared_ptr<SkillAsset> explosionAsset_;
    engine::Ref<SkillDirector> skillDirector_;
    float fxTime_ = 0;

private:
    engine::Signal<float>::Token frameToken_ = 0;
};
