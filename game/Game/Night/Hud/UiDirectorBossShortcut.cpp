/*
 * Builds the monster list from life events: the first event for an asset id instantiates an item
 * and stores it in mapItem, and later events with that id only refresh its count. The component
 * listens while it is enabled, and update retries items whose count text is still empty.
 */
#include "Game/Night/Hud/UiDirectorBossShortcut.h"

#include "Game/Night/Boss.h"
#include "Game/Night/Hud/ILvBossShortcut.h"
#include "Kestrum/Utility/EventRegister.h"
#include "engine/core/Resources.h"

void UiDirectorBossShortcut::awake() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (night && RunEntry::nightPlayMode != playMode) engine::destroy(gameObject());
}

void UiDirectorBossShortcut::onEnable() { EventRegister::StartEventListener<OnBossLifeEvent>(this); }
void UiDirectorBossShortcut::onDisable() { EventRegister::StopEventListener<OnBossLifeEvent>(this); }

void UiDirectorBossShortcut::OnEvent(OnBossLifeEvent event) {
    Boss* boss = event.boss.get();
    if (!boss) return;
    const int32_t id = boss->bossAsset().id;
    auto found = mapItem.find(id);
    // An entry whose reference is empty counts as missing. insert_or_assign then replaces it,
    // where a plain insert would keep the empty one.
    if (found == mapItem.end() || !found->second) {
        engine::GameObject* go = engine::Resources::instantiate(shortcutItemTemplate, gameObject());
        auto* item = go ? go->getComponent<ILvBossShortcut>() : nullptr;
        if (!item) {
            // Without the component the new object is useless, so it is removed and nothing is
            // recorded; the next event for this id tries again.
            if (go) engine::destroy(go);
            return;
        }
        item->setBoss(boss);
        found = mapItem.insert_or_assign(id, engine::Ref<ILvBossShortcut>(item)).first;
    }
    found->second->refreshCount();
}

void UiDirectorBossShortcut::update() {
    for (auto& [id, item] : mapItem)
        if (item && item->textCount && item->textCount->text().empty()) item->refreshCount();
}
