#pragma once
#include "Kestrum/Utility/EventListenerBase.h"

// A listener of the events of type T.
template <class T>
class EventListener : public EventListenerBase {
public:
    virtual void OnEvent(T newEvent) = 0;
};
