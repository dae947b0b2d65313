/*
 * Passes each monster the trigger reports on to setPull, with the field's duration and centre. The
 * callback is set once in awake and reads both at contact time, so a reused field needs only new
 * values.
 */
#include "Game/Brakkan/Skill/BlackHolePull.h"

#include "Game/Brakkan/Monster.h"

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
    // Set before the trigger goes on, because a contact hands this value to the monster.
    pullDuration = duration;
    transform()->setPosition(pos);
    if (PullTrigger* trigger = pullTrigger.get()) trigger->gameObject()->setActive(true);
}

void BlackHolePull::inactivate() { gameObject()->setActive(false); }
