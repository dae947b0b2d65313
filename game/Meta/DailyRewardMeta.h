#pragma once
// The home screen's daily reward button: a red dot while today's reward is unclaimed; a tap opens
// the daily reward window, which claims it and advances the signed-day counter.
#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

class DailyRewardMeta : public engine::Behaviour, public NotificationHolder {
public:
    bool isNotificationEnabled() override { return true; }
    bool hasNotification() override;
    void refreshNotification() override {}
    void onClick();

    const char* typeName() const override { return "DailyRewardMeta"; }
};
