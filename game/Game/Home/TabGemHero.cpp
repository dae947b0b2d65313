/*
 * Shows one tab's objects while hiding the other's, and records the first visit to the hero tab.
 */
#include "Game/Home/TabGemHero.h"

#include <string>

#include "Game/Home/HeroTexts.h"
#include "Kestrum/Utility/GameEvent.h"
#include "engine/core/Prefs.h"

void TabGemHero::setTabGemEnabled(bool isEnabled) {
    for (const auto& ref : listObjectHero)
        if (engine::GameObject* go = ref.get()) go->setActive(!isEnabled);
    for (const auto& ref : listObjectGem)
        if (engine::GameObject* go = ref.get()) go->setActive(isEnabled);
}

void TabGemHero::onClickButtonHero() {
    setTabGemEnabled(false);
    if (heroTabSeen) return;
    // The flag is stored before the event because refreshNotification reads heroTabSeen back from
    // it; the field is not changed here.
    engine::Prefs::setInt(std::string(HeroTexts::KEY_HERO_TAB_SEEN), 1);
    engine::Prefs::save();
    CheckNotificationEvent::trigger();
}

void TabGemHero::refreshNotification() { heroTabSeen = engine::Prefs::getInt(std::string(HeroTexts::KEY_HERO_TAB_SEEN), 0) > 0; }
