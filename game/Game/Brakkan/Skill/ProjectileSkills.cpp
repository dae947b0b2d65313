/*
 * Fires the hero's thrown skills from object pools. A director pulls a projectile, works out where
 * it goes and hands over the boosted damage; the projectile then flies by tweens and is switched
 * off when it arrives or has spent its hits. The fire ball differs: it does no damage itself, and
 * its landing callback pulls an impact that does. Pooled objects keep state from their last
 * flight, so a launch sets damage and counts anew and inactivate puts moved children back. Tween
 * callbacks hold engine::Ref handles, because the object may be gone by the time they run.
 */
#include "Game/Brakkan/Skill/ProjectileSkills.h"

#include <cmath>
#include <memory>

#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Kestrum/Utility/GameRandom.h"
#include "engine/render/ParticleSystem.h"

namespace {
constexpr float DEG = 3.14159265358979f / 180.f;
constexpr float EPSILON = 0.00001f;
// Angles run counter-clockwise from +x, and z is kept: from (1, 2), 90 degrees and distance 3 give
// about (1, 5).
engine::Vector3 onCircle(engine::Vector3 from, float degrees, float distance) {
    return {from.x + std::cos(degrees * DEG) * distance, from.y + std::sin(degrees * DEG) * distance, from.z};
}
// Gives null when the pooler is gone or yields nothing, so callers test the result before they use
// it.
template <class T>
T* pull(const engine::Ref<ObjectPoolerInactive>& pool) {
    ObjectPoolerInactive* p = pool.get();
    return p ? p->pullCastedObject<T>(true) : nullptr;
}
}  // namespace

// ---- sword waves ----

void BasicAttackProjectile::play(float dmg, float rotationDegree, float rangeScale) {
    DamageTrigger* area = dmgTrigger.get();
    if (!area) return;
    const engine::Vector3 s = area->transform()->localScale();
    // Range stretches the area along its local y alone; width and depth keep the scale they
    // already have.
    targetScale = {s.x, rangeScale, s.z};
    for (const auto& fx : {fxSword, fxWave})
        if (engine::ParticleSystem* p = fx.get()) p->main.startSpeed = rangeScale * EFFECT_SPEED_PER_RANGE;
    area->setDamage(dmg);
    transform()->setLocalPosition({0, 0, 0});
    transform()->setLocalRotationZ(rotationDegree);
    if (engine::ParticleSystem* p = fxSword.get()) p->play();
    // A reused wave may still have its old routine waiting; left running, that would switch off
    // the new wave part way.
    stopAllRoutines();
    startRoutine(waveRoutine());
}

// Runs one wave: the area grows from flat to targetScale, is switched off after AREA_SECONDS, and
// the whole object follows FADE_SECONDS later. The second wait lets the particles die out when the
// area no longer hurts.
engine::Routine BasicAttackProjectile::waveRoutine() {
    // Shared by every wave.
    static engine::WaitForSeconds areaWait(AREA_SECONDS);
    static engine::WaitForSeconds fadeWait(FADE_SECONDS);
    DamageTrigger* area = dmgTrigger.get();
    if (!area) co_return;
    engine::Transform* t = area->transform();
    const engine::Vector3 flat{targetScale.x, 0, targetScale.z};
    // Flattened before it is switched on, so the area does not touch monsters at the full length
    // left by an earlier wave.
    t->setLocalScale(flat);
    area->gameObject()->setActive(true);
    // The tween reads and writes the scale on later frames, so it goes through a Ref: a lost
    // transform reads as zero and is not written.
    engine::Ref<engine::Transform> ref(t);
    engine::Tween::to<engine::Vector3>([ref] { return ref.get() ? ref.get()->localScale() : engine::Vector3{}; },
                                       [ref](engine::Vector3 v) {
                                           if (engine::Transform* tr = ref.get()) tr->setLocalScale(v);
                                       },
                                       targetScale, GROW_SECONDS)
        .setEase(engine::Ease::Linear)
        .setTarget(t)
        .setLink(gameObject());
    co_await areaWait;
    area->gameObject()->setActive(false);
    co_await fadeWait;
    t->setLocalScale(flat);
    gameObject()->setActive(false);
}

