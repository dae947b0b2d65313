/*
 * Swells the background when a run is entered, listening only while the object is enabled.
 */
#include "Game/Home/PageWorldBg.h"

#include "Kestrum/Utility/EventRegister.h"
#include "engine/tween/Tween.h"

void PageWorldBg::onEnable() { EventRegister::StartEventListener<OnEnterGameplayEvent>(this); }
void PageWorldBg::onDisable() { EventRegister::StopEventListener<OnEnterGameplayEvent>(this); }

void PageWorldBg::OnEvent(OnEnterGameplayEvent) {
    // The growth is relative: a scale of 1 ends at 1.18. The link ties the tween to this object's
    // life.
    engine::Tween::scale(transform(), GROWTH, DURATION).setRelative().setEase(engine::Ease::Linear).setLink(gameObject());
}
