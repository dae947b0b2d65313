#pragma once
// The home screen's achievement button: shown once 3 stages are cleared across both ladders, with a
// red dot while an achievement can be claimed.
#include "Kestrum/UI/NotificationHolder.h"
#include "engine/core/Core.h"

class AchievementMeta : public engine::Behaviour, public NotificationHolder {
public:
    static constexpr int32_t STAGES_TO_SHOW = 3;

    bool isNotificationEnabled() override;
    // The first claimable achievement of the list, in list order, answers.
    bool hasNotification() override;
    void refreshNotification() override {}
    void onClick();

    const char* typeName() const override { return "AchievementMeta"; }

protected:
    void awake() override;
};
