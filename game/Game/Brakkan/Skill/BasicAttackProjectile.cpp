/*
 * Plays one sword wave: play() sets size, damage and angle, then a routine grows the damage area,
 * switches it off, and retires the wave once its effects have had time to fade.
 */
#include "Game/Brakkan/Skill/BasicAttackProjectile.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

void BasicAttackProjectile::play(float dmg, float rotationDegree, float rangeScale) {
    DamageTrigger* area = dmgTrigger.get();
    if (!area) return;
    const engine::Vector3 s = area->transform()->localScale();
    // Only the y scale follows the range: a scale of (1, 1, 1) with range 2 gives (1, 2, 1), grown
    // from (1, 0, 1).
    targetScale = {s.x, rangeScale, s.z};
    for (const auto& fx : {fxSword, fxWave})
        if (engine::ParticleSystem* p = fx.get()) p->main.startSpeed = rangeScale * EFFECT_SPEED_PER_RANGE;
    area->setDamage(dmg);
    transform()->setLocalPosition({0, 0, 0});
    transform()->setLocalRotationZ(rotationDegree);
    if (engine::ParticleSystem* p = fxSword.get()) p->play();
    // A routine left from an earlier use would switch the area off in the middle of this wave.
    stopAllRoutines();
    startRoutine(waveRoutine());
}

engine::Routine BasicAttackProjectile::waveRoutine() {
    // Shared by every wave.
    static engine::WaitForSeconds areaWait(AREA_SECONDS);
    static engine::WaitForSeconds fadeWait(FADE_SECONDS);
    DamageTrigger* area = dmgTrigger.get();
    if (!area) co_return;
    engine::Transform* t = area->transform();
    const engine::Vector3 flat{targetScale.x, 0, targetScale.z};
    t->setLocalScale(flat);
    area->gameObject()->setActive(true);
    engine::Ref<engine::Transform> ref(t);
    engine::Tween::to<engine::Vector3>([ref] { return ref.get() ? ref.get()->localScale() : engine::Vector3{}; },
                                       [ref](engine::Vector3 v) {
                                           if (engine::Transform* tr = ref.get()) tr->setLocalScale(v);
                                       },
                                       targetScale, GROW_SECONDS)
        .setEase(engine::Ease::Linear)
        .setTarget(t)
        .setLink(gameObject());
    // The growth isn't awaited, so this wait runs alongside it, from the same moment.
    co_await areaWait;
    area->gameObject()->setActive(false);
    co_await fadeWait;
    // Flattening keeps x and z, which the next play() reads back from this transform.
    t->setLocalScale(flat);
    gameObject()->setActive(false);
}
