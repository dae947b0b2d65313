#pragma once
// The lobby tile that opens the value pack window. Its red dot is on while the first value pack
// has not been bought today.
#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

class ItemValuePack : public engine::Behaviour, public NotificationHolder {
public:
    void onClick();
    void refreshNotification() override {}
    bool hasNotification() override;
    bool isNotificationEnabled() override { return true; }

    void awake() override;
    const char* typeName() const override { return "ItemValuePack"; }
};
