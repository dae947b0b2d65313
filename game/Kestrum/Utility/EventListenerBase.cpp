/*
 * Passes the dying listener's address to the hub, which compares it without calling into it.
 */
#include "Kestrum/Utility/EventListenerBase.h"

#include "Kestrum/Utility/EventManager.h"

EventListenerBase::~EventListenerBase() { EventManager::forget(this); }
