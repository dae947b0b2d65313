/*
 * Drives the timing shared by the hero's skills and holds the helpers they use. start and resume
 * both lead to startAttack, which lets one loop run at a time; the loop counts time in
 * attackTimer_ and calls the virtual hooks that derived directors fill in. pause ends the loop but
 * leaves the timer alone. The static helpers fall back to neutral values when there is no hero.
 */
#include "Game/Brakkan/Skill/HeroSkillDirector.h"

#include <algorithm>
#include <cmath>

#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Kestrum/Utility/GameRandom.h"

float HeroSkillDirector::getBoostedDamage(float damage) {
    // Without a hero the multiplier counts as 0 and the damage is unchanged; a multiplier of 0.5
    // turns 10 into 15.
    const BrakkanHero* hero = BrakkanHero::instance();
    return (1.f + (hero ? hero->getDamageMultiplier() : 0.f)) * damage;
}

float HeroSkillDirector::facingAngle(engine::Vector2 d) {
    const double lengths = std::sqrt(double(d.x) * d.x + double(d.y) * d.y);  // |(1, 0)| is 1
    if (lengths < 1e-15) return 0.f;
    // Rounding could push the ratio just past 1, where acos gives NaN. For (0, -2) the ratio is 0,
    // acos gives 90 degrees and the sign below makes it -90.
    const double cosine = std::clamp(double(d.x) / lengths, -1.0, 1.0);
    const float angle = float(std::acos(cosine)) * 57.29578f;
    return d.y < 0 ? -angle : angle;  // cross of (1, 0) and d is d.y; 0 counts as positive
}

engine::Vector3 HeroSkillDirector::heroPosition() {
    const BrakkanHero* hero = BrakkanHero::instance();
    return hero ? hero->transform()->position() : engine::Vector3{};
}

engine::Vector2 HeroSkillDirector::heroFacing() {
    const BrakkanHero* hero = BrakkanHero::instance();
    return hero ? hero->lastMoveDirection() : engine::Vector2{1, 0};
}

void HeroSkillDirector::playSound(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->play();
}

void HeroSkillDirector::start() {
    // A director paused before its start stays idle until resume starts the loop.
    if (!paused_) startAttack();
}

void HeroSkillDirector::startAttack() {
    // A pause and resume before start already begin the loop; this keeps start from adding a
    // second.
    if (attacking_) return;
    attacking_ = true;
    startRoutine(attackLoop());
}

void HeroSkillDirector::pause() {
    paused_ = true;
    // Must be cleared, or startAttack would refuse to start the loop again on resume.
    attacking_ = false;
    stopAllRoutines();
}

void HeroSkillDirector::resume() {
    // Only a paused director restarts: a second loop would fire twice as often.
    if (!paused_) return;
    paused_ = false;
    startAttack();
}

engine::Routine HeroSkillDirector::attackLoop() {
    engine::WaitForSeconds gap(BURST_GAP);
    while (true) {
        // The loop never fires inside the call that starts it (a resume is heard inside the
        // event's delivery, where switching listeners on is not allowed).
        co_await engine::nextFrame();
        // While the skill is not owned the timer stands still, unless the director lets it run; it
        // then fires on the first frame the count is above 0.
        if (skill().count > 0 || timerRunsUnowned()) attackTimer_ += engine::Time::deltaTime();
        if (skill().count <= 0 || attackTimer_ < skill().interval) continue;
        // Set back before firing, so a firing that finds no target or no free object still costs a
        // full interval.
        attackTimer_ = 0;
        if (!firesInBursts()) {
            fire();
            continue;
        }
        // The record is read at every object: an upgrade reaches a burst under way.
        for (int32_t i = 0; i < skill().count; ++i) {
            spawnBurstOne();
            co_await gap;
            // The frame-time step above does not run during a burst, so the gaps are added here: a
            // burst of 3 ends with the timer at 0.3, and an interval of 2 leaves about 1.7 s to
            // wait.
            attackTimer_ += BURST_GAP;
        }
        onBurstEnd();
    }
}

// ---- maths ----

engine::Tween SvvSkillMath::localJump(engine::Transform* t, engine::Vector3 to, float height, float duration) {
    if (!t) return {};
    const engine::Vector3 from = t->localPosition();
    engine::Ref<engine::Transform> ref(t);
    // Shared by the getter and the setter, so it lives as long as the tween's callbacks do.
    auto progress = std::make_shared<float>(0.f);
    return engine::Tween::to<float>([progress] { return *progress; },
                                    [ref, from, to, height, progress](float p) {
                                        *progress = p;
                                        engine::Transform* tr = ref.get();
                                        if (!tr) return;
                                        engine::Vector3 v{from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p,
                                                          from.z + (to.z - from.z) * p};
                                        // A parabola that is 0 at both ends and reaches height at
                                        // p = 0.5; at p = 0.25 it gives 0.75 of the height.
                                        v.y += height * 4.f * p * (1.f - p);
                                        tr->setLocalPosition(v);
                                    },
                                    1.f, duration)
        .setTarget(t);
}

float SvvSkillMath::randomDegrees() {
    const float a = GameRandom::value() * 360.f;
    // A draw that comes out at 360 is turned to 0, the same direction, to keep the range half
    // open.
    return a >= 360.f ? 0.f : a;
}
