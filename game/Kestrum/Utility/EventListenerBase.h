#pragma once

// What the event hub holds of a listener, whatever event type it listens for.
class EventListenerBase {
public:
    EventListenerBase() = default;
    EventListenerBase(const EventListenerBase&) = delete;
    EventListenerBase& operator=(const EventListenerBase&) = delete;
    // A listener that dies still registered is dropped from every list, so the hub never calls it.
    virtual ~EventListenerBase();
};
