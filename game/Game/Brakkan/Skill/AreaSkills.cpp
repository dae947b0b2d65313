/*
 * Directors take projectiles, impacts and fields from pools, place them, and learn of landings and
 * contacts through callbacks. Tweens time the stages: a black hole falls, blasts and then pulls,
 * and a freeze opens its trigger a little after its effect starts. Callbacks that outlive the call
 * hold a Ref and test it, because the object may be gone when they run. Pooled objects are reused,
 * so each use sets position, damage and callbacks afresh where they differ.
 */
#include "Game/Brakkan/Skill/AreaSkills.h"

#include <cmath>

#include "Game/Brakkan/Monster.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/physics/Contact2D.h"
#include "engine/render/ParticleSystem.h"

namespace {
constexpr float DEG = 3.14159265358979f / 180.f;
// Gives null when the pool is unset or yields nothing, so callers must test the result.
template <class T>
T* pull(const engine::Ref<ObjectPoolerInactive>& pool) {
    ObjectPoolerInactive* p = pool.get();
    return p ? p->pullCastedObject<T>(true) : nullptr;
}
}  // namespace

// ---- black hole ----

void BlackHoleProjectile::activateAtPosition(engine::Vector3 pos, std::function<void()> onBlast) {
    // Starts straight above the target, so the later move to pos is a vertical fall.
    transform()->setPosition({pos.x, pos.y + FALL_HEIGHT, pos.z});
    engine::Ref<BlackHoleProjectile> self(this);
    engine::Tween::sequence()
        .appendInterval(FALL_DELAY)
        .appendCallback([self] {
            BlackHoleProjectile* h = self.get();
            if (!h) return;
            if (engine::GameObject* f = h->fx.get()) {
                f->setActive(true);
                if (auto* p = f->getComponent<engine::ParticleSystem>()) p->play();
            }
        })
        .append(engine::Tween::move(transform(), pos, FALL_SECONDS).setEase(engine::Ease::Linear))
        .appendCallback([self, onBlast] {
            if (onBlast) onBlast();
            BlackHoleProjectile* h = self.get();
            if (!h) return;
            // The trail is left in the world where the hole landed, while the hole waits out
            // AFTER_SECONDS; inactivate() fetches it back.
            if (engine::Transform* t = h->trail.get()) t->setParent(nullptr, true);
            if (engine::GameObject* f = h->fx.get()) f->setActive(false);
        })
        .appendInterval(AFTER_SECONDS)
        .appendCallback([self] {
            if (BlackHoleProjectile* h = self.get()) h->inactivate();
        })
        .setId(transform())
        .setLink(gameObject());
}

void BlackHoleProjectile::inactivate() {
    // Takes back the trail that was cut loose on landing; without this the next use of this pooled
    // hole would fall without one.
    if (engine::Transform* t = trail.get()) {
        t->setParent(transform(), false);
        t->setLocalPosition({0, 0, 0});
    }
    SvvSkillProjectile::inactivate();
}

void BlackHoleImpact::activateAtPosition(engine::Vector3 pos, float damage) {
    transform()->setPosition(pos);
    if (DamageTrigger* trigger = damageTrigger.get()) {
        // Damage is set before the trigger is switched on, so its first contact already carries
        // the right value.
        trigger->setDamage(damage);
        trigger->gameObject()->setActive(true);
    }
}

// The callback is installed once and reads pullDuration and the centre at contact, so it fits
// every reuse of the field. A monster gets the full duration from the moment it enters: with 2
// seconds, one that enters at 1.5 is pulled until 3.5, after the field itself has closed.
void BlackHolePull::awake() {
    engine::Ref<BlackHolePull> self(this);
    if (PullTrigger* trigger = pullTrigger.get())
        trigger->onCollideEnemyCallback = [self](Monster* m) {
            BlackHolePull* p = self.get();
            if (!p || !m) return;
            const engine::Vector3 c = p->transform()->position();
            m->setPull(p->pullDuration, {c.x, c.y});
        };
}

void BlackHolePull::activateAtPosition(engine::Vector3 pos, float duration) {
    pullDuration = duration;
    transform()->setPosition(pos);
    if (PullTrigger* trigger = pullTrigger.get()) trigger->gameObject()->setActive(true);
}