void BasicAttackDirector2::fire() {
    transform()->setPosition(heroPosition());
    const HeroSkill& s = skill();
    float a = facingAngle(heroFacing());
    const float dmg = getBoostedDamage(s.damage);
    for (int32_t i = 0; i < s.count; ++i) {
        // The area points along local y, which is 90 degrees, so the facing angle is turned back
        // by 90: a hero facing 0 degrees gets a rotation of -90, which lays the wave along +x.
        if (BasicAttackProjectile* wave = pull<BasicAttackProjectile>(projectilePooler)) wave->play(dmg, a - 90.f, s.range);
        // Spreads the waves evenly over the full circle: a count of 4 puts them 0, 90, 180 and 270
        // degrees from the facing. With a count of 0 the loop never runs, so there is no division
        // by zero.
        a += 360.f / float(s.count);
    }
    playSound(sound);
}

// ---- magic missile ----

float MagicFireProjectile::flightSeconds(engine::Vector3 from, engine::Vector3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Compares squared lengths, which saves the square root; depth plays no part.
    return dx * dx + dy * dy < NEAR_SQUARED ? NEAR_SECONDS : FAR_SECONDS;
}

// Two tweens of equal length make the lob: the root goes straight to pos while the child hops in
// local space and ends at local zero, so the picture meets the root on landing. onDone runs at
// that moment.
void MagicFireProjectile::doAttackAtPosition(engine::Vector3 pos, std::function<void()> onDone) {
    // Turning the root turns the child's local axes too, so the arc leans a different way from
    // throw to throw.
    transform()->setRotationZ(SvvSkillMath::randomDegrees());
    const float seconds = flightSeconds(transform()->position(), pos);
    engine::Tween::move(transform(), pos, seconds).setEase(engine::Ease::InSine).setLink(gameObject());
    engine::Tween jump = SvvSkillMath::localJump(child.get(), {0, 0, 0}, GameRandom::range(0.5f, 1.5f), seconds);
    if (!jump) {
        // Without a hop there is no tween to report the landing, so a timer of the same length
        // calls onDone; otherwise the ball would never be switched off or explode.
        if (onDone) engine::Tween::delayedCall(seconds, std::move(onDone)).setLink(gameObject());
        return;
    }
    jump.setEase(engine::Ease::Linear).setLink(gameObject()).onComplete(std::move(onDone));
}

void MagicFireImpact::activateAtPosition(engine::Vector3 pos, float damage) {
    transform()->setPosition(pos);
    if (DamageTrigger* trigger = damageTrigger.get()) {
        // Damage goes in before the area is switched on, so that its first contact already uses
        // the new value.
        trigger->setDamage(damage);
        trigger->gameObject()->setActive(true);
    }
}

void MagicMissileDirector::fire() {
    SurvivorController* c = SurvivorController::instance();
    Monster* target = c ? c->findClosestMonster() : nullptr;
    if (!target) return;  // the firing is spent; the next try comes one interval later
    MagicFireProjectile* ball = pull<MagicFireProjectile>(fxProjectilePooler);
    if (!ball) return;
    const engine::Vector3 hero = heroPosition();
    const float z = transform()->position().z;
    ball->transform()->setPosition({hero.x, hero.y, z});
    const engine::Vector3 m = target->transform()->position();
    // The target point is fixed at launch: the ball does not follow the monster, and the blast
    // comes here even if the monster has moved or died. The director's z keeps the flight in one
    // plane.
    const engine::Vector3 point{m.x, m.y, z};
    playSound(soundEject);
    engine::Ref<MagicMissileDirector> self(this);
    engine::Ref<MagicFireProjectile> ballRef(ball);
    // Runs at landing. The ball is switched off even if the director is gone, while the blast and
    // its sound need the director. Damage is read here and not at launch, so a boost gained during
    // the flight counts.
    ball->doAttackAtPosition(point, [self, ballRef, point] {
        if (MagicFireProjectile* b = ballRef.get()) b->gameObject()->setActive(false);
        MagicMissileDirector* d = self.get();
        if (!d) return;
        if (MagicFireImpact* impact = pull<MagicFireImpact>(d->fxImpactPooler))
            impact->activateAtPosition(point, getBoostedDamage(d->skill().damage));
        playSound(d->soundImpact);
    });
}

