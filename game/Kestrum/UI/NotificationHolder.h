#pragma once
// A component that owns a red dot (a lobby page, a list item, a counter). Its notification node
// asks it, in this order, whether it takes part, to refresh, and whether it has something to show.
class NotificationHolder {
public:
    virtual ~NotificationHolder() = default;
    // Called just before hasNotification is read; many holders compute their flag on demand.
    virtual void refreshNotification() = 0;
    virtual bool hasNotification() = 0;
    virtual bool isNotificationEnabled() = 0;
};
