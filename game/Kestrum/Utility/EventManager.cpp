/*
 * Keeps the listener table behind the typed calls of the hub. Adding, removing and forgetting a
 * listener edit an entry's list and raise its version, which a posting compares after each call to
 * detect the edit. Entries are shared, so one erased from the table stays alive for a posting
 * still walking it. An entry remains in the table only while it has listeners.
 */
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListenerBase.h"

#include <algorithm>

#include "Kestrum/Utility/EventListChangedError.h"

std::unordered_map<EventManager::Key, std::shared_ptr<EventManager::Entry>>& EventManager::table() {
    // Never destroyed: a listener that outlives static destruction may still unregister.
    static auto* t = new std::unordered_map<Key, std::shared_ptr<Entry>>();
    return *t;
}

std::shared_ptr<EventManager::Entry> EventManager::find(Key key) {
    auto& t = table();
    const auto it = t.find(key);
    return it == t.end() ? nullptr : it->second;
}

void EventManager::addListener(Key key, EventListenerBase* listener) {
    if (!listener) return;
    auto& slot = table()[key];
    if (!slot) slot = std::make_shared<Entry>();
    auto& list = slot->listeners;
    // A repeated registration leaves the version alone, so it does not interrupt a running
    // posting, and the listener is still called once per event.
    if (std::find(list.begin(), list.end(), listener) != list.end()) return;
    list.push_back(listener);
    ++slot->version;
}

void EventManager::removeListener(Key key, EventListenerBase* listener) {
    auto& t = table();
    const auto it = t.find(key);
    if (it == t.end()) return;
    Entry& entry = *it->second;
    const auto pos = std::find(entry.listeners.begin(), entry.listeners.end(), listener);
    if (pos == entry.listeners.end()) return;
    entry.listeners.erase(pos);
    ++entry.version;
    // A posting still walking this entry holds its own reference and sees the version change.
    if (entry.listeners.empty()) t.erase(it);
}

// The listener's event types are not known here, so every entry is searched.
void EventManager::forget(EventListenerBase* listener) {
    auto& t = table();
    for (auto it = t.begin(); it != t.end();) {
        Entry& entry = *it->second;
        const auto pos = std::find(entry.listeners.begin(), entry.listeners.end(), listener);
        if (pos != entry.listeners.end()) {
            entry.listeners.erase(pos);
            ++entry.version;
        }
        it = entry.listeners.empty() ? t.erase(it) : std::next(it);
    }
}

void EventManager::throwListChanged() {
    throw EventListChangedError("the listener list of an event type changed while that type was being posted");
}