// ---- throwing axe and shuriken ----

void PassingProjectile::awake() {
    // The trigger keeps this callback, so it holds a Ref and not a bare pointer to the projectile.
    engine::Ref<PassingProjectile> self(this);
    if (DamageTrigger* trigger = damageTrigger.get())
        trigger->onCollideEnemyCallback = [self](Monster* m) {
            if (PassingProjectile* p = self.get()) p->onHitMonster(m);
        };
}

void PassingProjectile::aim(float damage, int32_t goThroughCount) {
    // A pooled projectile still has the count its last flight left over, so it is loaded again
    // before a throw.
    goThroughLeft = goThroughCount;
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->setDamage(damage);
}

void PassingProjectile::onHitMonster(Monster*) {
    // The count is tested before it is lowered: with 1, the first hit brings it to 0 and the
    // second ends the flight. With 0, the first hit ends it.
    if (goThroughLeft <= 0) inactivate();
    else --goThroughLeft;
}

void AxeProjectile::flyToPosition(engine::Vector3 pos, float damage, int32_t goThroughCount) {
    aim(damage, goThroughCount);
    engine::Ref<AxeProjectile> self(this);
    // As the tween is speed based, SPEED is units per second and the time follows from the
    // distance. Arrival ends the axe if its hits have not done so earlier.
    engine::Tween::move(transform(), pos, SPEED)
        .setSpeedBased()
        .setEase(engine::Ease::Linear)
        .setLink(gameObject())
        .onComplete([self] {
            if (AxeProjectile* a = self.get()) a->inactivate();
        });
}

void ShurikenProjectile::flyToPosition(engine::Vector3 pos, float damage, int32_t goThroughCount) {
    aim(damage, goThroughCount);
    // The hop has the visible star as its target, so the game pause does not hold it.
    SvvSkillMath::localJump(jumpChild.get(), {0, 0, 0}, JUMP_HEIGHT * GameRandom::range(0.9f, 1.1f), JUMP_SECONDS)
        .setEase(engine::Ease::Linear)
        .setLink(gameObject());
    engine::Ref<ShurikenProjectile> self(this);
    // The flight is shorter than the hop: 7 units straight down at speed 3 take about 2.33 seconds
    // against 2.53 for JUMP_SECONDS. The star is therefore still in the air on arrival, and
    // inactivate has to stop it.
    engine::Tween::move(transform(), pos, SPEED)
        .setSpeedBased()
        .setEase(engine::Ease::Linear)
        .setLink(gameObject())
        .onComplete([self] {
            if (ShurikenProjectile* s = self.get()) s->inactivate();
        });
}

void ShurikenProjectile::inactivate() {
    // The flight and the hop have different targets, so both are killed by name. Putting the star
    // back at local zero lets the next throw start its hop from the root.
    engine::Tween::kill(transform());
    if (engine::Transform* star = jumpChild.get()) {
        engine::Tween::kill(star);
        star->setLocalPosition({0, 0, 0});
    }
    gameObject()->setActive(false);
}

