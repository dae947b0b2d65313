/*
 * Places the blast, sets its damage before switching the trigger on, and plays its sound through
 * the shared sound manager, if there is one.
 */
#include "Game/Brakkan/Skill/LightningBlastImpact.h"

#include "Kestrum/Utility/SoundManager.h"

void LightningBlastImpact::activateAtPosition(engine::Vector3 pos, float damage) {
    transform()->setPosition(pos);
    if (DamageTrigger* trigger = damageTrigger.get()) {
        trigger->setDamage(damage);
        trigger->gameObject()->setActive(true);
    }
    if (SoundManager* s = SoundManager::instance().get()) s->playOnceInFrame(explosionSound);
}