void BlackHolePull::inactivate() { gameObject()->setActive(false); }

// Keeps the hole off the hero by pushing small offsets out to MIN_OFFSET on their own side. If
// that were 1, 0.4 would become 1, -0.4 would become -1 and 3 would stay 3; zero goes to the
// negative side.
float BlackHoleDirector::offsetOf(float r) {
    if (r <= 0) return std::min(r, -MIN_OFFSET);
    return std::max(r, MIN_OFFSET);
}

float BlackHoleDirector::randomOffset() { return offsetOf(GameRandom::range(-MAX_OFFSET, MAX_OFFSET)); }

// The point is fixed at launch, so the hole doesn't follow a hero who walks on. With no projectile
// from the pool there is no blast and no pull either.
void BlackHoleDirector::spawnOne() {
    const engine::Vector3 hero = heroPosition();
    const float dx = randomOffset();
    const float dy = randomOffset();
    const engine::Vector3 point{hero.x + dx, hero.y + dy, 0};
    BlackHoleProjectile* hole = pull<BlackHoleProjectile>(fxProjectilePooler);
    if (!hole) return;
    engine::Ref<BlackHoleDirector> self(this);
    hole->activateAtPosition(point, [self, point] {
        if (BlackHoleDirector* d = self.get()) d->blast(point);
    });
}

void BlackHoleDirector::blast(engine::Vector3 point) {
    playSound(soundImpact);
    if (BlackHoleImpact* impact = pull<BlackHoleImpact>(fxImpactPooler)) impact->activateAtPosition(point, getBoostedDamage(skill().damage));
    engine::Ref<BlackHoleDirector> self(this);
    // Real time, held only by the game pause (through the director's transform).
    engine::Tween::delayedCall(PULL_DELAY, [self, point] {
        BlackHoleDirector* d = self.get();
        if (!d) return;
        playSound(d->soundPull);
        BlackHolePull* field = pull<BlackHolePull>(d->fxPullPooler);
        if (!field) return;
        const float range = d->skill().range;
        // Range serves as a uniform scale, and is set before activateAtPosition() switches the
        // trigger on.
        field->transform()->setLocalScale({range, range, range});
        const float duration = d->skill().duration;
        field->activateAtPosition(point, duration);
        engine::Ref<BlackHolePull> fieldRef(field);
        // Carries the director's transform as its id, like the outer call, so pause() holds the
        // closing of the field as well as its opening.
        engine::Tween::delayedCall(duration, [fieldRef] {
            if (BlackHolePull* f = fieldRef.get()) f->inactivate();
        }, true).setId(d->transform()).setLink(d->gameObject());
    }, true).setId(transform()).setLink(gameObject());
}

void BlackHoleDirector::pause() {
    HeroSkillDirector::pause();
    engine::Tween::pause(transform());
}

void BlackHoleDirector::resume() {
    HeroSkillDirector::resume();
    engine::Tween::play(transform());
}

// ---- freeze ----

void FreezeDirector::start() {
    engine::Ref<FreezeDirector> self(this);
    if (FreezeTrigger* trigger = freezeTrigger.get())
        trigger->onCollideEnemyCallback = [self](Monster* m) {
            if (FreezeDirector* d = self.get()) d->freezeMonster(m);
        };
    // The base class starts last, so the freeze callback is already in place for whatever it sets
    // going.
    HeroSkillDirector::start();
}

void FreezeDirector::setData(const HeroSkill& record) {
    HeroSkillDirector::setData(record);
    if (FreezeTrigger* trigger = freezeTrigger.get()) trigger->setDuration(record.duration);
    if (engine::Transform* r = root.get()) r->setLocalScale({record.range, record.range, record.range});
}

void FreezeDirector::fire() {
    transform()->setPosition(heroPosition());
    if (engine::ParticleSystem* p = fx.get()) {
        // Stopped first so that a burst still running begins again from its start.
        p->stop(true);
        p->play();
    }
    engine::Ref<FreezeDirector> self(this);
    engine::Tween::delayedCall(TRIGGER_DELAY, [self] {
        FreezeDirector* d = self.get();
        if (!d) return;
        if (FreezeTrigger* trigger = d->freezeTrigger.get()) trigger->gameObject()->setActive(true);
    }, true).setLink(gameObject());
    playSound(sound);
}