void ThrowingAxeDirector::spawnBurstOne() {
    AxeProjectile* axe = pull<AxeProjectile>(fxProjectilePooler);
    if (!axe) return;
    const engine::Vector3 hero = heroPosition();
    const engine::Vector3 from{hero.x, hero.y, transform()->position().z};
    axe->transform()->setPosition(from);
    // The axe goes in a random direction to a point on a circle around the hero and takes no
    // account of where monsters are.
    axe->flyToPosition(onCircle(from, SvvSkillMath::randomDegrees(), THROW_DISTANCE), getBoostedDamage(skill().damage),
                       skill().goThroughCount);
}

void ShurikenDirector::spawnBurstOne() {
    ShurikenProjectile* star = pull<ShurikenProjectile>(fxProjectilePooler);
    if (!star) return;
    const engine::Vector3 hero = heroPosition();
    star->transform()->setPosition(hero);
    const engine::Vector3 target{hero.x + GameRandom::range(-SPREAD, SPREAD), hero.y + TARGET_OFFSET_Y, hero.z};
    star->flyToPosition(target, getBoostedDamage(skill().damage), skill().goThroughCount);
}

// ---- whirlwind ----

void Whirlwind::flyToPosition(engine::Vector3 pos, float damage, float flightTime) {
    const engine::Vector3 here = transform()->position();
    const float dx = pos.x - here.x, dy = pos.y - here.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A unit vector at right angles to the flight: a target 3 right and 4 up has length 5 and
    // gives (-0.8, 0.6). A flight of almost no length gets a zero vector, which avoids dividing by
    // zero and leaves the wind without sway.
    swayDirection = length <= EPSILON ? engine::Vector2{} : engine::Vector2{-dy / length, dx / length};
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->setDamage(damage);
    engine::Ref<Whirlwind> self(this);
    engine::Tween::move(transform(), pos, flightTime)
        .setEase(engine::Ease::Linear)
        .setLink(gameObject())
        .onComplete([self] {
            if (Whirlwind* w = self.get()) w->inactivate();
        });
    sway(GameRandom::value() < 0.5f ? 1.f : -1.f);
}

// Moves the layer to one side of the path, then calls itself from onComplete with the sign
// flipped, so the wind weaves until it is switched off. A leg ends 0.9 to 1.1 units off the path,
// and its time and delay vary too, so several winds do not move in step.
void Whirlwind::sway(float sign) {
    engine::Transform* layer = jumpLayer.get();
    if (!layer) return;
    const float f = GameRandom::range(0.9f, 1.1f);
    const engine::Vector3 to{swayDirection.x * f * sign, swayDirection.y * f * sign, 0};
    engine::Ref<Whirlwind> self(this);
    engine::Tween::localMove(layer, to, GameRandom::range(0.8f, 1.2f))
        .setDelay(GameRandom::range(0.f, 0.2f))
        .setEase(engine::Ease::Linear)
        .setId(transform())
        .setLink(gameObject())
        .onComplete([self, sign] {
            // The active check ends the chain: a wind back in its pool must not start another leg.
            if (Whirlwind* w = self.get(); w && w->gameObject()->activeInHierarchy()) w->sway(-sign);
        });
}

void Whirlwind::inactivate() {
    engine::Tween::kill(transform());
    // Back to the middle, or the next flight would begin off its path.
    if (engine::Transform* layer = jumpLayer.get()) layer->setLocalPosition({0, 0, 0});
    gameObject()->setActive(false);
}

void WhirlwindDirector::spawnBurstOne() {
    Whirlwind* wind = pull<Whirlwind>(fxProjectilePooler);
    if (!wind) return;
    const engine::Vector3 hero = heroPosition();
    const engine::Vector3 from{hero.x, hero.y, transform()->position().z};
    wind->transform()->setPosition(from);
    const float range = skill().range;
    wind->flyToPosition(onCircle(from, SvvSkillMath::randomDegrees(), range), getBoostedDamage(skill().damage),
                        range / FLIGHT_SPEED);
}
