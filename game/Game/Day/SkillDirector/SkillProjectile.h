#pragma once
// What a skill director fires: a pooled object with a trigger that flies straight on the day clock,
// hits the enemies it touches and may burst into an explosion. It goes back to its pool by
// deactivating itself. Each skill derives its own projectile and fills the hooks.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Shared/DamageData.h"
#include "Records/SkillAsset/SkillAsset.h"
#include "Kestrum/Utility/SoundBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/Contact2D.h"

class Enemy;
class ObjectPooler;
class SkillDirector;

// The angle of the i-th fan projectile beside a shot's first one (i from 0): +5, -5, +10, -10, ...
float skillFanAngle(int32_t i, float stepDegrees = 5.f);
// World right turned by a uniform random angle in [0, 360) degrees.
engine::Vector3 randomSkillDirection();

class SkillProjectile : public engine::Behaviour {
public:
    static constexpr float MIN_DIRECTION_LENGTH = 1e-5f;
    // Enemies every ballistic projectile stops at, whatever its penetration.
    static constexpr int32_t BLOCKING_ENEMY_ID_A = 10;
    static constexpr int32_t BLOCKING_ENEMY_ID_B = 10000;

    SoundBuilder releaseSound;

    virtual void returnToPool();
    virtual void setMovementDirection(engine::Vector3 direction);
    virtual void consumePenetration(Enemy* enemy);
    virtual void stopAtBlockingEnemy(Enemy* enemy);
    virtual void onGameplayFrame();
    virtual void attack(Enemy* enemy);
    virtual void attack(engine::Vector3 direction);
    virtual void spawnExplosion(Enemy* enemy);
    virtual void hitEnemy(Enemy* enemy);
    virtual void onHitEnemy(Enemy* /*enemy*/) {}
    virtual SkillProjectile* setData(SkillDirector* skillDirector, std::shared_ptr<SkillAsset> projectileSkillAsset,
                                     std::shared_ptr<SkillAsset> explosionAsset);
    virtual void dealDamage(Enemy* enemy, const DamageData& damageData);

    void addEnemyToListExclude(Enemy* enemy);
    // A projectile of `pool` that starts at `struck` and never hits it: pulled inactive, the enemy
    // excluded, placed at it and then activated. None without a pool.
    static SkillProjectile* pullAtEnemy(ObjectPooler* pool, Enemy* struck);
    // Sets the records and flies at a random enemy of the field, or in a random direction when there
    // is none or the pick is `from` (the enemy the projectile leaves).
    void launchAtRandomEnemy(SkillDirector* director, std::shared_ptr<SkillAsset> asset, Enemy* from);
    void tryExplode(Enemy* enemy);
    void onEnemyContact(Enemy* enemy);
    void playReleaseSound();
    void stopReleaseSound();

    engine::Vector3 movementDirectionNormalized() const { return movementDirectionNormalized_; }
    float remainingLifetime() const { return remainingLifetime_; }
    int32_t remainingPenetration() const { return remainingPenetration_; }
    SkillDirector* skillDirector() const { return skillDirector_.get(); }
    const std::shared_ptr<SkillAsset>& projectileSkillAsset() const { return projectileSkillAsset_; }
    const std::shared_ptr<SkillAsset>& explosionAsset() const { return explosionAsset_; }
    bool isExcluded(const Enemy* enemy) const;

    const char* typeName() const override { return "SkillProjectile"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    HeroSkillId directorSkillId() const;

    engine::Vector3 movementDirectionNormalized_{};
    float remainingLifetime_ = 0;
    std::vector<engine::Ref<Enemy>> listExcludedEnemy_;
    engine::Ref<SkillDirector> skillDirector_;
    std::shared_ptr<SkillAsset> projectileSkillAsset_;
    std::shared_ptr<SkillAsset> explosionAsset_;
    int32_t remainingPenetration_ = 0;
    engine::Ref<engine::AudioSource> releaseSoundSource_;

private:
    engine::Signal<float>::Token frameToken_ = 0;
};