void FreezeDirector::freezeMonster(Monster* monster) {
    if (!monster) return;
    // With no effect from the pool the monster is frozen all the same, since freeze() accepts
    // null.
    monster->freeze(skill().duration, pull<FreezeImpact>(fxImpactPooler));
}

// ---- electric wave ----

void ElectricWaveDirector::setData(const HeroSkill& record) {
    HeroSkillDirector::setData(record);
    // The boost is worked out here and not in fire(), unlike the black hole and the bombs, which
    // work it out at the blast.
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->setDamage(getBoostedDamage(record.damage));
    if (engine::Transform* r = root.get()) r->setLocalScale({record.range, record.range, record.range});
}

void ElectricWaveDirector::fire() {
    if (engine::ParticleSystem* p = fx.get()) p->play();
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->gameObject()->setActive(true);
    playSound(sound);
}

// ---- thunder bombs ----

void ThunderBombProjectile::flyToRelativePosition(engine::Vector3 offset, float duration) {
    // The offset counts from where the bomb is now, so it must be placed before this call. A bomb
    // that meets no monster goes inactive at the end of its flight.
    const engine::Vector3 p = transform()->position();
    engine::Ref<ThunderBombProjectile> self(this);
    engine::Tween::move(transform(), {p.x + offset.x, p.y + offset.y, p.z + offset.z}, duration)
        .setEase(engine::Ease::OutExpo)
        .setLink(gameObject())
        .onComplete([self] {
            if (ThunderBombProjectile* b = self.get()) b->inactivate();
        });
}

void ThunderBombProjectile::onTriggerEnter2D(const engine::Contact2D& contact) {
    // A bomb blows up once, even when two monsters enter it in one step.
    if (!gameObject()->activeInHierarchy() || !onCollideEnemyCallback) return;
    if (contact.getComponentInParent<Monster>()) onCollideEnemyCallback(this);
}

void LightningBlastImpact::activateAtPosition(engine::Vector3 pos, float damage) {
    transform()->setPosition(pos);
    if (DamageTrigger* trigger = damageTrigger.get()) {
        trigger->setDamage(damage);
        trigger->gameObject()->setActive(true);
    }
    if (SoundManager* s = SoundManager::instance().get()) s->playOnceInFrame(explosionSound);
}

// Spreads the bombs evenly from a random first angle: 4 bombs starting at 30 degrees go to 30,
// 120, 210 and 300. The factor f varies each distance by up to a fifth. A count of 0 skips the
// loop, so the division by it is never reached.
void ThunderBombDirector::fire() {
    const HeroSkill& s = skill();
    const engine::Vector3 hero = heroPosition();
    const float z = transform()->position().z;
    float a = SvvSkillMath::randomDegrees();
    engine::Ref<ThunderBombDirector> self(this);
    for (int32_t i = 0; i < s.count; ++i) {
        ThunderBombProjectile* bomb = pull<ThunderBombProjectile>(fxProjectilePooler);
        // An empty pool ends the volley early and leaves the rest of the star open.
        if (!bomb) break;
        bomb->transform()->setPosition({hero.x, hero.y, z});
        const float f = GameRandom::range(0.8f, 1.2f);
        bomb->flyToRelativePosition({std::cos(a * DEG) * PROJECTILE_RANGE * f, std::sin(a * DEG) * PROJECTILE_RANGE * f, 0},
                                    s.duration);
        a = std::fmod(a + 360.f / float(s.count), 360.f);
        bomb->onCollideEnemyCallback = [self](ThunderBombProjectile* b) {
            if (ThunderBombDirector* d = self.get()) d->onBombHitMonster(b);
        };
    }
    playSound(soundEject);
}

void ThunderBombDirector::onBombHitMonster(ThunderBombProjectile* bomb) {
    if (!bomb) return;
    if (LightningBlastImpact* impact = pull<LightningBlastImpact>(fxImpactPooler))
        impact->activateAtPosition(bomb->transform()->position(), getBoostedDamage(skill().damage));
    // Comes after the position is read for the impact, and is what makes the bomb ignore a second
    // monster in the same step.
    bomb->inactivate();
}
