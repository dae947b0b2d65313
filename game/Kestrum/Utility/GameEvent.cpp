/*
 * Fills and posts the event records that keep one shared instance. A trigger fetches its record
 * through shared(), assigns the arguments field by field and hands the record to
 * EventManager::TriggerEvent; records without fields are posted as they stand. A field added to
 * one of these records must also be assigned in its trigger, or it would carry the value of the
 * previous posting.
 */
#include "Kestrum/Utility/GameEvent.h"

#include <utility>

// Each trigger overwrites every field of its shared instance before posting, so nothing of an
// earlier posting leaks into a later one; listeners receive copies.

AdActionEvent& AdActionEvent::shared() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between postings. The other shared() functions work the same way.
    static AdActionEvent e;
    return e;
}
void AdActionEvent::trigger(AdAction adAction, AdFormat adFormat) {
    AdActionEvent& e = shared();
    e.adAction = adAction;
    e.adFormat = adFormat;
    EventManager::TriggerEvent(e);
}

CheckNotificationEvent& CheckNotificationEvent::shared() {
    static CheckNotificationEvent e;
    return e;
}
void CheckNotificationEvent::trigger() { EventManager::TriggerEvent(shared()); }

GameInformEvent& GameInformEvent::shared() {
    static GameInformEvent e;
    return e;
}
void GameInformEvent::trigger(InformType informType, int32_t value1, std::string value2) {
    GameInformEvent& e = shared();
    e.informType = informType;
    e.value1 = value1;
    // The text arrives by value and is moved in, which spares a second copy of the string.
    e.value2 = std::move(value2);
    EventManager::TriggerEvent(e);
}
// Goes through the full overload so that both values are reset: after a posting with 3 and a text,
// this one carries 0 and an empty string.
void GameInformEvent::trigger(InformType informType) { trigger(informType, 0, std::string()); }

OnBossInteractRoomEvent& OnBossInteractRoomEvent::shared() {
    static OnBossInteractRoomEvent e;
    return e;
}
void OnBossInteractRoomEvent::trigger(BossInteraction interaction, int32_t amountLeft, engine::Ref<Room> room) {
    OnBossInteractRoomEvent& e = shared();
    e.interaction = interaction;
    e.amountLeft = amountLeft;
    // The shared record holds on to this reference after the posting, until the next trigger
    // replaces it.
    e.room = std::move(room);
    EventManager::TriggerEvent(e);
}

OnBossLifeEvent& OnBossLifeEvent::shared() {
    static OnBossLifeEvent e;
    return e;
}
void OnBossLifeEvent::trigger(engine::Ref<Boss> boss, BossLife bossLife) {
    OnBossLifeEvent& e = shared();
    e.boss = std::move(boss);
    e.bossLife = bossLife;
    EventManager::TriggerEvent(e);
}

OnEnemyDie& OnEnemyDie::shared() {
    static OnEnemyDie e;
    return e;
}
void OnEnemyDie::trigger(engine::Ref<Enemy> enemy) {
    OnEnemyDie& e = shared();
    e.enemy = std::move(enemy);
    EventManager::TriggerEvent(e);
}

OnGameModeChangedEvent& OnGameModeChangedEvent::shared() {
    static OnGameModeChangedEvent e;
    return e;
}
void OnGameModeChangedEvent::trigger() { EventManager::TriggerEvent(shared()); }

OnReaperXpUpdatedEvent& OnReaperXpUpdatedEvent::shared() {
    static OnReaperXpUpdatedEvent e;
    return e;
}
void OnReaperXpUpdatedEvent::trigger(int32_t amount) {
    OnReaperXpUpdatedEvent& e = shared();
    e.amount = amount;
    EventManager::TriggerEvent(e);
}

PlayerResourceUpdatedEvent& PlayerResourceUpdatedEvent::shared() {
    static PlayerResourceUpdatedEvent e;
    return e;
}
void PlayerResourceUpdatedEvent::trigger() { EventManager::TriggerEvent(shared()); }
