/*
 * Drops black holes around the hero and follows each one through landing, blast and pull. The base
 * loop calls spawnOne once per object of a burst; the hole's landing callback runs blast, which
 * places the impact and schedules the pull field, and a second delayed call switches that field
 * off. The callbacks hold a Ref to the director and test it before use, since they run later. The
 * delayed calls carry the director's transform as id, which is how pause and resume reach them.
 */
#include "Game/Brakkan/Skill/BlackHoleDirector.h"

#include "Game/Brakkan/Skill/BlackHoleImpact.h"
#include "Game/Brakkan/Skill/BlackHoleProjectile.h"
#include "Game/Brakkan/Skill/BlackHolePull.h"
#include "Kestrum/Utility/GameRandom.h"

// Pushes a draw out of the middle band without changing its side: 0.5 becomes 1.14, -0.2 becomes
// -1.14, and 2 stays 2.
float BlackHoleDirector::offsetOf(float r) {
    if (r <= 0) return std::min(r, -MIN_OFFSET);
    return std::max(r, MIN_OFFSET);
}

float BlackHoleDirector::randomOffset() { return offsetOf(GameRandom::range(-MAX_OFFSET, MAX_OFFSET)); }

void BlackHoleDirector::spawnOne() {
    const engine::Vector3 hero = heroPosition();
    // Each axis is drawn apart and kept 1.14 from 0, so a hole lands at least about 1.61 from the
    // hero's position at this moment.
    const float dx = randomOffset();
    const float dy = randomOffset();
    const engine::Vector3 point{hero.x + dx, hero.y + dy, 0};
    BlackHoleProjectile* hole = SvvSkillMath::pullActive<BlackHoleProjectile>(fxProjectilePooler);
    if (!hole) return;
    engine::Ref<BlackHoleDirector> self(this);
    hole->activateAtPosition(point, [self, point] {
        if (BlackHoleDirector* d = self.get()) d->blast(point);
    });
}

void BlackHoleDirector::blast(engine::Vector3 point) {
    playSound(soundImpact);
    if (BlackHoleImpact* impact = SvvSkillMath::pullActive<BlackHoleImpact>(fxImpactPooler))
        impact->activateAtPosition(point, getBoostedDamage(skill().damage));
    engine::Ref<BlackHoleDirector> self(this);
    // Real time, held only by the game pause (through the director's transform).
    engine::Tween::delayedCall(PULL_DELAY, [self, point] {
        // The skill record is read here, after the delay, so an upgrade made in between counts for
        // this pull.
        BlackHoleDirector* d = self.get();
        if (!d) return;
        playSound(d->soundPull);
        BlackHolePull* field = SvvSkillMath::pullActive<BlackHolePull>(d->fxPullPooler);
        if (!field) return;
        const float range = d->skill().range;
        field->transform()->setLocalScale({range, range, range});
        // One value serves both the pull and the switch-off below, so they end together even if
        // the record changes meanwhile.
        const float duration = d->skill().duration;
        field->activateAtPosition(point, duration);
        engine::Ref<BlackHolePull> fieldRef(field);
        engine::Tween::delayedCall(duration, [fieldRef] {
            if (BlackHolePull* f = fieldRef.get()) f->inactivate();
        }, true).setId(d->transform()).setLink(d->gameObject());
    }, true).setId(transform()).setLink(gameObject());
}

// Besides stopping the burst loop, holds the pulls still to come and the switch-off of fields
// already pulling.
void BlackHoleDirector::pause() {
    HeroSkillDirector::pause();
    engine::Tween::pause(transform());
}

void BlackHoleDirector::resume() {
    HeroSkillDirector::resume();
    engine::Tween::play(transform());
}
