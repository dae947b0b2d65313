#pragma once
// The two calls a component makes on itself for each event type it handles: start listening when
// enabled, stop when disabled.
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"

class EventRegister {
public:
    template <class T>
    static void StartEventListener(EventListener<T>* caller) {
        EventManager::AddListener<T>(caller);
    }
    template <class T>
    static void StopEventListener(EventListener<T>* caller) {
        EventManager::RemoveListener<T>(caller);
    }
};
