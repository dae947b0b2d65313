#pragma once
// The base of the hero's skill directors. A director holds its skill's current record (set by the
// hero at run start and after every upgrade) and runs the attack loop: while the skill is owned
// (count > 0) its timer grows by the scaled frame time, and once the timer reaches the interval it
// is set back to 0 and the skill fires, either all at once or as a burst of `count` objects 0.1 s
// apart (each gap also counts toward the timer, so the next burst starts one interval after the
// start of this one). Pause stops the loop and keeps the timer; what a burst still had to make is
// lost. Resume starts a fresh loop from the kept timer.
//
// Also here: the small maths the skills share. Their projectiles' shared base is SvvSkillProjectile.
#include <cmath>
#include <functional>

#include "Records/SvvRecords.h"
#include "Records/HeroSkill.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

class ObjectPoolerInactive;

class HeroSkillDirector : public engine::Behaviour {
public:
    static constexpr float BURST_GAP = 0.1f;

    const HeroSkill& skill() const { return skill_; }
    virtual void pause();
    virtual void resume();
    virtual void setData(const HeroSkill& record) { skill_ = record; }
    float attackTimer() const { return attackTimer_; }
    bool isAttacking() const { return attacking_; }

    // A hit's damage with the hero's damage boost: (1 + multiplier) x damage.
    static float getBoostedDamage(float damage);
    // The signed angle in degrees from the x axis to `direction`, counter-clockwise positive; 0
    // for a zero direction.
    static float facingAngle(engine::Vector2 direction);
    // The hero's position and its last way of moving ((1, 0) without a hero).
    static engine::Vector3 heroPosition();
    static engine::Vector2 heroFacing();
    // Plays a sound source when one is authored.
    static void playSound(const engine::Ref<engine::AudioSource>& source);

    const char* typeName() const override { return "HeroSkillDirector"; }

protected:
    void start() override;
    // The attack routine (the common loop unless a director turns instead of firing).
    virtual engine::Routine attackLoop();
    // A firing of a director that makes everything in one frame.
    virtual void fire() {}
    // Burst directors make one object per call and hear when the burst is out.
    virtual bool firesInBursts() const { return false; }
    virtual void spawnBurstOne() {}
    virtual void onBurstEnd() {}
    // The sword lets its timer run while it is not owned yet, so it fires as soon as it is.
    virtual bool timerRunsUnowned() const { return false; }
    void startAttack();

    float attackTimer_ = 0;

private:
    HeroSkill skill_;
    bool attacking_ = false;
    bool paused_ = false;
};

namespace SvvSkillMath {
constexpr float DEG = 3.14159265358979f / 180.f;
constexpr float EPSILON = 0.00001f;
// The point `distance` away from `from` at `degrees` (counter-clockwise from +x), at from's z.
inline engine::Vector3 onCircle(engine::Vector3 from, float degrees, float distance) {
    return {from.x + std::cos(degrees * DEG) * distance, from.y + std::sin(degrees * DEG) * distance, from.z};
}
// A free object of the pool, active, as its component T; none without a pool or a T.
template <class T>
T* pullActive(const engine::Ref<ObjectPoolerInactive>& pool) {
    ObjectPoolerInactive* p = pool.get();
    return p ? p->pullCastedObject<T>(true) : nullptr;
}
// A local hop of `t` back to `to` in `duration`, `height` high at its middle; the tween's target
// is `t` itself.
engine::Tween localJump(engine::Transform* t, engine::Vector3 to, float height, float duration);
// A uniform draw in [0, 360).
float randomDegrees();
}  // namespace SvvSkillMath
