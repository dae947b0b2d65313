/*
 * Runs one pooled lightning bolt: attack() stretches it from where it stands to the enemy and hits
 * at once, and that hit can burst, start the jumps to other enemies and paralyse. Afterwards
 * onGameplayFrame() switches the collider on in short pulses and returns the bolt to its pool when
 * the last pulse closes. A jump is a bolt from the sub-bolt pool that goes through the same
 * attack(), so setData() has to come before attack().
 */
#include "Game/Day/SkillDirector/LightningChainProjectile.h"

#include <cmath>
#include <string>
#include <vector>

#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/SkillDirector/LightningChain.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Helper/GameplayHelper.h"
#include "Records/SkillAsset/LightningChainAsset.h"

void LightningChainProjectile::setCollider(bool on) {
    if (boxCollider) boxCollider->setEnabled(on);
}

void LightningChainProjectile::attack(Enemy* enemy) {
    if (!enemy) return;
    target_ = enemy;
    chainsLeft_ = 1;
    pulsesLeft_ = PULSES;
    pulseInterval_ = PULSE_INTERVAL;
    remainingLifetime_ = ALIVE_SECONDS;
    // The bolt picture is one unit long with its pivot at its start: stretch it to the target.
    engine::Transform* t = transform();
    const engine::Vector3 d = enemy->position() - t->position();
    const float distance = d.magnitude();
    // Radians to degrees. With the enemy practically on the bolt there is no usable direction, so
    // the old angle stays.
    if (distance > MIN_DIRECTION_LENGTH) t->setRotationZ(std::atan2(d.y, d.x) * 57.29577951308232f);
    const float container = GameplayHelper::containerScale() > 0 ? GameplayHelper::containerScale() : 1.f;
    // The parent container scales the bolt too, so its factor is divided out: distance 3 under a
    // container scale of 1.5 needs a local length of 2.
    t->setLocalScale({distance / container, t->localScale().y, 0});
    startRoutine(animate());
    hitEnemy(enemy);
}

engine::Routine LightningChainProjectile::animate() {
    auto wait = engine::seconds(FRAME_SECONDS);
    while (remainingLifetime_ > 0) {
        LightningChainDirector* director = LightningChainDirector::instance();
        if (director && !director->listSpriteLightning.empty()) {
            const std::vector<std::string>& frames = director->listSpriteLightning;
            const int32_t n = static_cast<int32_t>(frames.size());
            // Wraps an index kept from earlier use into the current list: 5 with 4 frames becomes
            // 1. The added n keeps a negative index valid.
            spriteIndex_ = ((spriteIndex_ % n) + n) % n;
            if (sprite) sprite->setSprite(frames[static_cast<size_t>(spriteIndex_)]);
            spriteIndex_ = (spriteIndex_ + 1) % n;
        }
        co_await wait;
    }
}

void LightningChainProjectile::onGameplayFrame() {
    if (boxCollider && boxCollider->enabled()) {
        // The step that opens the collider sets the count to 0, the next two raise it to 1 and 2,
        // and the third closes it.
        if (pulseFrames_ > 1) {
            setCollider(false);
            if (pulsesLeft_ <= 0) {
                returnToPool();
                return;
            }
        } else {
            ++pulseFrames_;
        }
    }
    const float now = GameController::getTimeWithOffset(0);
    if (pulsesLeft_ > 0 && now - lastPulseTime_ >= pulseInterval_) {
        setCollider(true);
        pulseFrames_ = 0;
        --pulsesLeft_;
        lastPulseTime_ = now;
    }
}

void LightningChainProjectile::returnToPool() {
    SkillProjectile::returnToPool();
    setCollider(false);
    pulsesLeft_ = 0;
    target_ = nullptr;
}

void LightningChainProjectile::hitEnemy(Enemy* enemy) {
    SkillDirector* director = skillDirector_.get();
    if (!director || !projectileSkillAsset_ || !enemy) return;
    // The damage may destroy the enemy; this reference then turns null, and nothing below touches
    // the raw pointer.
    engine::Ref<Enemy> struck(enemy);
    dealDamage(enemy, director->applyGemBuff(*enemy, projectileSkillAsset_->damage));
    if (!struck) return;
    tryExplode(enemy);
    // Needs both the director's data and an unused chain, so further hits by the same bolt start
    // no second round of jumps.
    if (projectileData && chainsLeft_ > 0) {
        spawnChain(enemy);
        --chainsLeft_;
    }
    if (LightningChainDirector* chain = LightningChainDirector::instance(); chain && enemy->isAlive())
        enemy->applyEffect(LightningChainDirector::effectParalyze, 1, chain->paralyzedEffectDuration());
}

void LightningChainProjectile::spawnChain(Enemy* from) {
    LightningChainDirector* director = LightningChainDirector::instance();
    GameController* c = GameController::instance();
    if (!director || !c) return;
    const auto* record = dynamic_cast<const LightningChainAsset*>(projectileSkillAsset_.get());
    const int32_t jumps = record ? record->ejectionsTimes : 0;
    const bool bursts = projectileSkillAsset_->damageRange > 0 && projectileSkillAsset_->rangeDamage > 0;
    engine::Ref<Enemy> current(from);
    for (int32_t i = 0; i < jumps; ++i) {
        // The sub-bolt is pulled at the enemy it leaves before the next one is drawn. A draw that
        // gives nobody or the same enemy uses up the jump: from A, the draws B, B, C give two
        // bolts, A to B and B to C.
        SkillProjectile* sub = pullAtEnemy(director->subLightningChainPooler.get(), current.get());
        if (!sub) return;
        Enemy* next = c->getRandomEnemy();
        if (next && bursts) spawnExplosion(next);
        if (!next || next == current.get()) {
            sub->returnToPool();  // also forgets the enemy it was to leave
            continue;
        }
        // Must be cleared before attack(), which hits immediately and would otherwise chain again
        // from the sub-bolt.
        if (auto* bolt = dynamic_cast<LightningChainProjectile*>(sub)) bolt->projectileData = nullptr;
        sub->setData(director, director->subProjectileAsset(), nullptr);
        sub->attack(next);
        current = next;
    }
}
