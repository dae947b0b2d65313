#pragma once
// The event hub: a table from event type to the listeners registered for it, in registration order.
// Posting calls each listener of the type in turn with its own copy of the value. Components register
// when enabled and unregister when disabled (EventRegister), so the hub only names live listeners.
//
// A type's listener list must not change while that type is being posted: the posting notices the
// change at its next step and throws EventListChangedError to the poster; the rest are not called.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Kestrum/Utility/EventListener.h"

class EventManager {
public:
    template <class T>
    static void AddListener(EventListener<T>* listener) {
        addListener(keyOf<T>(), listener);
    }
    template <class T>
    static void RemoveListener(EventListener<T>* listener) {
        removeListener(keyOf<T>(), listener);
    }
    template <class T>
    static void TriggerEvent(T newEvent) {
        const std::shared_ptr<Entry> entry = find(keyOf<T>());
        if (!entry) return;
        const uint64_t version = entry->version;
        for (size_t i = 0; i < entry->listeners.size(); ++i) {
            // Each listener gets its own copy: what one changes, the next does not see.
            static_cast<EventListener<T>*>(entry->listeners[i])->OnEvent(newEvent);
            if (entry->version != version) throwListChanged();
        }
    }

    // Number of listeners registered for T (0 when T has no entry).
    template <class T>
    static size_t listenerCount() {
        const std::shared_ptr<Entry> entry = find(keyOf<T>());
        return entry ? entry->listeners.size() : 0;
    }
    template <class T>
    static bool hasEntry() {
        return find(keyOf<T>()) != nullptr;
    }

private:
    using Key = const void*;
    struct Entry {
        std::vector<EventListenerBase*> listeners;
        uint64_t version = 0;
    };
    template <class T>
    static Key keyOf() {
        static const char tag = 0;
        return &tag;
    }
    static std::shared_ptr<Entry> find(Key key);
    static void addListener(Key key, EventListenerBase* listener);
    static void removeListener(Key key, EventListenerBase* listener);
    [[noreturn]] static void throwListChanged();
    friend class EventListenerBase;
    static void forget(EventListenerBase* listener);
    static std::unordered_map<Key, std::shared_ptr<Entry>>& table();
};
